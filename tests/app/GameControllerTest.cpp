/*
 * Runs the start-up sequence of GameController with each outside dependency replaced by a hook
 * that records its name. The fixture installs the hooks, Boot creates the controller, and the
 * tests step frames and compare the recorded calls, stamps and error messages. Creating the
 * controller already runs the sequence up to the bundle wait, so hooks, flags and failing steps
 * must be set before Boot. Wiring, failing step and quit flag are static and are put back after
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/Awaitables.h"
#include "src/app/EventDispatcher.h"
#include "src/app/EventKey.h"
#include "src/app/GameController.h"
#include "src/app/SceneLoadManager.h"

namespace {

// The stamps in the order start-up records them. The order matters to the tests: the first seven
// come before the bundle wait, and the failure cases count how far along this list start-up got.
const std::vector<std::string> kStamps = {
    "Start",     "Purchaser init", "AdManager init",  "InitDebugCanvas",
    "URLConfig", "SystemClock",    "SoundPlay",       "AssetBundleManager",
    "Res",       "Table",          "AppUpdate",       "ConstUpdate finish",
    "TapTap",    "FinishGameInit", "StartScene load", "CK_UIManager.Back",
    "Exit Panel"};

// A start-up whose every hook records its name, with a bundle wait the test releases.
class GameControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameController::ApplicationQuit = false;
        GameController::SetFailingStep(std::nullopt);
        Engine::SceneManager::RegisterScene("IntermediaScene", [](Engine::Scene&) {});
        Engine::SceneManager::RegisterScene("StartScene",
                                            [this](Engine::Scene&) { calls.push_back("scene"); });
        GameController::Wiring w;
        // Builds a hook that appends the given name to calls. Only the pointer is captured, so
        // name must outlive the hook, as string literals do.
        auto rec = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        w.initStorage = rec("storage");
        w.useAssetBundles = rec("bundleMode");
        w.initUrlConfig = rec("url");
        w.initSound = rec("sound");
        w.initBundles = [this]() -> Engine::Routine {
            calls.push_back("bundles");
            // The condition reads the fixture's flag anew whenever it is checked, so a test ends
            // the wait by setting bundlesReady and stepping frames.
            co_await Engine::WaitUntil([this] { return bundlesReady; });
        };
        w.initRes = rec("res");
        w.initTables = rec("tables");
        w.initLocalAndApp = rec("local");
        w.subscribeUiBack = rec("uiBack");
        w.subscribeExitPanel = rec("exitPanel");
        w.unsubscribeBackKeys = rec("unsubscribe");
        w.debugEnabled = [this] { return debug; };
        w.initDebugCanvas = rec("debugCanvas");
        w.recordStep = [this](const std::string& label) {
            stamps.push_back(label);
            return 0.0;
        };
        w.playTimeExit = rec("playExit");
        w.playTimeEnter = rec("playEnter");
        w.showStartupError = [this](const std::string& reason) { errors.push_back(reason); };
        GameController::SetWiring(std::move(w));
        // The listener writes into the fixture, so its id is kept and TearDown removes it before
        // the fixture goes away.
        logId = Engine::Log::AddListener(
            [this](Engine::LogType, const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        Engine::Log::RemoveListener(logId);
        GameController::SetWiring({});
        GameController::SetFailingStep(std::nullopt);
        GameController::ApplicationQuit = false;
    }
    GameController* Boot() {
        // Created before the controller because start-up ends by switching scenes, and the tests
        // query this manager's instance.
        Engine::GameObject::Create("SceneLoadManager")->AddComponent<SceneLoadManager>();
        return Engine::GameObject::Create("GameController")->AddComponent<GameController>();
    }
    bool Called(const std::string& name) const {
        return std::find(calls.begin(), calls.end(), name) != calls.end();
    }

    Engine::Runtime rt;
    std::vector<std::string> calls, stamps, errors, log;
    bool bundlesReady = false;
    bool debug = false;
    int logId = 0;
};

TEST_F(GameControllerTest, FirstStretchRunsAtCreationAndWaitsForTheBundles) {
    GameController* gc = Boot();
    // No frame has been stepped yet, so these calls were all made while the component was being
    // added.
    EXPECT_EQ(calls, (std::vector<std::string>{"storage", "bundleMode", "url", "sound", "bundles"}));
    EXPECT_EQ(stamps, (std::vector<std::string>(kStamps.begin(), kStamps.begin() + 7)));
    rt.StepFrames(30);
    EXPECT_FALSE(Called("res")) << "nothing after the bundle wait runs before it ends";
    EXPECT_FALSE(gc->Finished());

    bundlesReady = true;
    rt.StepFrames(2);
    EXPECT_TRUE(gc->Finished());
    EXPECT_EQ(stamps, kStamps);
    EXPECT_EQ(gc->Stamps(), kStamps);
    // Every stamp is logged with its position.
    for (size_t i = 0; i < kStamps.size(); ++i) {
        // The position counts from 1, and the closing space keeps "Start" from matching
        // "StartScene load". Comparing rfind at position 0 with 0 tests that the line begins with
        // the prefix.
        const std::string prefix = "Startup stamp " + std::to_string(i + 1) + " " + kStamps[i] + " ";
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& l) {
            return l.rfind(prefix, 0) == 0;
        })) << prefix;
    }
    EXPECT_FALSE(Called("debugCanvas")) << "the debug console stays off without DebugEnable";
    EXPECT_TRUE(SceneLoadManager::Inst()->IsSwitching()) << "the switch to the start scene was started";
    // The switch takes further frames; "scene" is recorded when the registered StartScene builder
    // runs.
    rt.StepFrames(120);
    EXPECT_TRUE(Called("scene"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(GameControllerTest, FinishGameInitIsRaisedBeforeTheSceneSwitchStarts) {
    // Starts as true so that the final check also fails if the listener is never called.
    bool switching = true;
    EventUtil::EventDispatcher::Handler<> listener(
        [&] { switching = SceneLoadManager::Inst()->IsSwitching(); });
    EventUtil::EventDispatcher::AddEventListener(EventKey::FinishGameInit, listener);
    bundlesReady = true;
    Boot();
    rt.StepFrames(2);
    EventUtil::EventDispatcher::RemoveEventListener(EventKey::FinishGameInit, listener);
    EXPECT_FALSE(switching);
}

// One failing step and the traces it should leave. Step numbers are not stamp numbers: failing at
// step 9 leaves six stamps, "Start" to "SystemClock", with "url" as the last hook called and
// "sound" never reached.
struct FailCase {
    int step;
    // Null when the step fails before any hook has run, as with step 2.
    const char* lastHook;
    const char* firstSkipped;
    size_t stampsDone;
};
class FailingStepTest : public GameControllerTest, public ::testing::WithParamInterface<FailCase> {};

// A failing step ends start-up there: nothing later runs, no scene switch starts, and the player is
// shown the error panel instead of a screen that never changes.
TEST_P(FailingStepTest, ShowsTheErrorPanelAndStopsThere) {
    const FailCase& c = GetParam();
    bundlesReady = true;
    // Must precede Boot: steps 2 and 9 are already executed while the controller is being created.
    GameController::SetFailingStep(c.step);
    GameController* gc = Boot();
    // As many frames as the successful start-up is given to reach the start scene, so a missing
    // "scene" means the switch was never begun.
    rt.StepFrames(120);
    EXPECT_TRUE(gc->Failed());
    EXPECT_FALSE(gc->Finished());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("step " + std::to_string(c.step)), std::string::npos);
    if (c.lastHook) {
        EXPECT_TRUE(Called(c.lastHook));
    }
    EXPECT_FALSE(Called(c.firstSkipped));
    EXPECT_FALSE(Called("scene"));
    EXPECT_FALSE(SceneLoadManager::Inst()->IsSwitching());
    EXPECT_EQ(stamps.size(), c.stampsDone);
}
INSTANTIATE_TEST_SUITE_P(Steps, FailingStepTest,
                         ::testing::Values(FailCase{2, nullptr, "storage", 0}, FailCase{9, "url", "sound", 6},
                                           FailCase{12, "bundles", "res", 8},
                                           FailCase{17, "local", "uiBack", 14}));

TEST_F(GameControllerTest, AHookThatThrowsIsReportedLikeAFailingStep) {
    // Replaces one hook in the wiring SetUp installed and keeps the others, so the calls before
    // and after it are still recorded.
    GameController::CurrentWiring().initTables = [] { throw std::runtime_error("Table/Goods unreadable"); };
    bundlesReady = true;
    GameController* gc = Boot();
    rt.StepFrames(5);
    EXPECT_TRUE(gc->Failed());
    ASSERT_EQ(errors.size(), 1u);
    // The panel gets the exception's text unchanged, while the log line puts its own sentence in
    // front of it.
    EXPECT_EQ(errors[0], "Table/Goods unreadable");
    EXPECT_FALSE(Called("local"));
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
        return l.find("The game could not start: Table/Goods unreadable") != std::string::npos;
    }));
}

TEST_F(GameControllerTest, QuitSetsTheFlagBeforeListenersHearIt) {
    Boot();
    bool seen = false;
    // Copies the flag at the moment the event arrives. Reading it after NotifyQuit could not tell
    // whether it was set before or after the listeners ran.
    EventUtil::EventDispatcher::Handler<> listener([&] { seen = GameController::ApplicationQuit; });
    EventUtil::EventDispatcher::AddEventListener(EventKey::ApplicationQuit, listener);
    rt.NotifyQuit();
    EventUtil::EventDispatcher::RemoveEventListener(EventKey::ApplicationQuit, listener);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(Called("playExit"));
}

TEST_F(GameControllerTest, PauseLeavesAndResumeReentersPlayTimeTracking) {
    GameController* gc = Boot();
    // The bundles are not ready here, so pausing and resuming has to work while start-up is still
    // waiting.
    gc->OnApplicationPause(true);
    gc->OnApplicationPause(false);
    std::vector<std::string> tracking;
    // Start-up has filled calls with other hooks, so only the two tracking names are kept before
    // their order is compared.
    for (const auto& c : calls)
        if (c == "playExit" || c == "playEnter") tracking.push_back(c);
    EXPECT_EQ(tracking, (std::vector<std::string>{"playExit", "playEnter"}));
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("True") != std::string::npos; }));
}

TEST_F(GameControllerTest, DebugBuildsInitialiseTheConsole) {
    // Set before Boot because the console hook belongs to the stretch that runs at creation; no
    // frame is stepped here.
    debug = true;
    Boot();
    EXPECT_TRUE(Called("debugCanvas"));
}

} // namespace
