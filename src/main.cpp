/*
 * Fills in the application setup (first scene, window driver factory, start-up wiring as a
 * callback) and returns what the engine's run returns.
 */
#include "engine/app/Application.h"
#include "engine/app/WindowDriver.h"
#include "src/boot/StartupWiring.h"

int main(int argc, char** argv) {
    Engine::Application::Setup setup;
    setup.firstScene = "InitScene";
    setup.makeWindowDriver = Engine::MakeWindowDriver;
    setup.configure = [](const Engine::LaunchOptions& options) { InstallStartupWiring(options); };
    return Engine::Application::Run(argc, argv, std::move(setup));
}
