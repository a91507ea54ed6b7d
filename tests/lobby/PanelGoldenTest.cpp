/*
 * Shows one screen after another through the panel manager and compares what is drawn with a named
 * picture. Each screen first gets time to finish its opening animation, since a picture taken
 * during it would depend on the exact frame. Where one test draws two panels, the first is closed
 * and given time to go before the second opens. Values that show on screen are set to fixed
 * numbers just before the comparison.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "src/lobby/story/UIPreStory.h"
#include "src/lobby/UISceneLoading.h"
#include "src/ui/TopBarItem.h"
#include "src/ui/TopBarManager.h"
#include "src/ui/UIModuleEnum.h"

namespace {

// The start-up and home screens drawn by the software renderer, compared by colour with their
// checked-in pictures.
class PanelGolden : public PanelFixture {
protected:
    void ShowAndSettle(const std::string& path, UIArgs args = {}) {
        ASSERT_NE(ui->ShowUI(path, false, std::move(args)), nullptr) << path;
        Settle();
    }
};

TEST_F(PanelGolden, UserAgreement) {
    ShowAndSettle(UIModuleEnum::UIUserAgreementPanel);
    PanelTest::ExpectGolden("lobby", "agreement");
}

TEST_F(PanelGolden, PreStoryFirstAndLastPage) {
    ShowAndSettle(UIModuleEnum::UIPreStory);
    PanelTest::ExpectGolden("lobby", "prestory_1");
    auto* panel = dynamic_cast<UIPreStory*>(ui->GetUI(UIModuleEnum::UIPreStory));
    ASSERT_NE(panel, nullptr);
    // Three steps lead from the first page to the fourth, the last one pictured.
    for (int i = 0; i < 3; ++i)
        panel->NextPage();
    rt.StepFrames(2);
    PanelTest::ExpectGolden("lobby", "prestory_4");
}

TEST_F(PanelGolden, Login) {
    ShowAndSettle(UIModuleEnum::UILogin);
    PanelTest::ExpectGolden("lobby", "login");
}

TEST_F(PanelGolden, LoadingScreens) {
    ShowAndSettle(UIModuleEnum::UIGameLoading);
    PanelTest::ExpectGolden("lobby", "game_loading");
    // Closed and settled first, so that nothing of this screen is left in the next picture.
    ui->CloseUI(UIModuleEnum::UIGameLoading, nullptr, true);
    Settle();
    ShowAndSettle(UIModuleEnum::UISceneLoading);
    auto* curtain = dynamic_cast<UISceneLoading*>(ui->GetUI(UIModuleEnum::UISceneLoading));
    ASSERT_NE(curtain, nullptr);
    // Given to the curtain after it is shown and before the picture, which therefore belongs to
    // this pair of scenes.
    curtain->SetSceneChangeSequence("HomeScene", "Game");
    rt.StepFrames(2);
    PanelTest::ExpectGolden("lobby", "scene_loading");
}

TEST_F(PanelGolden, HomeScreen) {
    ShowAndSettle(UIModuleEnum::UILobby);
    TopBarManager* bar = TopBarManager::Inst();
    // Set once the lobby has settled, so that numbers written to the bar while it opens cannot
    // replace these.
    bar->GetItem(TopBarType::Coin)->setNum(1250);
    bar->GetItem(TopBarType::Energy)->setNum(5);
    bar->GetItem(TopBarType::Star)->setNum(3);
    rt.StepFrames(2);
    PanelTest::ExpectGolden("lobby", "home");
}

} // namespace

namespace {

TEST_F(PanelGolden, ErrorPanels) {
    ShowAndSettle(UIModuleEnum::UINetworkErrorPanel);
    PanelTest::ExpectGolden("lobby", "network_error");
    ui->CloseUI(UIModuleEnum::UINetworkErrorPanel, nullptr, true);
    Settle();
    ShowAndSettle(UIModuleEnum::UIDataErrorPanel, UIArgs{108});
    PanelTest::ExpectGolden("lobby", "data_error");
}

// The same agreement in Chinese: the localised texts fit their boxes in both languages.
class PanelGoldenChinese : public PanelGolden {
protected:
    // The language is a static setting. It is switched after the base set-up but before the test
    // shows its first panel, so the panels' texts are looked up in Chinese.
    void SetUp() override {
        PanelGolden::SetUp();
        Framework::Tables::LanguageTool::_LangType = Framework::Tables::LanguageTool::LangType::CHN;
    }
};

TEST_F(PanelGoldenChinese, UserAgreementAndLogin) {
    ShowAndSettle(UIModuleEnum::UIUserAgreementPanel);
    PanelTest::ExpectGolden("lobby", "agreement_chn");
    ui->CloseUI(UIModuleEnum::UIUserAgreementPanel, nullptr, true);
    Settle();
    ShowAndSettle(UIModuleEnum::UILogin);
    PanelTest::ExpectGolden("lobby", "login_chn");
}

} // namespace
