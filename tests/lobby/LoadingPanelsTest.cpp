/*
 * Opens the announcement, download and scene-change panels through the shared panel fixture and
 * checks what the player sees and what a press does. Arguments go in when a panel is shown, frames
 * or seconds are stepped, and then texts, visibility and the fixture's journal of outside calls
 * are read. The scene-change tests also follow the curtain's alpha, whose fades are coroutines
 * that return before their tweens are over.
 */
#include <gtest/gtest.h>

#include <limits>

#include "PanelFixture.h"
#include "src/lobby/UIAnnouncement.h"
#include "src/lobby/UIGameLoading.h"
#include "src/lobby/UISceneLoading.h"
#include "src/ui/UIModuleEnum.h"

namespace {

using Journal = std::vector<std::string>;

class AnnouncementPanel : public PanelFixture {};

TEST_F(AnnouncementPanel, ANoticeWithoutAnAddressIsAcknowledgedAndCloses) {
    auto* panel =
        Show<UIAnnouncement>(UIModuleEnum::UIAnnouncement,
                             UIArgs{std::string("title"), std::string("Fixes"), std::string(""), false});
    Settle();
    EXPECT_EQ(PanelTest::TextAt(panel, "root/Scroll View/Viewport/Content/Text"), "Fixes");
    EXPECT_EQ(PanelTest::TextAt(panel, "root/ButtonComplete/Label"), "I KNOW");
    EXPECT_FALSE(PanelTest::Shown(panel, "root/Btnclose"));
    EXPECT_FALSE(panel->isClosed);
    ASSERT_TRUE(PanelTest::Press(panel, "root/ButtonComplete"));
    // The panel marks itself closed within the press; the manager is asked only after settling.
    EXPECT_TRUE(panel->isClosed);
    Settle();
    EXPECT_FALSE(Open(UIModuleEnum::UIAnnouncement));
    EXPECT_TRUE(Take().empty());
}

TEST_F(AnnouncementPanel, ANoticeWithAnAddressOpensItAndStays) {
    const std::string url = "https://lantervale.example/download";
    auto* panel = Show<UIAnnouncement>(UIModuleEnum::UIAnnouncement,
                                       UIArgs{std::string(""), std::string("New"), url, true});
    Settle();
    EXPECT_EQ(PanelTest::TextAt(panel, "root/ButtonComplete/Label"), "UPDATE");
    EXPECT_TRUE(PanelTest::Shown(panel, "root/Btnclose"));
    ASSERT_TRUE(PanelTest::Press(panel, "root/ButtonComplete"));
    // The address goes out unchanged and is the only entry in the journal; the notice stays open
    // until its close button is pressed.
    EXPECT_EQ(Take(), (Journal{"OpenUrl:" + url}));
    Settle();
    EXPECT_TRUE(Open(UIModuleEnum::UIAnnouncement));
    EXPECT_FALSE(panel->isClosed);
    ASSERT_TRUE(PanelTest::Press(panel, "root/Btnclose"));
    EXPECT_TRUE(panel->isClosed);
}

// Integers stand where title and text are expected, and the last two arguments are absent. The
// panel must still open, with an empty text and address.
TEST_F(AnnouncementPanel, ArgumentsOfTheWrongTypeReadAsNothing) {
    auto* panel = Show<UIAnnouncement>(UIModuleEnum::UIAnnouncement, UIArgs{42, 7});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(PanelTest::TextAt(panel, "root/Scroll View/Viewport/Content/Text"), "");
    EXPECT_EQ(panel->Url(), "");
}

class GameLoadingPanel : public PanelFixture {};

TEST_F(GameLoadingPanel, StartsHalfFilledAndFollowsTheDownload) {
    auto* panel = Show<UIGameLoading>(UIModuleEnum::UIGameLoading);
    Settle();
    // Half is the fill before any progress info is attached.
    EXPECT_FLOAT_EQ(panel->progress->FillAmount(), 0.5f);
    auto info = std::make_shared<ProgressInfo>();
    info->totalCount = 4;
    info->start = true;
    info->curIndex(0);
    info->curProgress = 0.37f;
    panel->progressInfo = info;
    rt.StepFrames(1);
    // The expected value comes from the info itself, so this ties the bar to progress() and not to
    // a particular formula. The label cuts the percentage off instead of rounding: a progress of
    // 0.379 would read 37%.
    EXPECT_FLOAT_EQ(panel->progress->FillAmount(), info->progress());
    EXPECT_EQ(PanelTest::TextAt(panel, "root/Text"),
              std::to_string(static_cast<int>(info->progress() * 100)) + "%");
}

class SceneLoadingPanel : public PanelFixture {
protected:
    UISceneLoading* OpenCurtain() {
        auto* panel = Show<UISceneLoading>(UIModuleEnum::UISceneLoading);
        rt.StepFrames(1);
        return panel;
    }
};

// One panel goes through all rows, so the pictures must also switch back from still to moving. The
// destination is the same in each row; only the scene being left decides.
TEST_F(SceneLoadingPanel, LeavingTheStartUpScenesShowsTheStillPicture) {
    UISceneLoading* panel = OpenCurtain();
    struct Case {
        const char* from;
        bool still;
    };
    for (const Case& c :
         {Case{"InitScene", true}, Case{"StartScene", true}, Case{"HomeScene", false}, Case{"Game", false}}) {
        panel->SetSceneChangeSequence(c.from, "HomeScene");
        EXPECT_EQ(PanelTest::Shown(panel, "root/static"), c.still) << c.from;
        EXPECT_EQ(PanelTest::Shown(panel, "root/dynamic"), !c.still) << c.from;
    }
}

// FadeOut takes the curtain from alpha 1 to 0, FadeIn back to 1. The first coroutine returns
// between 1.0 and 1.12 s while its tween runs on, and the tween is over by 1.27 s. Code that
// awaits a fade must therefore ask IsFading before it relies on the final alpha.
TEST_F(SceneLoadingPanel, FadesEndBeforeTheirTweensAndTheCurtainSaysSo) {
    UISceneLoading* panel = OpenCurtain();
    panel->SetSceneChangeSequence("HomeScene", "Game");
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);
    bool outDone = false;
    // Panel and flag are parameters, not captures: a coroutine keeps its parameters in its own
    // frame, while captures would stay in the lambda object.
    auto runner = [](UISceneLoading* p, bool* done) -> Engine::Routine {
        co_await p->FadeOut();
        *done = true;
    };
    panel->StartCoroutine(runner(panel, &outDone));
    Seconds(1.0);
    EXPECT_FALSE(outDone);
    EXPECT_TRUE(panel->IsFading());
    Seconds(0.12);
    EXPECT_TRUE(outDone);
    EXPECT_TRUE(panel->IsFading()); // the last tenth of the fade still runs
    Seconds(0.15);
    EXPECT_FALSE(panel->IsFading());
    EXPECT_NEAR(panel->Alpha(), 0.0f, 1e-4);

    bool inDone = false;
    auto fadeIn = [](UISceneLoading* p, bool* done) -> Engine::Routine {
        co_await p->FadeIn();
        *done = true;
    };
    panel->StartCoroutine(fadeIn(panel, &inDone));
    Seconds(0.42);
    EXPECT_TRUE(inDone);
    EXPECT_TRUE(panel->IsFading());
    Seconds(0.12);
    EXPECT_NEAR(panel->Alpha(), 1.0f, 1e-4);
}

// At the final check 0.9 s have passed since FadeOut began, less than it needs on its own. Had it
// not been stopped, it would still be fading and pulling the alpha toward 0.
TEST_F(SceneLoadingPanel, ANewFadeStopsTheRunningOne) {
    UISceneLoading* panel = OpenCurtain();
    panel->StartCoroutine(panel->FadeOut());
    Seconds(0.3);
    panel->StartCoroutine(panel->FadeIn());
    Seconds(0.6);
    EXPECT_NEAR(panel->Alpha(), 1.0f, 1e-4);
    EXPECT_FALSE(panel->IsFading());
}

} // namespace
