/*
 * Runs start-up as a coroutine that OnAwake begins. Init wraps RunSteps, which walks twenty
 * numbered steps in order, calls the installed hooks and suspends only at step 10 for the bundles.
 * An exception from a step surfaces in Init, which records the failure and asks for the error
 * panel. The wiring and the failing step are process-wide and can be set before a controller
 * exists. Install the wiring before OnAwake, since a hook that is empty when its step comes up is
 * skipped without a message.
 */
#include "src/app/GameController.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Serializer.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/EventDispatcher.h"
#include "src/app/EventKey.h"
#include "src/app/SceneLoadManager.h"
#include "src/app/SceneName.h"
#include "src/app/SystemClock.h"

LV_REGISTER_COMPONENT(GameController)

namespace {
// A function-local static is built on the first call, so the slot is ready even when another
// file's static initialiser uses it.
GameController::Wiring& WiringSlot() {
    static GameController::Wiring wiring;
    return wiring;
}
std::optional<int>& FailingStep() {
    static std::optional<int> step;
    return step;
}
// Calling an empty std::function throws, so this test is what makes a hook optional.
void Run(const std::function<void()>& hook) {
    if (hook) hook();
}
} // namespace

void GameController::SetWiring(Wiring wiring) {
    WiringSlot() = std::move(wiring);
}
GameController::Wiring& GameController::CurrentWiring() {
    return WiringSlot();
}
void GameController::SetFailingStep(std::optional<int> step) {
    FailingStep() = step;
}

void GameController::OnAwake() {
    StartCoroutine(Init());
}

void GameController::OnDestroy() {
    // Runs even when start-up stopped before steps 18 and 19, so the hook must cope with handlers
    // that were not registered.
    Run(WiringSlot().unsubscribeBackKeys);
    S_MonoSingleton::OnDestroy();
}

void GameController::Step(int number) {
    // With the failing step set to 7, the frame rate of step 6 is already applied and
    // initUrlConfig does not run.
    if (FailingStep() && *FailingStep() == number)
        throw std::runtime_error("start-up step " + std::to_string(number) + " failed on request");
}

void GameController::Stamp(const std::string& label) {
    // Without a recordStep hook the label is still kept and logged, with 0.000 as its time.
    const double ms = WiringSlot().recordStep ? WiringSlot().recordStep(label) : 0.0;
    m_stamps.push_back(label);
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", ms);
    Engine::Log::Info("Startup stamp " + std::to_string(m_stamps.size()) + " " + label + " " + text);
}

void GameController::InitDebugCanvas() {
    const Wiring& w = WiringSlot();
    if (w.debugEnabled && w.debugEnabled()) Run(w.initDebugCanvas);
}

Engine::Routine GameController::Init() {
    std::string failure;
    try {
        co_await RunSteps();
        // Reached only when RunSteps ends normally, so a false m_finished below means that a step
        // threw.
        m_finished = true;
    } catch (const std::exception& e) {
        // Copied because the text belongs to the exception, which is gone once the handler ends.
        failure = e.what();
    } catch (...) {
        failure = "unknown error";
    }
    if (!m_finished) {
        m_failed = true;
        // The later steps have not run: no scene switch will come, so the player must be told.
        Engine::Log::Error("The game could not start: " + failure);
        if (WiringSlot().showStartupError) {
            try {
                WiringSlot().showStartupError(failure);
            } catch (const std::exception& e) {
                Engine::Log::Error(std::string("The start-up error panel could not open: ") + e.what());
            }
        }
    }
}

Engine::Routine GameController::RunSteps() {
    // A reference to the shared slot, not a copy: wiring installed while step 10 is suspended
    // applies to the steps after it.
    const Wiring& w = WiringSlot();
    // 1. Serialisation without explicit settings writes and matches camel-case member names.
    Step(1);
    Engine::Serializer::SetDefaultMode(Engine::NameMode::CamelCase);
    Step(2);
    Run(w.initStorage);
    Stamp("Start");
    Step(3);
    Stamp("Purchaser init");
    Stamp("AdManager init");
    Step(4);
    InitDebugCanvas();
    Stamp("InitDebugCanvas");
    Step(5);
    Run(w.useAssetBundles);
    Step(6);
    Engine::Time::SetTargetFrameRate(60);
    Step(7);
    Run(w.initUrlConfig);
    Stamp("URLConfig");
    Step(8);
    SystemClock::Inst()->Init();
    Stamp("SystemClock");
    Step(9);
    Run(w.initSound);
    Stamp("SoundPlay");
    Step(10);
    if (w.initBundles) co_await w.initBundles();

    Step(11);
    Stamp("AssetBundleManager");
    Step(12);
    Run(w.initRes);
    Stamp("Res");
    Step(13);
    Run(w.initTables);
    Stamp("Table");
    Step(14);
    Stamp("AppUpdate");
    Stamp("ConstUpdate finish");
    Step(15);
    Run(w.initLocalAndApp);
    Stamp("TapTap");
    Step(16);
    // Fired before step 17 asks for the next scene and before the back-key hooks run, so a
    // listener can rely on neither.
    EventUtil::EventDispatcher::TriggerEvent(EventKey::FinishGameInit);
    Stamp("FinishGameInit");
    Step(17);
    // A missing hook and one that answers false both lead to the start scene. After a true answer
    // SceneLoadManager is not looked up and may be absent.
    if (w.loadFirstScene && w.loadFirstScene()) {
        // The launch chose its own first scene.
    } else if (SceneLoadManager* loader = SceneLoadManager::Inst())
        loader->LoadScene(SceneName::StartScene);
    else
        throw std::runtime_error("the first scene holds no SceneLoadManager");
    Stamp("StartScene load");
    Step(18);
    Run(w.subscribeUiBack);
    Stamp("CK_UIManager.Back");
    Step(19);
    Run(w.subscribeExitPanel);
    Stamp("Exit Panel");
    // Holds no work of its own; it lets a failure be requested after everything else has run.
    Step(20);
}

void GameController::OnApplicationPause(bool paused) {
    Engine::Log::Info(std::string("OnApplicationPause ") + (paused ? "True" : "False"));
    Run(paused ? WiringSlot().playTimeExit : WiringSlot().playTimeEnter);
}

void GameController::OnApplicationQuit() {
    // Set before the event goes out, so its listeners already read the flag as true.
    ApplicationQuit = true;
    EventUtil::EventDispatcher::TriggerEvent(EventKey::ApplicationQuit);
    Run(WiringSlot().playTimeExit);
}

void GameController::OnShowOrHide(bool isGameShown) {
    Engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}
