#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "src/lobby/UIDataErrorPanel.h"
#include "src/lobby/UINetworkErrorPanel.h"
#include "src/lobby/story/UIStoryPanel.h"
#include "src/net/RegisterLogic.h"
#include "src/net/RpcSender.h"
#include "src/ui/UIModuleEnum.h"

namespace {

using Journal = std::vector<std::string>;

// The error panels over a preference store that holds a registration and a login session.
class ErrorPanels : public PanelFixture {
protected:
    void SetUp() override {
        previous = Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
        PanelFixture::SetUp();
        Engine::PlayerPrefs::SetString(RegisterLogic::StorageKey, R"({"userId":77,"sessionKey":"obj-1"})");
        RpcSender::Inst()->uk = "session-1";
        RpcSender::Inst()->SaveLoginSession();
    }
    void TearDown() override {
        PanelFixture::TearDown();
        Engine::PlayerPrefs::SetStore(std::move(previous));
    }
    bool Registered() const { return Engine::PlayerPrefs::HasKey(RegisterLogic::StorageKey); }
    bool HasSession() const { return Engine::PlayerPrefs::HasKey(RpcSender::SessionStorageKey); }

    std::unique_ptr<Engine::PreferenceStore> previous;
};

TEST_F(ErrorPanels, TheDataErrorShowsItsCodeAndRestartsTheStartScene) {
    struct Case {
        int code;
        bool forgets;
    };
    for (const Case& c : {Case{500, false}, Case{108, true}}) {
        auto* panel = Show<UIDataErrorPanel>(UIModuleEnum::UIDataErrorPanel, UIArgs{c.code});
        Settle();
        EXPECT_EQ(PanelTest::TextAt(panel, "root/DescText"),
                  "数据发生异常，错误码=" + std::to_string(c.code) + "， 请重进游戏！");
        ASSERT_TRUE(PanelTest::Press(panel, "root/Button"));
        ASSERT_TRUE(PanelTest::Press(panel, "root/Button")); // a double press restarts once
        EXPECT_EQ(Take(), (Journal{"LoadScene:StartScene"})) << c.code;
        EXPECT_EQ(Registered(), !c.forgets) << c.code;
        EXPECT_EQ(HasSession(), !c.forgets) << c.code;
        Settle();
        EXPECT_FALSE(Open(UIModuleEnum::UIDataErrorPanel));
    }
}

TEST_F(ErrorPanels, TheBackKeyLeavesTheErrorPanelsOpen) {
    Show<UINetworkErrorPanel>(UIModuleEnum::UINetworkErrorPanel);
    Settle();
    ui->Back();
    Settle();
    EXPECT_TRUE(Open(UIModuleEnum::UINetworkErrorPanel));
}

TEST_F(ErrorPanels, ARegistrationFailureRestartsAndNeverResends) {
    auto* panel = Show<UINetworkErrorPanel>(UIModuleEnum::UINetworkErrorPanel, UIArgs{true});
    Settle();
    const size_t pending = RpcSender::Inst()->Pending().Entries().size();
    ASSERT_TRUE(PanelTest::Press(panel, "root/Button"));
    EXPECT_EQ(Take(), (Journal{"LoadScene:StartScene"}));
    EXPECT_EQ(RpcSender::Inst()->Pending().Entries().size(), pending);
    Settle();
    EXPECT_FALSE(Open(UIModuleEnum::UINetworkErrorPanel));
    EXPECT_TRUE(Registered());
}

TEST_F(ErrorPanels, TheRetryClosesThePanelWhenTheExchangeEndsAndOnlyOneIsEverOpen) {
    auto* first = Show<UINetworkErrorPanel>(UIModuleEnum::UINetworkErrorPanel);
    auto* second = Show<UINetworkErrorPanel>(UIModuleEnum::UINetworkErrorPanel);
    EXPECT_EQ(first, second);
    Settle();
    // Nothing waits to be sent: the exchange ends at once and the panel goes.
    ASSERT_TRUE(PanelTest::Press(first, "root/Button"));
    EXPECT_TRUE(Take().empty());
    Settle();
    EXPECT_FALSE(Open(UIModuleEnum::UINetworkErrorPanel));
}

TEST_F(ErrorPanels, OpenedAgainWhileClosingItStaysAndItsButtonWorksAgain) {
    auto* panel = Show<UINetworkErrorPanel>(UIModuleEnum::UINetworkErrorPanel);
    Settle();
    ASSERT_TRUE(PanelTest::Press(panel, "root/Button"));
    EXPECT_TRUE(panel->IsCloseing());
    // The retry failed again: the sender reports it and the panel is shown once more.
    EXPECT_EQ(Show<UINetworkErrorPanel>(UIModuleEnum::UINetworkErrorPanel), panel);
    EXPECT_FALSE(panel->Retrying());
    Settle();
    EXPECT_TRUE(Open(UIModuleEnum::UINetworkErrorPanel));
}

TEST_F(ErrorPanels, APanelOpenedAfterTheNetworkPanelNeitherCoversItsRetryNorIsLeftUnderItsMask) {
    // A failure that comes in while a scene switch runs opens the panel first; the new scene's own
    // panels (without a mask of their own) follow it. They must not take the tap meant for the
    // retry, and once the retry closed the panel, its mask must not stay over them.
    struct Case {
        const char* later;
        const char* button;
    };
    for (const Case& c : {Case{UIModuleEnum::UIUserAgreementPanel, "root/YesButton"},
                          Case{UIModuleEnum::UIStoryPanel, "root/Dialog/SkipButton"}}) {
        auto* panel = Show<UINetworkErrorPanel>(UIModuleEnum::UINetworkErrorPanel);
        Settle();
        BaseUI* later = ui->ShowUI(c.later);
        ASSERT_NE(later, nullptr) << c.later;
        Settle();
        ASSERT_TRUE(PanelTest::Tap(rt, panel, "root/Button")) << c.later;
        EXPECT_TRUE(Take().empty()) << c.later;
        Settle();
        EXPECT_FALSE(Open(UIModuleEnum::UINetworkErrorPanel)) << c.later;
        ASSERT_TRUE(PanelTest::Tap(rt, later, c.button)) << c.later;
        if (auto* story = dynamic_cast<UIStoryPanel*>(later))
            EXPECT_TRUE(story->Finishing()) << "the story's skip did not get the tap";
        else
            EXPECT_EQ(Take(), (Journal{"UserAgreePrivacy"})) << "the agreement did not get the tap";
        ui->Clear(0);
        Settle();
    }
}

} // namespace
