#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/LaunchOptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/debug/AutoPlay.h"
#include "src/tutorial/UITutorialSimplePanel.h"
#include "support/PanelTestSupport.h"

namespace {

struct ParseCase {
    std::vector<const char*> args;
    bool parsed;
    int levels;
    bool buyMoves;
    int quitAfterTaps;
};

TEST(AutoPlayOptions, ReadsTheLevelsThePurchaseAndTheQuitAndRefusesBadCounts) {
    const std::vector<ParseCase> cases{
        {{}, false, 0, false, -1},
        {{"--autoplay", "2"}, true, 2, false, -1},
        {{"--autoplay", "1", "--autoplay-buy-moves"}, true, 1, true, -1},
        {{"--autoplay", "1", "--autoplay-quit", "0"}, true, 1, false, 0},
        {{"--autoplay", "3", "--autoplay-quit", "-2"}, true, 3, false, -1},
        {{"--autoplay", "1", "--autoplay-quit", "x"}, true, 1, false, -1},
        {{"--autoplay", "0"}, false, 0, false, -1},
        {{"--autoplay", "2x"}, false, 0, false, -1},
        {{"--autoplay"}, false, 0, false, -1},
    };
    for (const ParseCase& c : cases) {
        std::vector<const char*> argv{"lantervale"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const Engine::LaunchOptions launch = Engine::LaunchOptions::Parse(static_cast<int>(argv.size()), argv.data());
        const auto options = AutoPlay::Parse(launch);
        std::string shown;
        for (const char* a : c.args)
            shown += std::string(a) + " ";
        SCOPED_TRACE(shown);
        ASSERT_EQ(options.has_value(), c.parsed);
        if (!options) continue;
        EXPECT_EQ(options->levels, c.levels);
        EXPECT_EQ(options->buyMoves, c.buyMoves);
        EXPECT_EQ(options->quitAfterTaps, c.quitAfterTaps);
    }
}

// Panels built by hand on the panel manager's canvas, pressed by the driver through the event system;
// every button records its clicks.
class AutoPlayPresses : public ::testing::Test {
protected:
    void SetUp() override {
        ui = PanelTest::MakeUIManager(rt);
        driver = Engine::GameObject::Create("AutoPlay")->AddComponent<AutoPlay>();
        driver->options.levels = 5;
    }
    Engine::GameObject* Panel(const char* name) {
        Engine::GameObject* panel = Engine::UI::CreateUIObject(name, ui->GetCommonLayer()->gameObject());
        auto* rect = panel->GetComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta({900, 500});
        return panel;
    }
    // A 200 x 80 button at `x` below `parent`, with a path of one or more names.
    Engine::UI::Button* Button(Engine::GameObject* parent, const std::string& path, float x) {
        Engine::GameObject* at = parent;
        size_t from = 0;
        while (true) {
            const size_t slash = path.find('/', from);
            const std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
            Engine::GameObject* next = at->FindChild(name);
            if (!next) next = Engine::UI::CreateUIObject(name, at);
            at = next;
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        auto* rect = at->GetComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta({200, 80});
        rect->SetAnchoredPosition({x, 0});
        at->AddComponent<Engine::UI::Image>();
        auto* button = at->AddComponent<Engine::UI::Button>();
        button->OnClick().AddListener([this, path] { clicks.push_back(path); });
        return button;
    }
    // What the driver pressed, by the last names of each path.
    std::vector<std::string> Pressed(int frames) {
        rt.StepFrames(frames);
        return clicks;
    }
    // The first button pressed within `frames` (empty when none).
    std::string FirstPressed(int frames) {
        for (int i = 0; i < frames && clicks.empty(); ++i)
            rt.StepFrames(1);
        return clicks.empty() ? std::string() : clicks.front();
    }

    Engine::Runtime rt;
    PanelTest::ScopedGameContent content;
    UIManager* ui = nullptr;
    AutoPlay* driver = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(AutoPlayPresses, TheFailPanelsOfferIsBoughtOnceWhenAskedThenDeclined) {
    struct Case {
        bool buy;
        std::string first;
        long purchases;
    };
    for (const Case& c : {Case{true, "bg/PlayButton", 1}, Case{false, "bg/CloseButton", 0}}) {
        SCOPED_TRACE(c.buy ? "buying" : "declining");
        clicks.clear();
        driver->options.buyMoves = c.buy;
        Engine::GameObject* panel = Panel("GameFailPanel");
        Button(panel, "bg/PlayButton", -200);
        Button(panel, "bg/CloseButton", 200);
        // The panel stays open (as the first close does while a win streak is held), so the driver keeps
        // answering it: one purchase at most, then the close.
        const std::vector<std::string> pressed = Pressed(300);
        ASSERT_GE(pressed.size(), 3u);
        EXPECT_EQ(pressed.front(), c.first);
        EXPECT_EQ(std::count(pressed.begin(), pressed.end(), "bg/PlayButton"), c.purchases);
        EXPECT_EQ(pressed.back(), "bg/CloseButton");
        Engine::Object::DestroyImmediate(panel);
        rt.StepFrames(2);
    }
}

TEST_F(AutoPlayPresses, ACoveredOrLockedButtonWaitsUntilAPlayerCouldPressIt) {
    Engine::GameObject* panel = Panel("GameWinPanel");
    Engine::UI::Button* close = Button(panel, "root/CloseButton", 0);
    close->SetInteractable(false);
    EXPECT_TRUE(Pressed(60).empty());
    close->SetInteractable(true);
    // A panel drawn over it takes the tap from a player too.
    Engine::GameObject* cover = Engine::UI::CreateUIObject("Cover", ui->GetCommonLayer()->gameObject());
    cover->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({1280, 720});
    cover->AddComponent<Engine::UI::Image>();
    EXPECT_TRUE(Pressed(60).empty());
    cover->SetActive(false);
    const std::vector<std::string> pressed = Pressed(30);
    ASSERT_FALSE(pressed.empty());
    EXPECT_EQ(pressed.front(), "root/CloseButton");
    // Logged by its full scene path.
    ASSERT_FALSE(driver->presses.empty());
    const std::string tail = "/Canvas/Common/GameWinPanel/root/CloseButton";
    EXPECT_EQ(driver->presses[0].rfind(tail), driver->presses[0].size() - tail.size()) << driver->presses[0];
}

// What the home screen hands out on the way back from a level stands over the start button and is
// answered first: otherwise a run past the grand task's unlock level waited on it until it gave up.
TEST_F(AutoPlayPresses, TheHomeScreensRewardPanelsAreAnsweredBeforeTheNextLevelStarts) {
    struct Case {
        const char* panel;
        const char* button;
    };
    const Case cases[] = {
        {"UIGrandRewardPanel", "Mask"},
        {"UINewPropPanel", "root/GainButton"},
        {"UIChapterUnlock", "UnlockButton"},
        {"UIGrandTaskStartPanel", "root/CloseButton"},
    };
    Engine::GameObject* lobby = Panel("UILobby");
    Button(lobby, "StartButton/root", -400);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        clicks.clear();
        Engine::GameObject* panel = Panel(c.panel);
        Button(panel, c.button, 200);
        EXPECT_EQ(FirstPressed(120), c.button);
        Engine::Object::DestroyImmediate(panel);
        rt.StepFrames(30);
    }
}

TEST_F(AutoPlayPresses, ATutorialOverlayIsClosedByItsDarkPartWhereItShowsOnTheScreen) {
    Engine::GameObject* lobby = Panel("UILobby");
    Button(lobby, "StartButton/root", 0);
    // The overlay's dark band over the top of the screen, its centre far above the screen's edge.
    Engine::GameObject* overlay = Panel("UITutorialSimplePanel");
    overlay->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({1280, 720});
    Engine::UI::Button* top = Button(overlay, "mask", 0);
    top->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({3000, 1400});
    top->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({0, 900});
    EXPECT_EQ(FirstPressed(60), "mask");
}

// A simple overlay with a hole over a character is answered as a player would: a tap through the hole
// reaches the character (whose press closes the overlay); a hole over nothing is tapped once, then
// the dark mask closes the overlay.
TEST_F(AutoPlayPresses, ATutorialOverlayIsAnsweredThroughItsHoleLikeAPlayer) {
    struct Case {
        std::string name;
        bool holeOverTheCharacter;
    };
    for (const Case& c : {Case{"hole over the character", true}, Case{"hole over nothing", false}}) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        Engine::GameObject* lobby = Panel("UILobby");
        Engine::UI::Button* baba = Button(lobby, "npc/baba", 250);
        auto* overlay = dynamic_cast<UITutorialSimplePanel*>(ui->ShowUI(UITutorialSimplePanel::Path));
        ASSERT_NE(overlay, nullptr);
        Engine::Handle<BaseUI> shown(overlay);
        baba->OnClick().AddListener([shown] {
            if (BaseUI* p = shown.Get()) p->Close(false);
        });
        auto* rect = baba->GetComponent<Engine::UI::RectTransform>();
        const Engine::Vector3 empty = overlay->_holeCanvasGroup->CanvasPlane()->TransformPoint({-300, 150, 0});
        // Set as the opener sets it, before the overlay has come in.
        overlay->ShowRect(c.holeOverTheCharacter ? rect->Position() : empty, 200, 80, true);
        rt.StepFrames(240);
        if (c.holeOverTheCharacter) {
            ASSERT_FALSE(clicks.empty());
            EXPECT_EQ(clicks.front(), "npc/baba");
        } else {
            EXPECT_TRUE(clicks.empty());
        }
        EXPECT_EQ(ui->GetUI(UITutorialSimplePanel::Path), nullptr) << "the overlay is closed";
        ASSERT_FALSE(driver->presses.empty());
        EXPECT_NE(driver->presses.front().find("UITutorialSimplePanel/hole"), std::string::npos) << driver->presses.front();
        driver->presses.clear();
        Engine::Object::DestroyImmediate(lobby);
        rt.StepFrames(2);
    }
}

TEST_F(AutoPlayPresses, TheStartPanelIsPlayedInItsStartFormAndClosedInItsRetryForm) {
    struct Case {
        bool declinedFirst;
        std::string click;
    };
    for (const Case& c : {Case{false, "root/bg/PlayButton0"}, Case{true, "root/bg/CloseButton"}}) {
        SCOPED_TRACE(c.click);
        clicks.clear();
        if (c.declinedFirst) {
            // A lost level whose extra moves are declined goes on to the start panel in its retry form,
            // which may open while the fail panel is still closing.
            Engine::GameObject* fail = Panel("GameFailPanel");
            Button(fail, "bg/CloseButton", 0);
            ASSERT_EQ(FirstPressed(60), "bg/CloseButton");
            Engine::Object::DestroyImmediate(fail);
        }
        clicks.clear();
        Engine::GameObject* start = Panel("GameStartPanel");
        Button(start, "root/bg/PlayButton0", -200);
        Button(start, "root/bg/CloseButton", 200);
        EXPECT_EQ(FirstPressed(60), c.click);
        Engine::Object::DestroyImmediate(start);
        rt.StepFrames(2);
    }
}

} // namespace
