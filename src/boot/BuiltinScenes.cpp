#include "src/boot/BuiltinScenes.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/io/Paths.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/Text.h"
#include "src/app/SceneName.h"
#include "src/ui/UIRes.h"

namespace {

std::shared_ptr<Engine::Template> LoadBuiltin(const std::string& path) {
    Engine::FolderAssetSource builtin(Engine::Paths::BuiltinFolder());
    auto t = builtin.Load<Engine::Template>(path);
    if (!t)
        Engine::Log::Error("Built-in template " + path + " is missing from " +
                           Engine::Paths::BuiltinFolder());
    return t;
}

void RegisterBuiltinScene(const std::string& name) {
    Engine::SceneManager::RegisterScene(name, [name](Engine::Scene& scene) {
        // Nested templates (the first scene's UI manager) come through the asset source in use; before
        // the resource layer opens, that is the framework's content loader.
        if (name == SceneName::InitScene) UIRes::Current();
        if (auto t = LoadBuiltin("Scenes/" + name)) Engine::InstantiateScene(*t, scene);
    });
}

} // namespace

void BuiltinScenes::Register() {
    for (const char* name : {SceneName::InitScene, SceneName::StartScene, SceneName::HomeScene,
                             SceneName::MatchScene, SceneName::IntermediaScene})
        RegisterBuiltinScene(name);
}

Engine::GameObject* BuiltinScenes::ShowStartupError(const std::string& reason) {
    auto t = LoadBuiltin(ErrorPanelPath);
    if (!t) return nullptr;
    Engine::GameObject* panel = Engine::Instantiate(*t);
    if (!panel) return nullptr;
    panel->SetName("StartupErrorPanel");
    Engine::GameObject::DontDestroyOnLoad(panel);
    if (Engine::Transform* detail = panel->transform()->Find("Panel/Detail"))
        if (auto* text = detail->gameObject()->GetComponent<Engine::UI::Text>()) text->SetText(reason);
    Engine::Log::Info("Startup error panel shown");
    return panel;
}
