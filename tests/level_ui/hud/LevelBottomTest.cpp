/*
 * Checks how the bottom bar ties its buttons to goods rows in Init, and when its home button must
 * refuse to open the quit panel. The fixture supplies a bare bg/content tree, a 1 by 1 session
 * with an idle rule and an interface manager; tests that call Init add their buttons first. The
 * rule loader, the current session and canInteractive are static, so TearDown resets them for the
 * next test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../IdleRule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/Instantiate.h"
#include "src/board/design/LevelDesign.h"
#include "src/level_ui/hud/LevelBottom.h"
#include "src/level_ui/hud/LevelTop.h"
#include "src/rules/LevelRule.h"
#include "src/rules/RuleLoader.h"
#include "src/rules/SessionInfo.h"
#include "support/PanelTestSupport.h"

namespace {

using Match3::PlayingMode;
using Match3::SessionInfo;

using WaitingRule = LevelUiTest::IdleRule;

class LevelBottomTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui = PanelTest::MakeUIManager(rt);
        // Comes before the session is built, because the mode is set on the session's rule
        // straight afterwards.
        Match3::RuleLoader::load = [] { return Engine::GameObject::Create("rule")->AddComponent<WaitingRule>(); };
        Match3::LevelDesign design;
        design.SetWidth(1);
        design.SetHeight(1);
        SessionInfo::current = std::make_unique<SessionInfo>(design);
        SessionInfo::current->rule->mode = PlayingMode::Wait;
        root = Engine::GameObject::Create("LevelBottom");
        Engine::GameObject* bg = Engine::GameObject::Create("bg", root);
        content_ = Engine::GameObject::Create("content", bg);
        // Starts at half size so that the first test can tell that the bar has been brought to a
        // scale of 1.
        root->transform()->SetLocalScale({0.5f, 0.5f, 1});
        bottom = root->AddComponent<LevelBottom>();
    }
    void TearDown() override {
        SessionInfo::current.reset();
        Match3::RuleLoader::load = nullptr;
        LevelBottom::canInteractive = nullptr;
    }
    // Positions count from 1. The instance is renamed because the bar looks its buttons up by
    // path, for example bg/content/BoosterItem3 for the third. A failed assertion leaves only this
    // helper, and the calling test runs on with the failure recorded.
    void Button(int position) {
        Engine::GameObject* go =
            Engine::InstantiateTemplate("Prefab/PlayUI/Item/BoosterItem" + std::to_string(position), content_);
        ASSERT_NE(go, nullptr);
        go->SetName("BoosterItem" + std::to_string(position));
    }

    PanelTest::ScopedGameContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
    Engine::GameObject* root = nullptr;
    // Parent of the buttons, as opposed to the game content held in the member without the
    // underscore.
    Engine::GameObject* content_ = nullptr;
    LevelBottom* bottom = nullptr;
};

TEST_F(LevelBottomTest, FillsOneButtonPerMiddleBarGoodsRowInTableOrder) {
    for (int i = 1; i <= 4; ++i) Button(i);
    bottom->Init();
    EXPECT_TRUE(bottom->inited);
    // The ids skip 204, so the fourth button gets 205: an id cannot be worked out from the
    // button's position.
    EXPECT_EQ(bottom->boosters, (std::vector<int>{201, 202, 203, 205}));
    ASSERT_EQ(bottom->boosterItems.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("button " + std::to_string(i + 1));
        ASSERT_TRUE(bottom->boosterItems[i]);
        EXPECT_EQ(bottom->boosterItems[i]->boosterId, bottom->boosters[i]);
        EXPECT_EQ(bottom->boosterItems[i]->goodsBundleId, bottom->boosters[i]);
    }
    EXPECT_EQ(root->transform()->LocalScale(), (Engine::Vector3{1, 1, 1}));
}

TEST_F(LevelBottomTest, AShortBarSkipsTheMissingButtonsWithAnErrorLineEach) {
    Button(1);
    Button(2);
    // Has the right name but no booster component. It must be hidden and logged, whereas
    // BoosterItem4 does not exist at all and can only be logged.
    Engine::GameObject* bare = Engine::GameObject::Create("BoosterItem3", content_);
    Engine::LogCapture log;
    bottom->Init();
    // Only filled buttons are kept, so two of the four rows leave valid indexes 0 and 1, and Init
    // still counts as done.
    EXPECT_EQ(bottom->boosterItems.size(), 2u);
    EXPECT_FALSE(bare->ActiveSelf());
    EXPECT_TRUE(log.Contains("bg/content/BoosterItem3"));
    EXPECT_TRUE(log.Contains("bg/content/BoosterItem4"));
    EXPECT_TRUE(bottom->inited);
}

TEST_F(LevelBottomTest, TheHomeButtonOpensNothingUnderAGuideOrOnceTheLevelIsDecided) {
    struct Case {
        const char* what;
        bool guideBlocks;
        PlayingMode mode;
    };
    // Each row has a single reason to refuse. The first is in Wait, so only the guide stops it;
    // the others allow input and are stopped by the mode.
    const std::vector<Case> cases = {
        {"guide blocks input", true, PlayingMode::Wait},
        {"bonus phase", false, PlayingMode::Bonus},
        {"won", false, PlayingMode::YouWin},
        {"lost", false, PlayingMode::YouLose},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Captures the current case by reference. The cases live until the test body ends and
        // TearDown clears the function after that, so it must not be called in between.
        LevelBottom::canInteractive = [&c] { return !c.guideBlocks; };
        SessionInfo::current->rule->mode = c.mode;
        EXPECT_FALSE(bottom->HomeButtonClick());
        // A false result alone would not prove that nothing opened, so the manager is asked as
        // well.
        EXPECT_EQ(ui->GetUI(LevelTop::QuitPanelPath), nullptr);
    }
}

} // namespace
