#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "IdleRule.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "src/level_ui/panels/GameEndPanel.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/SessionInfo.h"
#include "src/board/design/LevelDesign.h"
#include "src/rules/LevelRule.h"
#include "src/rules/RuleLoader.h"
#include "engine/core/GameObject.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/UserLogic.h"
#include "src/ui/AnimatorPlus.h"
#include "src/tables/Table.h"
#include "src/tables/TableTool.h"
#include "support/PanelTestSupport.h"
#include "support/ShippedTablesScope.h"

namespace {

using Framework::Tables::TableTool;
using Match3::SessionInfo;

// A rule that does nothing, so a session can exist.
using IdleRule = LevelUiTest::IdleRule;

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
    // A player who can pay, and a backend that accepts at once.
    UserModel user;
    user.Coin = 5000;
    UserLogic::Inst()->User = UserBo::From(user, UserExtendModel{}, PropsModel{});
    GameFailPanel::purchase = [](int32_t, std::function<void()> done) { done(); };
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
    GameFailPanel::purchase = nullptr;
    Match3::RuleLoader::load = nullptr;
}

TEST_F(EndPanels, TheWinPanelsCloseIsLiveOnlyOnceItsOpeningHasPlayed) {
    // A press before the opening has played used to land on an unbound button and hang the level; now
    // the press is refused until the "completed" event, or the open state's end when the clip has none.
    for (bool byEvent : {true, false}) {
        Engine::GameObject* go = Engine::GameObject::Create("GameWinPanel");
        auto* animator = go->AddComponent<Tavrin::Scripts::Animation::AnimatorPlus>();
        auto* panel = go->AddComponent<GameWinPanel>();
        panel->closeButton = Engine::GameObject::Create("Close")->AddComponent<Engine::UI::Button>();
        panel->SetData(UIArgs{100, 1, 3, 0});
        EXPECT_FALSE(panel->CloseBound()) << byEvent;
        EXPECT_FALSE(panel->closeButton->Interactable()) << byEvent;
        panel->PressClose();
        EXPECT_FALSE(panel->Closed()) << byEvent;
        if (byEvent)
            animator->OnAnimateEvent("completed");
        else
            rt.StepFrames(3);
        EXPECT_TRUE(panel->CloseBound()) << byEvent;
        EXPECT_TRUE(panel->closeButton->Interactable()) << byEvent;
        panel->PressClose();
        EXPECT_TRUE(panel->Closed()) << byEvent;
        Engine::GameObject::Destroy(go);
        rt.StepFrames(1);
    }
}

TEST_F(EndPanels, TheGoalsBannerHoldsItsClipBetweenOneAndEightSeconds) {
    struct Case {
        float clip, held;
    };
    for (const Case& c : {Case{0.5f, 1.f}, Case{0.f, 1.f}, Case{3.f, 3.f}, Case{8.f, 8.f}, Case{10.f, 8.f}}) {
        AllGoalCompletePanel panel;
        panel.duration = c.clip;
        EXPECT_FLOAT_EQ(panel.getDuration(), c.held) << c.clip;
    }
}

// The fail panel on a one-cell level, a player with coins and a backend whose answers the test gives.
class FailPanelPurchase : public EndPanels {
protected:
    void SetUp() override {
        EndPanels::SetUp();
        Match3::RuleLoader::load = [] { return Engine::GameObject::Create("rule")->AddComponent<IdleRule>(); };
        UserModel user;
        user.Coin = 2000;
        UserLogic::Inst()->User = UserBo::From(user, UserExtendModel{}, PropsModel{});
        GameFailPanel::purchase = [this](int32_t bundle, std::function<void()> done) {
            requests.push_back(bundle);
            answers.push_back(std::move(done));
        };
        Match3::LevelDesign design;
        design.SetWidth(1);
        design.SetHeight(1);
        SessionInfo::current = std::make_unique<SessionInfo>(design);
    }
    void TearDown() override {
        Match3::LevelHelper::Inst()->oldContinuedWin = -1;
        SessionInfo::current.reset();
        GameFailPanel::purchase = nullptr;
        Match3::RuleLoader::load = nullptr;
        Match3::LevelHelper::Inst()->retryReliveCount = 0;
    }
    GameFailPanel* Open() {
        auto* panel = dynamic_cast<GameFailPanel*>(ui->ShowUI(GameFailPanel::Path));
        rt.StepFrames(45);
        return panel;
    }
    SessionInfo::SelectMoveBooster Answer() const { return SessionInfo::current->selectMoveBoosterResult; }

    TestSupport::ShippedTablesScope tables;
    std::vector<int32_t> requests;
    std::vector<std::function<void()>> answers;
};

TEST_F(FailPanelPurchase, EachPurchaseInALevelOffersTheNextBundleRow) {
    struct Case {
        int32_t bought, bundle, price;
        bool offered;
    };
    // Row 311 does not exist: the eleventh offer hides the button instead of selling nothing.
    for (const Case& c : {Case{0, 301, 900, true}, Case{1, 302, 1200, true}, Case{10, 0, 0, false}}) {
        Match3::LevelHelper::Inst()->retryReliveCount = c.bought;
        GameFailPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->boosterBundle, c.bundle) << c.bought;
        EXPECT_EQ(panel->price, c.price) << c.bought;
        EXPECT_EQ(panel->extraMovesButton->gameObject()->ActiveSelf(), c.offered) << c.bought;
        panel->buyAddMoves();
        EXPECT_EQ(requests.size(), c.offered ? 1u : 0u) << c.bought;
        requests.clear();
        answers.clear();
        panel->PressClose();
        rt.StepFrames(45);
    }
}

TEST_F(FailPanelPurchase, APurchaseIsSentAndChargedOnceAndTheCloseWaitsForIt) {
    GameFailPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(PanelTest::Press(panel, "root/ExtraMoves"));
    PanelTest::Press(panel, "root/ExtraMoves");
    ASSERT_EQ(requests, (std::vector<int32_t>{301}));
    // Declining while the purchase is on its way is not taken: both would answer the loss.
    PanelTest::Press(panel, "root/Close");
    EXPECT_EQ(Answer(), SessionInfo::SelectMoveBooster::Wait);
    answers[0]();
    answers[0]();
    EXPECT_EQ(Answer(), SessionInfo::SelectMoveBooster::Use);
    EXPECT_EQ(UserLogic::Inst()->User.Coins(), 1100);
    PanelTest::Press(panel, "root/Close");
    EXPECT_EQ(Answer(), SessionInfo::SelectMoveBooster::Use);
}

TEST_F(FailPanelPurchase, WithAStreakInPlayTheFirstCloseWarnsAndTheSecondDeclines) {
    struct Case {
        int level, streak;
        bool warns;
    };
    // The streak counts from the gift's unlock level on; without one the first close declines.
    for (const Case& c : {Case{9, 3, true}, Case{9, 0, false}, Case{2, 3, false}}) {
        UserModel user;
        user.Level = c.level;
        user.Coin = 2000;
        UserLogic::Inst()->User = UserBo::From(user, UserExtendModel{}, PropsModel{});
        MetaLogic::Inst()->Config.ConWinGiftUnlockLevel = 5;
        // The streak the level was entered with.
        Match3::LevelHelper::Inst()->oldContinuedWin = c.streak;
        SessionInfo::current->selectMoveBoosterResult = SessionInfo::SelectMoveBooster::Wait;
        GameFailPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(PanelTest::Press(panel, "root/Close"));
        EXPECT_EQ(panel->StreakWarned(), c.warns) << c.level << " " << c.streak;
        EXPECT_EQ(Answer(), c.warns ? SessionInfo::SelectMoveBooster::Wait : SessionInfo::SelectMoveBooster::UnUse);
        PanelTest::Press(panel, "root/Close");
        EXPECT_EQ(Answer(), SessionInfo::SelectMoveBooster::UnUse) << c.level << " " << c.streak;
        rt.StepFrames(45);
    }
}

TEST_F(FailPanelPurchase, TooFewCoinsSendsNothingAndKeepsThePanelWaiting) {
    UserLogic::Inst()->User.AddCoin(-1500);
    GameFailPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(PanelTest::Press(panel, "root/ExtraMoves"));
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(Answer(), SessionInfo::SelectMoveBooster::Wait);
    EXPECT_EQ(UserLogic::Inst()->User.Coins(), 500);
    // Declining still works.
    ASSERT_TRUE(PanelTest::Press(panel, "root/Close"));
    EXPECT_EQ(Answer(), SessionInfo::SelectMoveBooster::UnUse);
}

} // namespace
