#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/templates/Instantiate.h"
#include "src/level_ui/panels/GameEndPanel.h"
#include "src/level_ui/start/LevelWinGift.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/UserLogic.h"
#include "support/PanelTestSupport.h"

namespace {

// The win panel's gift: once the opening has played, from the gift's unlock level on, the gift widget
// moves from the streak the level was entered with to the streak now; below it the coins show.
class WinPanelGift : public ::testing::Test {
protected:
    void SetUp() override {
        ui = PanelTest::MakeUIManager(rt);
        MetaLogic::Inst()->Config.ConWinGiftUnlockLevel = 5;
    }
    void TearDown() override {
        MetaLogic::Inst()->Config.ConWinGiftUnlockLevel = 0;
        UserLogic::Inst()->SetWinCountSource(nullptr);
    }

    PanelTest::ScopedGameContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
};

TEST_F(WinPanelGift, TheStreakMovesFromBeforeTheLevelToNow) {
    struct Case {
        int level, before, now;
        bool gift;
        std::string text, state;
    };
    // Below the unlock level the widget is left as it was made.
    for (const Case& c : {Case{3, 1, 2, false, "0/3", ""}, Case{9, 1, 2, true, "2/3", "LevelWinGiftIcon_Win"},
                          Case{9, 3, 3, true, "3/3", ""}}) {
        const std::string at = "level " + std::to_string(c.level) + " streak " + std::to_string(c.before);
        UserModel user;
        user.Level = c.level + 1;
        UserExtendModel extend;
        extend.ContinuedWinCount = c.now;
        UserLogic::Inst()->User = UserBo::From(user, extend, PropsModel{});
        UserLogic::Inst()->SetWinCountSource([before = c.before] { return before; });
        auto* panel = dynamic_cast<GameWinPanel*>(ui->ShowUI(GameWinPanel::Path, false, UIArgs{900, 1, c.level, 25}));
        ASSERT_NE(panel, nullptr) << at;
        ASSERT_NE(panel->_levelWinGift.Get(), nullptr) << at;
        // The gift widget nested in the panel's gift (a shown-again panel still holds it).
        auto* widget = panel->_levelWinGift->GetComponentInChildren<LevelWinGift>(true);
        if (!widget)
            if (Engine::GameObject* go = Engine::InstantiateTemplate("Prefab/Common/LevelWinGift", panel->_levelWinGift.Get()))
                widget = go->GetComponent<LevelWinGift>();
        ASSERT_NE(widget, nullptr) << at;
        rt.StepFrames(300);
        ASSERT_TRUE(panel->CloseBound()) << at;
        EXPECT_EQ(panel->GiftShown(), c.gift) << at;
        EXPECT_EQ(widget->_progressText->GetText(), c.text) << at;
        EXPECT_EQ(widget->_icon->PlayedState(), c.state) << at;
        ui->Clear(0);
        rt.StepFrames(5);
    }
}

} // namespace
