/*
 * Instantiates the debug canvas inside a stepped runtime, drives it through button clicks or
 * direct OnSwitchTap calls, and reads the result back from child objects found by path. Two static
 * hooks feed the panel: the configuration source of DebugView and the clock of FPSComponet. A test
 * that needs one sets it before the canvas is made, and TearDown clears both. The debug switch in
 * GameConfig is likewise written before each canvas, because it decides whether the panel and its
 * show button appear.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/app/GameConfig.h"
#include "src/debug/DebugTools.h"
#include "src/debug/DebugUiController.h"
#include "src/debug/DebugView.h"
#include "src/debug/FPSComponet.h"
#include "support/PanelTestSupport.h"

// The debug canvas from its template: the show button, the hidden switch, the body, the action list
// and the frames-per-second counter.
namespace {

// Gives null for a path with no match. TextOf handles that, while tests that chain a call straight
// onto the result need the path to exist in the template.
Engine::GameObject* Child(Engine::GameObject* root, const char* path) {
    Engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// A missing object and a missing Text component both read as "(none)", so a broken path shows up
// as a failed comparison and not as a null dereference.
std::string TextOf(Engine::GameObject* root, const char* path) {
    Engine::GameObject* go = Child(root, path);
    auto* text = go ? go->GetComponent<Engine::UI::Text>() : nullptr;
    return text ? text->GetText() : "(none)";
}

class DebugPanelTest : public ::testing::Test {
protected:
    // Test bodies install lambdas that capture their own locals by reference. Those locals are
    // gone once the body ends, so the hooks are dropped here, before the runtime member is
    // destroyed and before another test makes a canvas.
    void TearDown() override {
        DebugView::SetConfigSource(nullptr);
        FPSComponet::SetClock(nullptr);
    }
    // An earlier canvas is not destroyed here, so a test that calls this twice has both and must
    // search from the root it was given.
    Engine::GameObject* Canvas(bool debug) {
        GameConfig::Inst().DebugEnable = debug;
        Engine::GameObject* canvas = Engine::InstantiateTemplate(DebugTools::CanvasPath);
        rt.StepFrames(2);
        return canvas;
    }
    DebugView* View(Engine::GameObject* canvas) {
        return Child(canvas, "DebugPanel")->GetComponent<DebugView>();
    }

    // Declaration order matters: content is set up before the runtime and torn down after it.
    PanelTest::ScopedGameContent content;
    Engine::Runtime rt;
};

TEST_F(DebugPanelTest, TemplatesValidate) {
    for (const char* path :
         {DebugTools::CanvasPath, DebugView::ActionItemPath, "Prefab/UI/UIAnimTest", "Prefab/UI/TestUI"}) {
        SCOPED_TRACE(path);
        auto t = Engine::Assets::Load<Engine::Template>(path);
        ASSERT_NE(t, nullptr);
        // Each issue adds its own failure, so one run lists them together, whereas a template that
        // does not load ends the test and leaves the later paths unchecked.
        for (const auto& issue : Engine::ValidateTemplate(*t, Engine::Assets::Source()))
            ADD_FAILURE() << issue.node << ": " << issue.message;
    }
}

TEST_F(DebugPanelTest, ThreeQuickTapsOnTheSwitchShowTheBody) {
    struct Case {
        std::vector<double> taps;
        bool opens;
    };
    // The gap since the previous tap decides. In {0, 0.6, 0.9} the 0.6 s gap exceeds the 0.5 s
    // reset time, so counting restarts at 0.6 and reaches two. In {0, 0.2, 0.9, 1.0, 1.1} the 0.7
    // s gap restarts it at 0.9 and the tap at 1.1 is the third.
    const Case cases[] = {
        {{0, 0.3, 0.6}, true},           {{0, 0.6, 0.9}, false},
        {{0, 0.5, 1.0}, true}, // a gap of exactly the reset time still counts
        {{0, 0.2, 0.9, 1.0, 1.1}, true}, {{0, 0.1}, false},
        {{5, 5.1, 5.2}, true},
    };
    Engine::GameObject* canvas = Canvas(true);
    DebugView* view = View(canvas);
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.taps));
        // The cases share one view, so the body is closed and the count zeroed first; otherwise
        // taps left from one case could complete the next.
        view->ShowBody(false);
        view->tapCount = 0;
        for (double t : c.taps)
            view->OnSwitchTap(t);
        EXPECT_EQ(view->show, c.opens);
        EXPECT_EQ(Child(canvas, "DebugPanel/InputField1")->ActiveSelf(), c.opens);
        EXPECT_EQ(Child(canvas, "DebugPanel/Scroll View")->ActiveSelf(), c.opens);
    }
}

TEST_F(DebugPanelTest, ClicksCountInUnscaledTimeSoAPausedGameStillOpensIt) {
    Engine::GameObject* canvas = Canvas(true);
    // At scale zero just the unscaled time moves between clicks. The three come 0.1 s apart, well
    // inside the 0.5 s reset time.
    Engine::Time::SetTimeScale(0);
    auto* button = Child(canvas, "DebugPanel/SwitchBtn")->GetComponent<Engine::UI::Button>();
    for (int i = 0; i < 3; ++i) {
        button->OnClick().Invoke();
        rt.StepFrames(6); // 0.1 s
    }
    // The scale is global state, so it is put back before the checks.
    Engine::Time::SetTimeScale(1);
    EXPECT_TRUE(View(canvas)->show);
    Child(canvas, "DebugPanel/Scroll View/CloseButton")
        ->GetComponent<Engine::UI::Button>()
        ->OnClick()
        .Invoke();
    EXPECT_FALSE(View(canvas)->show);
    EXPECT_FALSE(Child(canvas, "DebugPanel/InputField2")->ActiveSelf());
    EXPECT_TRUE(Child(canvas, "DebugPanel/TextFPS")->ActiveSelf()) << "the counter stays";
}

TEST_F(DebugPanelTest, TheShowButtonTogglesThePanelInDebugRunsAndBothHideOtherwise) {
    Engine::GameObject* canvas = Canvas(true);
    Engine::GameObject* panel = Child(canvas, "DebugPanel");
    auto* show = Child(canvas, "openDebugButton")->GetComponent<Engine::UI::Button>();
    EXPECT_TRUE(panel->ActiveSelf());
    // The panel starts shown, so the first click hides it. The caption names what the next click
    // will do: "Debug" while hidden, "Hide" while shown.
    show->OnClick().Invoke();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(TextOf(canvas, "openDebugButton/Text"), "Debug");
    show->OnClick().Invoke();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(TextOf(canvas, "openDebugButton/Text"), "Hide");

    Engine::GameObject* release = Canvas(false);
    EXPECT_FALSE(Child(release, "DebugPanel")->ActiveSelf());
    EXPECT_FALSE(Child(release, "openDebugButton")->ActiveSelf());
}

TEST_F(DebugPanelTest, TheGameOffersNoActionButtons) {
    Engine::GameObject* canvas = Canvas(true);
    EXPECT_EQ(Child(canvas, "DebugPanel/Scroll View/Viewport/Content")->transform()->ChildCount(), 0);
}

TEST_F(DebugPanelTest, EachConfigurationMakesADebugButtonPassingBothInputTexts) {
    std::vector<std::string> clicks;
    // Set before Canvas, since the buttons are expected as soon as it returns. The title is
    // captured as a pointer to a string literal, which lives as long as the program.
    DebugView::SetConfigSource([&clicks] {
        std::vector<DebugCfg> cfgs;
        for (const char* title : {"Win", "Lose"})
            cfgs.push_back({title, [&clicks, title](const std::string& a, const std::string& b) {
                                clicks.push_back(std::string(title) + ":" + a + "|" + b);
                            }});
        return cfgs;
    });
    Engine::GameObject* canvas = Canvas(true);
    Engine::Transform* content = Child(canvas, "DebugPanel/Scroll View/Viewport/Content")->transform();
    ASSERT_EQ(content->ChildCount(), 2);
    // The texts are entered after the buttons exist, so the expected "Win:12|abc" also proves that
    // a click reads the fields at that moment.
    View(canvas)->InputText1->SetText("12");
    View(canvas)->InputText2->SetText("abc");
    for (int i = 0; i < 2; ++i) {
        Engine::GameObject* item = content->GetChild(i)->gameObject();
        EXPECT_EQ(item->Name(), DebugView::ActionItemName);
        item->GetComponent<Engine::UI::Button>()->OnClick().Invoke();
    }
    EXPECT_EQ(TextOf(content->GetChild(1)->gameObject(), "Text"), "Lose");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Win:12|abc", "Lose:12|abc"}));
}

TEST_F(DebugPanelTest, FramesPerSecondShowsTheRoundedRateEveryHalfSecondOfItsClock) {
    double now = 0;
    FPSComponet::SetClock([&now] { return now; });
    Engine::GameObject* canvas = Canvas(true);
    struct Step {
        int frames;
        double seconds;    // clock time per frame
        std::string shown; // empty: not checked (the frames before the first display)
    };
    // Binary-exact steps: 32 frames of 1/64 s reach half a second, 31 do not.
    const Step steps[] = {{1, 0.5, ""},        {31, 1.0 / 64, ""}, {1, 1.0 / 64, "64"},
                          {8, 1.0 / 16, "16"}, {4, 1.0 / 8, "8"},  {5, 0.0, "8"}};
    // After the opening 0.5 s step, 31 frames reach 31/64 s and the next completes the half
    // second: 32 frames / 0.5 s = 64. Eight frames of 1/16 s then give 16 and four of 1/8 s give
    // 8. Five frames with the clock standing still must leave "8" in place.
    for (const Step& s : steps) {
        for (int i = 0; i < s.frames; ++i) {
            now += s.seconds;
            rt.StepFrames(1);
        }
        if (!s.shown.empty()) EXPECT_EQ(TextOf(canvas, "DebugPanel/TextFPS"), s.shown);
    }
}

// The open panel drawn by the software renderer over the panel manager's screen, with the counter's
// clock frozen so that it shows what its template says.
TEST_F(DebugPanelTest, TheOpenPanelMatchesItsPicture) {
    FPSComponet::SetClock([] { return 0.0; });
    PanelTest::MakeUIManager(rt);
    Engine::GameObject* canvas = Canvas(true);
    for (double t : {0.0, 0.1, 0.2})
        View(canvas)->OnSwitchTap(t);
    rt.StepFrames(3);
    // A body that failed to open is reported here as a wrong state, before any picture is
    // compared.
    ASSERT_TRUE(View(canvas)->show);
    PanelTest::ExpectGolden("debug", "debug_panel_open");
}

} // namespace
