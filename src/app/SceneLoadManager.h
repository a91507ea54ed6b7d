#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/routine/Coroutine.h"
#include "engine/routine/Routine.h"
#include "src/app/S_MonoSingleton.h"

// The one way to switch scenes: closes every panel, fades the loading panel in, passes through the
// empty intermediate scene to the target and fades the panel out again. Placed in the first scene and
// kept across loads.
//
// The panels sit above this layer, so the panel layer installs how to clear them and how to open,
// fade and close the loading panel (PanelHooks); without them the switch keeps the same waits.
// A switch asked for while one is loading its scenes is ignored with a warning: two interleaved
// switches would each load a scene and close the other's loading panel. One asked for while the
// previous switch only fades its panel out (a quick sign-in does that) takes the panel over: the
// fade-out stops, the panel stays and the new switch fades it in again.
class SceneLoadManager : public S_MonoSingleton<SceneLoadManager> {
public:
    static constexpr const char* LoadingPanelPath = "Prefab/GameUI/Panel/UISceneLoading";
    // The waits of the loading panel's fades when no panel answers them (seconds).
    static constexpr double FadeInWait = 0.4;
    static constexpr double FadeOutWait = 1.1;

    // The loading panel as the switch drives it.
    struct LoadingPanel {
        std::function<void(const std::string& current, const std::string& target)> SetSceneChangeSequence;
        std::function<Engine::Routine()> FadeIn;
        std::function<Engine::Routine()> FadeOut;
        // True while a fade still moves the panel: the fade routines end a little before their fades.
        std::function<bool()> IsFading;
    };
    struct PanelHooks {
        std::function<void()> clearPanels;
        std::function<LoadingPanel()> openLoadingPanel;
        std::function<void()> closeLoadingPanel;
    };
    static void SetPanelHooks(PanelHooks hooks);

    // Closes every panel at once and starts the switch; returns at once.
    void LoadScene(const std::string& targetSceneName);
    // Replaces the loaded scenes at the next frame, without panels or fades.
    void LoadSceneSync(const std::string& sceneName);
    // True from LoadScene until the loading panel has been asked to close.
    bool IsSwitching() const { return m_phase != Phase::Idle; }
    // True while the scenes of a switch are loading (a new switch is refused then).
    bool IsLoadingScenes() const { return m_phase == Phase::Loading; }
    const std::string& CurrentSceneName() const { return m_CurrentSceneName; }

    std::shared_ptr<Engine::AsyncOperation> m_SceneAsyncOperation;
    std::string m_CurrentSceneName = "InitScene";
    std::string LastSceneName = "InitScene";
    int m_EnterMapSceneCount = 0;

protected:
    void OnAwake() override;

private:
    Engine::Routine LoadSceneAsync(std::string target);

    enum class Phase { Idle, Loading, FadingOut };
    Phase m_phase = Phase::Idle;
    std::string m_target;
    Engine::Coroutine m_routine;
};
