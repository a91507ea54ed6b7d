#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "src/level_ui/panels/GameEndPanel.h"
#include "src/rules/SessionInfo.h"
#include "src/board/design/LevelDesign.h"
#include "src/rules/LevelRule.h"
#include "src/rules/RuleLoader.h"
#include "engine/core/GameObject.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"
#include "src/tables/TableTool.h"
#include "support/PanelTestSupport.h"
#include "support/ShippedTablesScope.h"

namespace {

using Framework::Tables::TableTool;
using Match3::SessionInfo;

// A rule that does nothing, so a session can exist.
class IdleRule : public Match3::LevelRule {
public:
    void Control(bool, bool, bool, Engine::Vector2) override {}
    void Control() override {}
    bool IsThereAnyMoves() override { return true; }
    bool IsThereAnySolutions() override { return true; }
    std::optional<std::vector<Match3::ItemColor>> ColorGeneration(const std::vector<Match3::ItemColor>&,
                                                                  const std::vector<std::pair<Match3::Side, Match3::ItemColor>>&,
                                                                  GenerationType) override {
        return std::nullopt;
    }
};

class EndPanels : public ::testing::Test {
protected:
    void SetUp() override { ui = PanelTest::MakeUIManager(rt); }

    PanelTest::ScopedGameContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
};

TEST_F(EndPanels, TheTemplatesValidate) {
    for (const char* path : {GameWinPanel::Path, GameFailPanel::Path, AllGoalCompletePanel::Path,
                             "Match3Submodule/Export/publicPanel/GameRetryPanel",
                             "Prefab/GameUI/Panel/GameStartPanel"}) {
        auto t = Engine::Assets::Load<Engine::Template>(path);
        ASSERT_NE(t, nullptr) << path;
        for (const auto& issue : Engine::ValidateTemplate(*t, Engine::Assets::Source()))
            ADD_FAILURE() << path << " " << issue.node << ": " << issue.message;
    }
}

TEST_F(EndPanels, TheWinPanelIsClosedOnlyOnceItsCloseIsPressedAndCreditsTheReward) {
    UserModel user;
    user.Level = 3;
    user.Coin = 100;
    UserLogic::Inst()->User = UserBo::From(user, UserExtendModel{}, PropsModel{});
    auto* panel = dynamic_cast<GameWinPanel*>(ui->ShowUI(GameWinPanel::Path, false, UIArgs{1200, 1, 3, 25}));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->coins, 25);
    rt.StepFrames(45);
    EXPECT_FALSE(panel->Closed());
    ASSERT_TRUE(PanelTest::Press(panel, "root/Close"));
    EXPECT_TRUE(panel->Closed());
    EXPECT_EQ(UserLogic::Inst()->User.Coins(), 125);
    EXPECT_EQ(UserLogic::Inst()->User.Stars(), 1);
    // A second press credits nothing more.
    PanelTest::Press(panel, "root/Close");
    EXPECT_EQ(UserLogic::Inst()->User.Coins(), 125);
}

TEST_F(EndPanels, TheFailPanelAnswersTheExtraMovesOffer) {
    Match3::RuleLoader::load = [] { return Engine::GameObject::Create("rule")->AddComponent<IdleRule>(); };
    struct Case {
        const char* button;
        SessionInfo::SelectMoveBooster answer;
    };
    // The shipped goods tables; boosters are not made here, but the answer still reaches the waiting loss.
    TestSupport::ShippedTablesScope tables;
    for (const Case& c : {Case{"root/Close", SessionInfo::SelectMoveBooster::UnUse},
                          Case{"root/ExtraMoves", SessionInfo::SelectMoveBooster::Use}}) {
        Match3::LevelDesign design;
        design.SetWidth(1);
        design.SetHeight(1);
        SessionInfo::current = std::make_unique<SessionInfo>(design);
        auto* panel = dynamic_cast<GameFailPanel*>(ui->ShowUI(GameFailPanel::Path));
        ASSERT_NE(panel, nullptr);
        rt.StepFrames(45);
        ASSERT_TRUE(PanelTest::Press(panel, c.button)) << c.button;
        EXPECT_EQ(SessionInfo::current->selectMoveBoosterResult, c.answer) << c.button;
        rt.StepFrames(45);
        SessionInfo::current.reset();
    }
    Match3::RuleLoader::load = nullptr;
}

} // namespace
