#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "src/app/S_MonoSingleton.h"

// Brings the game up: placed in the first scene, it runs the start-up routine that readies every
// service in a fixed order, waits for the asset bundles, starts the switch to the start scene and
// registers the two base back-key handlers. It answers the pause and quit notices for the whole run and
// owns the process-wide quit flag.
//
// This layer sits below every subsystem it starts, so each step that needs a higher one calls the hook
// that the program's wiring installed (see Wiring); a step without a hook does nothing but stamp.
// A step that throws ends the routine there: the error is logged and the start-up error panel says the
// game could not start, rather than leaving the player in front of a frozen screen.
class GameController : public S_MonoSingleton<GameController> {
public:
    // The result of the app and asset version check (filled by the update query).
    struct UpgradeInfo {
        int appUpdateType = 0;
        int assetUpdateType = 0;
        std::string appUrl;
        std::string assetUrl;
        std::string appVersion;
        std::string assetVersion;
        std::string noticeTitle;
        std::string noticeContent;
    };

    // What the higher subsystems contribute to the start-up, one hook per step that needs them.
    struct Wiring {
        std::function<void()> initStorage;            // step 2
        std::function<void()> initDebugCanvas;        // step 4, debug builds only
        std::function<void()> useAssetBundles;        // step 5
        std::function<void()> initUrlConfig;          // step 7
        std::function<void()> initSound;              // step 9
        std::function<Engine::Routine()> initBundles; // step 10: the routine start-up waits for
        std::function<void()> initRes;                // step 12
        std::function<void()> initTables;             // step 13
        std::function<void()> initLocalAndApp;        // step 15
        // Step 17: a launch that goes elsewhere than the start scene (a level started directly) loads
        // its own first scene and answers true.
        std::function<bool()> loadFirstScene;
        std::function<void()> subscribeUiBack;        // step 18
        std::function<void()> subscribeExitPanel;     // step 19
        std::function<void()> unsubscribeBackKeys;    // at destruction
        // Stamps a label; answers the milliseconds it recorded.
        std::function<double(const std::string& label)> recordStep;
        std::function<bool()> debugEnabled;
        // The store platform's play-time tracking: left at pause and quit, re-entered at resume.
        std::function<void()> playTimeExit;
        std::function<void()> playTimeEnter;
        // Shows the start-up error panel with the reason; the panel must not depend on any step.
        std::function<void(const std::string& reason)> showStartupError;
    };

    // Set when the program begins to quit; never cleared.
    static inline bool ApplicationQuit = false;

    static void SetWiring(Wiring wiring);
    static Wiring& CurrentWiring();
    // Tests and the --fail-startup-step switch: the step (1..20) that throws instead of running.
    static void SetFailingStep(std::optional<int> step);

    Engine::Routine Init();
    void InitDebugCanvas();
    // Sets the time scale to 1 when shown and 0 when hidden; nothing calls it.
    void OnShowOrHide(bool isGameShown);
    void InitCallback() {}
    void Restart() {}
    void StartGame() {}

    // Labels stamped so far, in order (the start-up stamps of this run).
    const std::vector<std::string>& Stamps() const { return m_stamps; }
    bool Failed() const { return m_failed; }
    bool Finished() const { return m_finished; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    // Declared so the base's first-update hook (OnStart) never runs, as the routine owns start-up.
    void Start() override {}

private:
    Engine::Routine RunSteps();
    void Step(int number);
    void Stamp(const std::string& label);

    std::vector<std::string> m_stamps;
    bool m_failed = false;
    bool m_finished = false;
};
