/*
 * Runs the update check as a coroutine against replies given as JSON text, then looks at which
 * panels open, what they say and when the coroutine ends. The tests of the check call Reply before
 * Start, and Settle before looking at the notice. The fixture puts a bundle config and an update
 * query into process-wide state and takes both out again in TearDown. The last test leaves the
 * check aside and opens the download tip directly by its path.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "src/assets/AssetBundleConfig.h"
#include "src/assets/AssetBundleManager.h"
#include "src/lobby/AppUpdate.h"
#include "src/lobby/UIAnnouncement.h"
#include "src/lobby/UICommonTipWithTitle.h"
#include "src/ui/UIModuleEnum.h"

namespace {

using Framework::Asset::AssetBundleManager;

// The update check with the server's reply given by the test.
class AppUpdateTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // The flag is set before the move, because the pointer is empty once the config has been
        // handed over.
        auto config = std::make_unique<AssetBundleConfig>();
        config->UseAssetBundle = true;
        AssetBundleConfig::internal_SetInstance(std::move(config));
    }
    void TearDown() override {
        // An empty query replaces the one set by Reply, so the next test cannot receive this
        // test's answer.
        AssetBundleManager::SetUpdateQuery({});
        AssetBundleConfig::internal_SetInstance(nullptr);
        PanelFixture::TearDown();
    }
    void Reply(std::string text) {
        // The answer comes at once, inside the query call, and the last callback is left unused.
        // The text is captured by copy because the query outlives this call.
        AssetBundleManager::SetUpdateQuery([text](const std::string&, auto onReply, auto) { onReply(text); });
    }
    Engine::Coroutine Start() { return AssetBundleManager::Inst()->StartCoroutine(AppUpdate::Update()); }
    UIAnnouncement* Notice() {
        // Null when nothing is open under that id or the panel is of another type, so tests assert
        // on it before pressing.
        return dynamic_cast<UIAnnouncement*>(ui->GetUI(UIModuleEnum::UIAnnouncement));
    }
};

TEST_F(AppUpdateTest, AForcedUpdateOffersOnlyItsHttpsAddressAndWaitsWhileTheNoticeStays) {
    struct Case {
        const char* appUrl;
        const char* label;
    };
    for (const Case& c :
         {Case{"https://lantervale.example/get", "UPDATE"}, Case{"http://lantervale.example/get", "I KNOW"},
          Case{"file:///home/player/run.sh", "I KNOW"}}) {
        SCOPED_TRACE(c.appUrl);
        // The address is pasted into the JSON unescaped, so a case's address must not contain a
        // quote or a backslash.
        Reply(std::string(R"({"appUpdateType":1,"appUrl":")") + c.appUrl +
              R"(","appNotice":{"noticeTitle":"t","noticeContent":"A new version is out."}})");
        Engine::Coroutine routine = Start();
        Settle();
        UIAnnouncement* notice = Notice();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(PanelTest::TextAt(notice, "root/ButtonComplete/Label"), c.label);
        EXPECT_FALSE(PanelTest::Shown(notice, "root/Btnclose")) << "a forced update cannot be put off";
        EXPECT_TRUE(routine.IsRunning());
        ASSERT_TRUE(PanelTest::Press(notice, "root/ButtonComplete"));
        Settle();
        // The label decides the rest: "UPDATE" must record exactly one OpenUrl entry with the
        // case's address, while "I KNOW" records nothing and its press already ends the coroutine.
        const bool opens = std::string(c.label) == "UPDATE";
        EXPECT_EQ(Take(), opens ? std::vector<std::string>{std::string("OpenUrl:") + c.appUrl}
                                : std::vector<std::string>{});
        EXPECT_EQ(routine.IsRunning(), opens) << "an offered update keeps the notice up";
        // The offered update ends only when the notice is closed. Closing it here also lets the
        // next case start without a notice.
        if (opens) {
            ui->CloseUI(UIModuleEnum::UIAnnouncement, nullptr, true);
            Settle();
            EXPECT_FALSE(routine.IsRunning());
        }
    }
}

TEST_F(AppUpdateTest, ClosingAnOptionalAppUpdateEndsTheCheckWithoutTheAssetUpdate) {
    // Both updates are offered in one reply, so going on to the asset part after the close would
    // be a real possibility; the loading panel must not be open.
    Reply(
        R"({"appUpdateType":2,"appUrl":"https://lantervale.example/get","assetUpdateType":1,"assetUrl":"http://127.0.0.1:1",)"
        R"("appNotice":{"noticeContent":"Optional"}})");
    Engine::Coroutine routine = Start();
    Settle();
    ASSERT_NE(Notice(), nullptr);
    ASSERT_TRUE(PanelTest::Press(Notice(), "root/Btnclose"));
    Settle();
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FALSE(Open(UIModuleEnum::UIGameLoading));
}

TEST_F(AppUpdateTest, AFailedAssetUpdateClosesTheLoadingPanelAndStillShowsTheNotice) {
    Reply(
        R"({"assetUpdateType":1,"assetUrl":"http://127.0.0.1:1","assetNotice":{"noticeContent":"New levels."}})");
    Engine::Coroutine routine = Start();
    Settle();
    EXPECT_FALSE(Open(UIModuleEnum::UIGameLoading));
    ASSERT_NE(Notice(), nullptr);
    EXPECT_EQ(PanelTest::TextAt(Notice(), "root/Scroll View/Viewport/Content/Text"), "New levels.");
    EXPECT_EQ(PanelTest::TextAt(Notice(), "root/ButtonComplete/Label"), "I KNOW");
    ASSERT_TRUE(PanelTest::Press(Notice(), "root/ButtonComplete"));
    Settle();
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(AppUpdateTest, AReplyWithoutAnUpdateShowsNothing) {
    Reply(R"({"appUpdateType":0,"assetUpdateType":0})");
    Engine::Coroutine routine = Start();
    Settle();
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(Notice(), nullptr);
}

// The tip the bundle downloads open lives at the path they open it by.
TEST_F(AppUpdateTest, TheDownloadTipOpensByItsPathShowsItsTextsAndRunsItsActionOnPress) {
    int pressed = 0;
    // The action holds the counter by reference, so the count tells how often the press really ran
    // it.
    std::function<void()> action = [&] { ++pressed; };
    auto* tip = Show<UICommonTipWithTitle>(
        AssetBundleManager::TipPanelPath,
        UIArgs{std::string("Net_Problem_Tips.."), std::string("Button_ok"), action});
    ASSERT_NE(tip, nullptr);
    Settle();
    EXPECT_EQ(PanelTest::TextAt(tip, "root/DescText"),
              "The download did not get through. Check your connection and try again.");
    EXPECT_EQ(PanelTest::TextAt(tip, "root/Button/Label"), "OK");
    ASSERT_TRUE(PanelTest::Press(tip, "root/Button"));
    Settle();
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(Open(AssetBundleManager::TipPanelPath));

    // This opening passes no action, so the button must also be pressable without one.
    auto* space = Show<UICommonTipWithTitle>(
        AssetBundleManager::TipPanelPath,
        UIArgs{std::string("Available space is not enough,please retry after release"), std::string("ok")});
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(PanelTest::TextAt(space, "root/DescText"),
              "Available space is not enough,please retry after release")
        << "a text that is not a language id is shown as it is";
    ASSERT_TRUE(PanelTest::Press(space, "root/Button"));
}

} // namespace
