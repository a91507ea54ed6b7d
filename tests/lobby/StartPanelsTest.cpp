/*
 * Presses the buttons of the agreement, login and story panels and checks which outside actions
 * they ask for. The fixture writes those actions down as text, and Take() returns the entries
 * since the last call and empties the list, so each comparison covers just the steps before it.
 * Starting a sign-in leaves its completion in signedIn, which a test calls to play the successful
 * answer. The delayed steps are checked by advancing the clock to just before and just after they
 * are due.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/core/Transform.h"
#include "src/app/GameConfig.h"
#include "src/lobby/UILogin.h"
#include "src/lobby/story/UIPreStory.h"
#include "src/lobby/UIUserAgreementPanel.h"
#include "src/net/LoginManager.h"
#include "src/ui/UIModuleEnum.h"

namespace {

using Journal = std::vector<std::string>;

class AgreementPanel : public PanelFixture {};

TEST_F(AgreementPanel, AgreeingRecordsTheConsentOnceAndCloses) {
    auto* panel = Show<UIUserAgreementPanel>(UIModuleEnum::UIUserAgreementPanel);
    Settle();
    // Both presses must report true, so the single journal entry below comes from the panel
    // ignoring the second one.
    ASSERT_TRUE(PanelTest::Press(panel, "root/YesButton"));
    ASSERT_TRUE(PanelTest::Press(panel, "root/YesButton")); // a second press during the exit
    EXPECT_EQ(Take(), (Journal{"UserAgreePrivacy"}));
    Settle();
    EXPECT_FALSE(Open(UIModuleEnum::UIUserAgreementPanel));
}

TEST_F(AgreementPanel, DecliningQuitsAndViewingOpensTheAgreementPage) {
    auto* panel = Show<UIUserAgreementPanel>(UIModuleEnum::UIUserAgreementPanel);
    Settle();
    ASSERT_TRUE(PanelTest::Press(panel, "root/ViewButton"));
    ASSERT_TRUE(PanelTest::Press(panel, "root/NoButton"));
    // The journal is compared whole and in order, so an extra or repeated action fails too. The
    // quit is only written down here, which is why the panel can still be looked at afterwards.
    EXPECT_EQ(Take(), (Journal{"OpenUrl:" + StartupPanelHooks::Get().PrivacyUrl, "ApplicationQuit"}));
    EXPECT_TRUE(Open(UIModuleEnum::UIUserAgreementPanel));
}

class LoginPanel : public PanelFixture {};

TEST_F(LoginPanel, OffersTheStoreAccountOnAndroidAndTheGuestElsewhere) {
    struct Case {
        PanelPlatform::Kind platform;
        bool login, play;
    };
    for (const Case& c :
         {Case{PanelPlatform::Kind::Other, false, true}, Case{PanelPlatform::Kind::Android, true, false}}) {
        // Set before Show, because the buttons are checked as soon as the panel opens, with no
        // frames run in between.
        PanelPlatform::Override(c.platform);
        auto* panel = Show<UILogin>(UIModuleEnum::UILogin);
        EXPECT_EQ(PanelTest::Shown(panel, "root/LoginButton"), c.login);
        EXPECT_EQ(PanelTest::Shown(panel, "root/PlayButton"), c.play);
        // Closed so that the next round opens the panel anew under the other platform.
        ui->CloseUI(panel, nullptr, true);
        Settle();
    }
}

TEST_F(LoginPanel, SigningInWaitsHalfASecondThenLoadsHomeAndClosesAMomentLater) {
    auto* panel = Show<UILogin>(UIModuleEnum::UILogin);
    Settle();
    ASSERT_TRUE(PanelTest::Press(panel, "root/PlayButton"));
    ASSERT_TRUE(PanelTest::Press(panel, "root/PlayButton")); // one sign-in at a time
    EXPECT_EQ(Take(), (Journal{"StartGuestLogin"}));
    // The sign-in request has to hand over its completion before the test can call it.
    ASSERT_TRUE(signedIn);
    signedIn();
    signedIn(); // a sign-in reporting twice enters once
    // 0.45 s is short of the half second, so nothing may be loaded yet; 0.1 s more makes 0.55 s
    // and the load must be there, once, although the sign-in reported twice.
    Seconds(0.45);
    EXPECT_TRUE(Take().empty());
    Seconds(0.1);
    EXPECT_EQ(Take(), (Journal{"LoadScene:HomeScene"}));
    EXPECT_TRUE(LoginManager::Inst()->InitStepCostTime().ContainsKey("HomeScene load"));
    // The panel still covers the screen when the load starts and is gone only after the further
    // 0.1 s and the settling.
    EXPECT_TRUE(Open(UIModuleEnum::UILogin));
    Seconds(0.1);
    Settle();
    EXPECT_FALSE(Open(UIModuleEnum::UILogin));
}

TEST_F(LoginPanel, TheStoreAccountButtonSignsInWithTheStoreAccount) {
    PanelPlatform::Override(PanelPlatform::Kind::Android);
    auto* panel = Show<UILogin>(UIModuleEnum::UILogin);
    Settle();
    ASSERT_TRUE(PanelTest::Press(panel, "root/LoginButton"));
    EXPECT_EQ(Take(), (Journal{"StartLoginTapTap"}));
}

class PreStoryPanel : public PanelFixture {
protected:
    UIPreStory* OpenPanel() {
        auto* panel = Show<UIPreStory>(UIModuleEnum::UIPreStory);
        Settle();
        return panel;
    }
    // The pointer serves only to tell one picture from another; it owns nothing.
    const Engine::Sprite* Page(UIPreStory* p) const { return p->content->Sprite().get(); }
};

TEST_F(PreStoryPanel, ThreeTurnsReachTheLastPageWhichOffersTheSignIn) {
    UIPreStory* panel = OpenPanel();
    ASSERT_EQ(panel->PageCount(), 4);
    EXPECT_TRUE(PanelTest::Shown(panel, "btnSkip"));
    EXPECT_FALSE(PanelTest::Shown(panel, "start/btnTapGuest"));
    EXPECT_FALSE(PanelTest::Shown(panel, "mask"));
    // The first page is recorded before any turn, so three turns give four entries, at index 0 to
    // 3.
    std::vector<const Engine::Sprite*> pages{Page(panel)};
    std::vector<std::string> captions{PanelTest::TextAt(panel, "Caption/Text")};
    for (int turn = 1; turn <= 3; ++turn) {
        // Completion must not be reported early: the journal has to be empty before each turn, and
        // only the third adds "CompletePreStory".
        EXPECT_TRUE(Take().empty()) << "before turn " << turn;
        ASSERT_TRUE(PanelTest::Press(panel, "btnSkip"));
        pages.push_back(Page(panel));
        captions.push_back(PanelTest::TextAt(panel, "Caption/Text"));
        EXPECT_EQ(panel->index, turn);
    }
    EXPECT_EQ(Take(), (Journal{"CompletePreStory"}));
    EXPECT_FALSE(PanelTest::Shown(panel, "btnSkip"));
    EXPECT_TRUE(PanelTest::Shown(panel, "start/btnTapGuest"));
    EXPECT_TRUE(PanelTest::Shown(panel, "start/btnTaptap"));
    EXPECT_FALSE(PanelTest::Shown(panel, "start/btnNow"));
    // Only neighbours are compared, 1 with 0, 2 with 1 and 3 with 2, so every turn must change
    // both picture and caption.
    for (size_t i = 1; i < pages.size(); ++i) {
        EXPECT_NE(pages[i], pages[i - 1]) << "page " << i;
        EXPECT_NE(captions[i], captions[i - 1]) << "caption " << i;
    }
    // A press that still arrives on the last page turns nothing.
    panel->NextPage();
    // btnSkip is hidden by now, hence the direct call. The index stays at PageCount() - 1 = 3, and
    // completion is not reported again.
    EXPECT_EQ(panel->index, 3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(PreStoryPanel, OnAnAppleDeviceOnlyPlayNowIsOfferedAndItSignsInAsGuest) {
    PanelPlatform::Override(PanelPlatform::Kind::IPhone);
    UIPreStory* panel = OpenPanel();
    for (int i = 0; i < 3; ++i)
        PanelTest::Press(panel, "btnSkip");
    EXPECT_FALSE(PanelTest::Shown(panel, "start/btnTapGuest"));
    EXPECT_FALSE(PanelTest::Shown(panel, "start/btnTaptap"));
    EXPECT_TRUE(PanelTest::Shown(panel, "start/btnNow"));
    // Drops the "CompletePreStory" entry left by the three turns, so that only the sign-in is
    // compared below.
    Take();
    ASSERT_TRUE(PanelTest::Press(panel, "start/btnNow"));
    EXPECT_EQ(Take(), (Journal{"StartGuestLogin"}));
}

TEST_F(PreStoryPanel, OnATabletThePageIsShownAtItsOwnSizeScaledDown) {
    GameConfig::SetScreenSizeSource([] { return Engine::Vector2{1024, 768}; });
    UIPreStory* panel = OpenPanel();
    // The size source is shared by everything that uses GameConfig, so it is taken back as soon as
    // the panel is open. The scale read next was set during opening.
    GameConfig::SetScreenSizeSource(nullptr);
    const Engine::Vector3 scale = panel->content->gameObject()->GetTransform()->LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 0.7f);
    EXPECT_FLOAT_EQ(scale.y, 0.7f);
    EXPECT_EQ(panel->content->Sprite(), panel->ipad_sprites.front());
}

TEST_F(PreStoryPanel, SigningInFadesOutThenLoadsHome) {
    UIPreStory* panel = OpenPanel();
    for (int i = 0; i < 3; ++i)
        PanelTest::Press(panel, "btnSkip");
    Take();
    ASSERT_TRUE(PanelTest::Press(panel, "start/btnTapGuest"));
    EXPECT_EQ(Take(), (Journal{"StartGuestLogin"}));
    signedIn();
    EXPECT_TRUE(PanelTest::Shown(panel, "mask"));
    // At 0.5 s the mask is almost opaque but nothing is loaded; at 0.65 s the load has been asked
    // for. The scene change is thus hidden behind the mask.
    Seconds(0.5);
    EXPECT_GT(panel->mask->Color().a, 0.95f);
    EXPECT_TRUE(Take().empty());
    Seconds(0.15);
    EXPECT_EQ(Take(), (Journal{"LoadScene:HomeScene"}));
    Seconds(0.2);
    Settle();
    EXPECT_FALSE(Open(UIModuleEnum::UIPreStory));
}

} // namespace
