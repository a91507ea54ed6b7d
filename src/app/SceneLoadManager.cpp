#include "src/app/SceneLoadManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/SceneName.h"

LV_REGISTER_COMPONENT(SceneLoadManager)

namespace {
SceneLoadManager::PanelHooks& Hooks() {
    static SceneLoadManager::PanelHooks hooks;
    return hooks;
}
} // namespace

void SceneLoadManager::SetPanelHooks(PanelHooks hooks) {
    Hooks() = std::move(hooks);
}

void SceneLoadManager::OnAwake() {
    m_CurrentSceneName = SceneName::InitScene;
    LastSceneName = SceneName::InitScene;
}

void SceneLoadManager::LoadScene(const std::string& targetSceneName) {
    if (m_switching) {
        Engine::Log::Warning("SceneLoadManager: switch to " + targetSceneName + " ignored, the switch to " +
                             m_target + " is still running");
        return;
    }
    if (Hooks().clearPanels) Hooks().clearPanels();
    m_switching = true;
    m_target = targetSceneName;
    StartCoroutine(LoadSceneAsync(targetSceneName));
}

void SceneLoadManager::LoadSceneSync(const std::string& sceneName) {
    Engine::SceneManager::LoadScene(sceneName);
}

Engine::Routine SceneLoadManager::LoadSceneAsync(std::string target) {
    LoadingPanel panel;
    if (Hooks().openLoadingPanel) panel = Hooks().openLoadingPanel();
    if (panel.SetSceneChangeSequence) panel.SetSceneChangeSequence(m_CurrentSceneName, target);
    if (panel.FadeIn)
        co_await panel.FadeIn();
    else
        co_await Engine::WaitForSeconds(FadeInWait);

    for (const std::string& scene : {std::string(SceneName::IntermediaScene), target}) {
        m_SceneAsyncOperation = Engine::SceneManager::LoadSceneAsync(scene);
        if (!m_SceneAsyncOperation) {
            Engine::Log::Error("SceneLoadManager: no scene named " + scene);
            break;
        }
        m_SceneAsyncOperation->SetAllowSceneActivation(true);
        while (!m_SceneAsyncOperation->IsDone())
            co_await Engine::NextFrame{};
    }

    m_CurrentSceneName = target;
    if (panel.FadeOut)
        co_await panel.FadeOut();
    else
        co_await Engine::WaitForSeconds(FadeOutWait);
    m_switching = false;
    if (Hooks().closeLoadingPanel) Hooks().closeLoadingPanel();
}
