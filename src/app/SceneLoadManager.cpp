/*
 * Runs a scene switch as one coroutine whose progress is kept in m_phase. LoadScene decides from
 * the phase whether to refuse, take over or start, then hands the work to LoadSceneAsync, which
 * loads the intermediate scene and the target in turn between two fades. The panel is reached only
 * through the installed hooks, and each hook is tested before use. Install them before the first
 * switch if it is to show a panel.
 */
#include "src/app/SceneLoadManager.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/SceneName.h"

LV_REGISTER_COMPONENT(SceneLoadManager)

namespace {
// A function-local static is built on first use, so hooks can be installed even while other static
// objects are still being initialised.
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
    if (m_phase == Phase::Loading) {
        Engine::Log::Warning("SceneLoadManager: switch to " + targetSceneName + " ignored, the switch to " +
                             m_target + " is still running");
        return;
    }
    if (m_phase == Phase::FadingOut) {
        // The scenes are in; only the fade-out is left, which the new switch's fade-in replaces.
        m_routine.Stop();
        // The stopped routine may not have reached its own update of the current name, since the
        // completion callback sets FadingOut first. The new switch passes this name to the panel
        // as the scene being left.
        m_CurrentSceneName = m_target;
        Engine::Log::Info("SceneLoadManager: the switch to " + targetSceneName +
                          " takes over the loading panel");
    }
    if (Hooks().clearPanels) Hooks().clearPanels();
    // Set before the coroutine starts, so a LoadScene call made from inside it is refused.
    m_phase = Phase::Loading;
    m_target = targetSceneName;
    m_routine = StartCoroutine(LoadSceneAsync(targetSceneName));
}

void SceneLoadManager::LoadSceneSync(const std::string& sceneName) {
    Engine::SceneManager::LoadScene(sceneName);
}

// The target is taken by value because the coroutine outlives the caller's string; a reference
// could dangle after the first suspension.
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
        if (scene == target) {
            // The target's objects start in the frame it activates; a switch they ask for then may
            // take the panel over (see LoadScene).
            Engine::Handle<SceneLoadManager> self(this);
            // The callback holds a handle rather than a bare pointer, so a completion arriving
            // after the manager is gone does nothing.
            m_SceneAsyncOperation->OnCompleted([self](Engine::AsyncOperation&) {
                if (SceneLoadManager* manager = self.Get()) manager->m_phase = Phase::FadingOut;
            });
        }
        while (!m_SceneAsyncOperation->IsDone())
            co_await Engine::NextFrame{};
    }

    m_CurrentSceneName = target;
    // The callback has set this already when the target completed; after a break it has not, and
    // the phase still has to leave Loading.
    m_phase = Phase::FadingOut;
    if (panel.FadeOut)
        co_await panel.FadeOut();
    else
        co_await Engine::WaitForSeconds(FadeOutWait);
    // Closing the panel under its running fade would cut the fade off on a panel being taken down.
    while (panel.IsFading && panel.IsFading())
        co_await Engine::NextFrame{};
    m_phase = Phase::Idle;
    if (Hooks().closeLoadingPanel) Hooks().closeLoadingPanel();
}
