/*
 * Plays input scripts against a running scene and checks what they did, how long they took, and
 * the errors and exit status they ended with. Run parses the text, steps a headless driver at 60
 * frames a second and lets the runner advance after each frame, until the runtime is asked to quit
 * or the frame limit is reached. A script that finishes gives status 0; a failed or cut-off step
 * gives 3. Input, screen size and asset source are process-wide, so the fixture sets them before
 * each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/app/Driver.h"
#include "engine/app/InputScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"

using namespace Engine;

namespace {

// The fixture scene: a button toggling "Status" between "off" and "on", an input field "NameField", a
// button "Late" that appears after 2 s and toggles "LateStatus", a button "Covered" under a "Cover", a
// button "Locked" that is not interactable, and a back-key logger.
class ScriptRun : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetResolution(1280, 720);
        Input::Reset();
        Assets::SetSource(std::make_unique<FolderAssetSource>(LV_SOURCE_DIR "/tests/fixtures"));
    }
    void TearDown() override {
        Input::Reset();
        Assets::SetSource(nullptr);
    }

    // Runs the script as the app's frame loop does (over the fixture scene, or over what the test built);
    // the exit status.
    int Run(const std::string& text, std::unique_ptr<RenderDevice> device = nullptr, int maxFrames = 60 * 60,
            bool fixtureScene = true) {
        std::string error;
        auto script = InputScript::Parse(text, error);
        EXPECT_TRUE(script) << error;
        // A script that does not parse gives -1, which no test expects, so a typo in a test cannot
        // pass for a failed step's status 3.
        if (!script) return -1;
        HeadlessDriver driver(60.0, std::move(device));
        // Without a device there is no render callback and nothing is drawn. The lambda keeps a
        // bare pointer to the driver's device, and the driver lives only until Run returns, so the
        // runtime must not render after that.
        if (RenderDevice* d = driver.Device()) runtime.SetRenderCallback([d] { RenderPipeline::Render(*d); });
        if (fixtureScene) {
            RegisterTemplateScene("ScriptScene", "Script/ScriptScene");
            SceneManager::LoadScene("ScriptScene");
        }
        // The runner takes over the parsed script and works on the same driver as the loop, so the
        // driver has to outlive it.
        InputScriptRunner runner(std::move(*script), driver, true);
        // The counter is a member of the fixture, so a test can read afterwards how many frames
        // the script took. The limit ends a script that never quits; the default is 60 * 60
        // frames, one minute of virtual time.
        for (frames = 0; frames < maxFrames && !runtime.QuitRequested(); ++frames) {
            driver.PumpEvents(runtime);
            double dt = driver.NextDelta();
            runtime.Step(dt, driver.Now());
            driver.Render(runtime);
            // Comes after the step and the render, so a script step judges the state that this
            // frame produced; input it reports is taken up by the following frame.
            runner.AfterFrame();
        }
        // Tells the runner that no more frames will come. A step still in progress turns into an
        // error here, so the exit status has to be read afterwards.
        runner.RunEnded();
        return runner.ExitStatus();
    }

    std::string Shown(const char* name) {
        GameObject* go = GameObject::Find(name);
        auto* text = go ? go->GetComponent<UI::Text>() : nullptr;
        // The placeholder keeps a missing object or one without a text apart from a text that is
        // empty.
        return text ? text->GetText() : "<none>";
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& l : log.Lines())
            if (l.type == LogType::Error) out.push_back(l.text);
        return out;
    }
    int CountLines(std::string_view needle) const {
        int n = 0;
        for (const auto& l : log.Lines())
            n += l.text.find(needle) != std::string::npos;
        // The comparison adds 1 for a matching line and 0 otherwise, so a line that holds the
        // needle twice still counts once.
        return n;
    }

    Runtime runtime;
    LogCapture log;
    int frames = 0;
};

TEST_F(ScriptRun, TapClicksTheButtonThroughTheEventSystem) {
    EXPECT_EQ(Run("expect-text Status off 0\n"
                  "tap ToggleButton\n"
                  "expect-text Status on 0\n"
                  "tap Panel/ToggleButton\n"
                  "expect-text Canvas/Panel/Status off 0\n"
                  "quit\n"),
              0)
        << ::testing::PrintToString(Errors());
    // Counts the clicks as well as the final text: two taps turn the status from off to on and
    // back, so the text alone would look the same if neither tap had landed.
    EXPECT_EQ(CountLines("Button 'Canvas/Panel/ToggleButton' clicked"), 2);
    EXPECT_EQ(Shown("Status"), "off");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ScriptRun, TapWaitsForAnObjectThatAppearsLater) {
    EXPECT_EQ(Run("tap Late 5\nexpect-text LateStatus \"late tapped\" 0\nquit"), 0)
        << ::testing::PrintToString(Errors());
    // The button appears at 2 s and the step allows 5 s. A time between 2.0 and 2.5 shows that the
    // tap waited for the object and then went ahead at once instead of using up its allowance.
    EXPECT_GE(Time::GameTime(), 2.0);
    EXPECT_LT(Time::GameTime(), 2.5);
}

TEST_F(ScriptRun, FailedStepsNameTheirLineAndEndWithStatus3) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"tap Late 1", "input script: line 1: tap 'Late' within 1 s: no active object 'Late'"},
        {"wait 0.1\nexpect-text Status on 0.5",
         "input script: line 2: expected \"on\" within 0.5 s; 'Status' shows \"off\""},
        {"expect-text Nowhere x 0.2",
         "input script: line 1: expected \"x\" within 0.2 s; no active object 'Nowhere'"},
        {"\n# covered by a dark pane\ntap Covered 0.5",
         "input script: line 3: tap 'Covered' within 0.5 s: 'Canvas/Panel/Covered' is covered by "
         "'Canvas/Panel/Cover'"},
        {"tap Locked 0.2",
         "input script: line 1: tap 'Locked' within 0.2 s: 'Canvas/Panel/Locked' is not interactable"},
        // A path matches whole names only.
        {"wait-for nel/Status 0.2", "input script: line 1: no active object 'nel/Status' within 0.2 s"},
        {"type ToggleButton hello",
         "input script: line 1: 'Canvas/Panel/ToggleButton' is not an input field"},
        {"screenshot shot.png", "input script: line 1: screenshot 'shot.png': nothing is drawn"},
    };
    for (const auto& c : cases) {
        // The loop is written out instead of calling Run, because Run steps the fixture's runtime,
        // which would carry the scene, the clock and the quit request of one case into the next.
        Runtime fresh; // each case starts on a new scene and clock
        log.Clear();
        Input::Reset();
        std::string error;
        auto script = InputScript::Parse(c.script, error);
        ASSERT_TRUE(script) << error;
        // Created without a render device, which is what makes the screenshot case fail with
        // 'nothing is drawn'.
        HeadlessDriver driver;
        RegisterTemplateScene("ScriptScene", "Script/ScriptScene");
        SceneManager::LoadScene("ScriptScene");
        InputScriptRunner runner(std::move(*script), driver, true);
        // The frame limit is only a backstop: the failing step is expected to ask for the quit
        // itself, and that is checked after the loop.
        for (int f = 0; f < 600 && !fresh.QuitRequested(); ++f) {
            double dt = driver.NextDelta();
            fresh.Step(dt, driver.Now());
            runner.AfterFrame();
        }
        runner.RunEnded();
        EXPECT_EQ(runner.ExitStatus(), 3) << c.script;
        // Compares the whole list, so a second error following from the first would fail the test
        // too.
        EXPECT_EQ(Errors(), std::vector<std::string>{c.error}) << c.script;
        EXPECT_TRUE(fresh.QuitRequested()) << c.script;
    }
}

TEST_F(ScriptRun, TapIfSkipsWhatCannotBeTapped) {
    EXPECT_EQ(Run("tap-if Missing 0.5\ntap-if Covered 0.5\ntap-if Locked 0.5\ntap-if ToggleButton 0.5\n"
                  "expect-text Status on 0\nquit"),
              0)
        << ::testing::PrintToString(Errors());
    // Missing, Covered and Locked are each skipped once their half second is over, and the script
    // goes on; the ToggleButton tap is the single click. A skipped step logs no failure and leaves
    // the status at 0.
    EXPECT_EQ(CountLines("not there to tap; skipped"), 3);
    EXPECT_EQ(CountLines("clicked"), 1);
}

TEST_F(ScriptRun, KeyEscapeReachesTheBackKeyHandlerOnce) {
    EXPECT_EQ(Run("key Escape\nwait 0.2\nkey-if Missing Escape 0.3\nkey-if Panel Back 1\nwait 0.2\nquit"), 0);
    // One press comes from 'key Escape' and one from 'key-if Panel Back', since Back is another
    // name for Escape. The 'key-if Missing' step sends nothing. A handler that saw a press in two
    // frames would push the count above 2.
    EXPECT_EQ(CountLines("Back key pressed"), 2);
    EXPECT_EQ(CountLines("'Missing' not there; key Escape skipped"), 1);
}

TEST_F(ScriptRun, TypeFocusesTheFieldAndTypesIntoIt) {
    EXPECT_EQ(Run("type NameField Anna Maria\nexpect-text NameField \"Anna Maria\" 0\n"
                  "expect-text NameField/Text \"Anna Maria\" 0\nquit"),
              0)
        << ::testing::PrintToString(Errors());
    // The field keeps the focus after typing; the step does not give it up when the text is in.
    auto* field = GameObject::Find("NameField")->GetComponent<UI::InputField>();
    EXPECT_TRUE(field->IsFocused());
}

TEST_F(ScriptRun, WaitFileWaitsInRealTimeForAFileMadeOutside) {
    TestSupport::TempFolder dir;
    const auto flag = dir / "go.flag";
    // Makes the file from another thread while the main thread is busy in the frame loop. The path
    // is captured by value, so the thread has its own copy.
    std::thread maker([flag] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        std::ofstream(flag) << "go";
    });
    const auto start = std::chrono::steady_clock::now();
    const int status =
        Run("wait-file " + flag.string() + " 10\ntap ToggleButton\nexpect-text Status on 0\nquit");
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Joined before the checks, because a std::thread that is destroyed while still joinable
    // terminates the process.
    maker.join();
    EXPECT_EQ(status, 0) << ::testing::PrintToString(Errors());
    EXPECT_GE(wall, 0.4);
    // Paced by the wall clock while waiting: the virtual clock did not race ahead through the wait.
    EXPECT_LT(Time::UnscaledTime(), wall + 0.5);
    // Without pacing, the loop would run frames as fast as it can and virtual time would shoot
    // past the 0.4 s or so of real waiting.
    EXPECT_LT(Time::UnscaledTime(), 5.0);
}

TEST_F(ScriptRun, WaitFileGivesUpOnTheWallClock) {
    TestSupport::TempFolder dir;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Run("wait 0.05\nwait-file " + (dir / "never").string() + " 0.3\nquit"), 3);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(wall, 0.3);
    // An assertion rather than an expectation, because the next line indexes the list and must not
    // do so when it is empty.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "input script: line 2: no file '" + (dir / "never").string() + "' within 0.3 s");
}

TEST_F(ScriptRun, ScreenshotWritesAPng) {
    TestSupport::TempFolder dir;
    // The 'shots' folder is not created here, so the step has to make the missing parent folder
    // itself.
    const auto shot = (dir / "shots" / "scene.png").string();
    // An offscreen device of the same size as the screen set in SetUp lets Run install the render
    // callback, so there are pixels to save.
    EXPECT_EQ(Run("tap ToggleButton\nwait 0.1\nscreenshot " + shot + "\nquit",
                  SdlRenderDevice::Offscreen(1280, 720)),
              0)
        << ::testing::PrintToString(Errors());
    std::ifstream in(shot, std::ios::binary);
    ASSERT_TRUE(in) << shot;
    char head[8] = {};
    in.read(head, 8);
    // Compares the eight-byte signature that starts each PNG file. The length is passed explicitly
    // because head has no terminating zero.
    EXPECT_EQ(std::string(head, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

TEST_F(ScriptRun, AHeadlessRunEndsWithItsScriptAndAnUnfinishedStepFails) {
    // The script has no quit step: the runner asks for the quit itself once the last step is done.
    EXPECT_EQ(Run("wait 0.5"), 0);
    EXPECT_TRUE(runtime.QuitRequested());
    // Half a second is 30 frames at 60 a second, so fewer than 40 leaves some slack but excludes
    // running on to the frame limit.
    EXPECT_LT(frames, 40);
}

TEST_F(ScriptRun, ARunThatStopsMidStepHasNotPassed) {
    // Sixty frames are one second: the first wait ends after 0.1 s, and the second has had about
    // 0.9 of its 10 s when the loop stops.
    EXPECT_EQ(Run("wait 0.1\nwait 10", nullptr, 60), 3);
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"input script: line 2: the run ended before the step finished"});
}

// Receives clicks through the event system's handler interface, without being a UI widget, and
// counts them.
class ClickCounter : public Component, public UI::IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(UI::PointerEventData&) override { ++clicks; }
};

TEST_F(ScriptRun, TapReachesAWorldObjectThroughItsCollider) {
    // The fixture scene is left out of this test, so it builds what a click in the world needs: an
    // event system to deliver it, and a camera with a raycaster to find the collider under the
    // pointer.
    GameObject::Create("EventSystem")->AddComponent<UI::EventSystem>();
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->transform()->SetPosition({0, 0, -10});
    camObject->AddComponent<Camera>()->SetOrthographicSize(3.6f);
    camObject->AddComponent<Physics2DRaycaster>();
    GameObject* tile = GameObject::Create("Tile", GameObject::Create("Board"));
    // Off the camera's axis, so a tap at the middle of the screen would miss; the runner has to
    // work out where the tile appears on screen.
    tile->transform()->SetPosition({2.5f, -1.5f, 0});
    tile->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    auto* counter = tile->AddComponent<ClickCounter>();
    EXPECT_EQ(Run("tap Board/Tile 1\nwait 0.1\nquit", nullptr, 600, false), 0)
        << ::testing::PrintToString(Errors());
    EXPECT_EQ(counter->clicks, 1);
}

TEST(InputScriptPaths, APathMatchesWholeNamesAtTheEnd) {
    Runtime runtime;
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* bg = GameObject::Create("bg");
    bg->SetParent(canvas);
    GameObject* baba = GameObject::Create("baba");
    baba->SetParent(bg);
    // The path is compared from the object upwards, name by name. A trailing slash is ignored, but
    // 'g/baba' cuts a name short, 'Canvas/baba' skips a level and 'X/Canvas/bg/baba' has more
    // names than the object has ancestors. An empty path matches nothing.
    const std::pair<const char*, bool> cases[] = {
        {"baba", true},
        {"bg/baba", true},
        {"Canvas/bg/baba", true},
        {"bg/baba/", true},
        {"g/baba", false},
        {"aba", false},
        {"X/Canvas/bg/baba", false},
        {"Canvas/baba", false},
        {"", false},
        {"/", false},
        {"bg", false},
    };
    for (const auto& [path, matches] : cases)
        EXPECT_EQ(PathMatches(baba, path), matches) << path;
}

} // namespace
