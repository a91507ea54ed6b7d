#include "src/boot/BuiltinScenes.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/app/Application.h"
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

namespace {

std::shared_ptr<Engine::Template> LoadBuiltin(const std::string& path) {
    Engine::FolderAssetSource builtin(Engine::Paths::BuiltinFolder());
    auto t = builtin.Load<Engine::Template>(path);
    if (!t)
        Engine::Log::Error("Built-in template " + path + " is missing from " +
                           Engine::Paths::BuiltinFolder());
    return t;
}

// What the first scene's templates read before the resource layer opens: the built-in resources (where
// the build puts the panel manager's template and pictures), then the authored content's bundles
// folder for content authors' runs.
class FirstSceneSource : public Engine::AssetSource {
public:
    // `front`: a content folder given on the command line, read before everything else.
    explicit FirstSceneSource(std::optional<std::string> front = std::nullopt)
        : m_builtin(Engine::Paths::BuiltinFolder()),
          m_content(Engine::Assets::DefaultContentRoot() + "/bundles") {
        if (front) m_front = std::make_unique<Engine::FolderAssetSource>(*front);
    }
    std::shared_ptr<void> Load(std::type_index type, std::string_view path) override {
        if (m_front)
            if (auto found = m_front->Load(type, path)) return found;
        if (auto found = m_builtin.Load(type, path)) return found;
        return m_content.Load(type, path);
    }

private:
    std::unique_ptr<Engine::FolderAssetSource> m_front;
    Engine::FolderAssetSource m_builtin;
    Engine::FolderAssetSource m_content;
};

void RegisterBuiltinScene(const std::string& name) {
    Engine::SceneManager::RegisterScene(name, [name](Engine::Scene& scene) {
        // The first scene reads what it nests from the built-in resources until start-up plugs the
        // resource layer in; a --content-root given on the command line comes first, so a test folder
        // holding only what it changes still starts the whole game.
        if (name == SceneName::InitScene)
            Engine::Assets::SetSource(
                std::make_unique<FirstSceneSource>(Engine::Application::Options().Get("content-root")));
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
