#include "engine/app/Application.h"
#include "engine/app/WindowDriver.h"
#include "engine/core/SceneManager.h"
#include "src/assets/EngineHttpFetcher.h"

int main(int argc, char** argv) {
    Engine::Application::Setup setup;
    setup.firstScene = "InitScene";
    setup.makeWindowDriver = Engine::MakeWindowDriver;
    setup.configure = [](const Engine::LaunchOptions&) {
        Framework::Asset::InstallEngineHttpFetcher();
        // The first scene; the game's start-up controller moves in here.
        Engine::SceneManager::RegisterScene("InitScene", [](Engine::Scene&) {});
    };
    return Engine::Application::Run(argc, argv, std::move(setup));
}
