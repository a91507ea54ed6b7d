/*
 * Checks that reactions run once for each spent move and not at all for a booster that spends
 * none. The fixture's two counting reactions are handed out through a seam and keep their totals
 * while one session goes through taps and boosters in turn. Both kinds of step begin and end in
 * Wait, and the totals are compared after each of them. A journal filled by the boosters shows
 * that they really ran.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routine/Awaitables.h"
#include "rules/SessionFixture.h"
#include "src/rules/BoosterAssistant.h"
#include "src/rules/LevelAnalytics.h"
#include "src/rules/LevelRule.h"
#include "src/rules/RuleLoader.h"
#include "src/rules/RuleSeams.h"
#include "src/rules/SessionInfo.h"
#include "src/ui/BaseUI.h"
#include "support/ShippedTablesScope.h"
#include "tests/rules/level/BoosterTestSupport.h"

namespace {

using namespace Match3;

// A rule whose board always has moves; a tap spends a move and hands the mode on as the tap rule does.
class TapRule : public LevelRule {
public:
    void Control(bool, bool, bool, Engine::Vector2) override {}
    void Control() override {}
    bool IsThereAnyMoves() override { return true; }
    bool IsThereAnySolutions() override { return true; }
    std::optional<std::vector<ItemColor>> ColorGeneration(const std::vector<ItemColor>&,
                                                          const std::vector<std::pair<Side, ItemColor>>&,
                                                          GenerationType) override {
        return std::nullopt;
    }
    Engine::Routine Shuffle(bool) override { co_return; }
    // This is where these tests spend a move; the booster path below goes through the session's
    // booster list and does not call BurnMove. The rule must be in Wait, or SetMode refuses the
    // change.
    void Tap() {
        SessionInfo::current->BurnMove();
        SetMode(PlayingMode::Matching);
    }
};

// A reaction that counts its passes; its waits would take longer than a move if honoured.
class CountingReaction : public IReaction {
public:
    // Raised on entry, while ended is raised after the wait, so equal counts mean that no pass was
    // left hanging halfway.
    int passes = 0;
    int ended = 0;
    Engine::Routine React() override {
        ++passes;
        co_await Engine::WaitForSeconds(30.f);
        ++ended;
    }
};

class ReactionDrainTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        tables.emplace();
        RuleLoader::load = [] { return Engine::GameObject::Create("MatchClick")->AddComponent<TapRule>(); };
        RuleSeams& seams = RuleSeams::Get();
        // Hands out the fixture's own members on each request, so their counts add up over the
        // whole test instead of starting again with each move.
        seams.getReactions = [this] { return std::vector<IReaction*>{&first, &second}; };
        seams.clearCrushed = [this] { ++crushedCleared; };
        seams.openPanel = [](const std::string& path, const UIArgs&) -> BaseUI* {
            return Engine::GameObject::Create(path)->AddComponent<BaseUI>();
        };
        seams.closePanel = [](const std::string&) {};
        LevelAnalytics::GoalTextHooks().info = [](ILevelGoal*) { return std::string(); };
        LevelAnalytics::GoalTextHooks().progress = [](ILevelGoal*, int) { return std::string(); };
        // The goal is never complete, so a tap leads back to Wait instead of to a win.
        SessionInfo::GoalIsComplete = [](ILevelGoal*) { return false; };
        SessionInfo::GoalId = [](ILevelGoal*) { return 0; };
        BoosterTest::InstallMaker(&journal);
        Engine::GameObject::Create("Board")->AddComponent<BoosterAssistant>();
    }
    // The maker was given a pointer to the journal and the seams captured this fixture, so both
    // are dropped before the members they point at are destroyed.
    void TearDown() override {
        Boosters::SetMaker({});
        RuleSeams::Reset();
        LevelAnalytics::GoalTextHooks() = {};
        SessionInfo::GoalIsComplete = nullptr;
        SessionInfo::GoalId = nullptr;
        tables.reset();
        SessionTest::TearDown();
    }
    void Start(int moves) {
        LevelDesign design;
        design.SetWidth(1);
        design.SetHeight(1);
        design.movesCount = moves;
        design.number = 1;
        SessionInfo::current = std::make_unique<SessionInfo>(design);
        // Stands in for a goal with the address of an int, so it may be passed around and compared
        // but not read; the goal hooks ignore their argument for this reason.
        SessionInfo::current->goals.push_back(reinterpret_cast<ILevelGoal*>(&goalToken));
        rule = dynamic_cast<TapRule*>(SessionInfo::current->rule.Get());
        ASSERT_TRUE(rule);
        rule->Run();
        WaitForTheNextMove();
    }
    // Returns at once if the rule is already in Wait, so a caller must first make sure that the
    // mode has left it.
    void WaitForTheNextMove() {
        for (int i = 0; i < 400 && rule && rule->mode != PlayingMode::Wait; ++i) rt.StepFrames(1);
        ASSERT_EQ(rule->mode, PlayingMode::Wait);
    }
    void Booster() {
        auto* booster = Engine::GameObject::Create("HammerBooster")->AddComponent<BoosterTest::TestBooster>();
        ILiveContent::Add(booster);
        SessionInfo::current->mBooster.push_back(booster);
        // The booster is not picked up at the moment it is queued, so the mode is still Wait here.
        // Without this loop the wait below would end immediately and the counts would be checked
        // before the booster had run.
        for (int i = 0; i < 400 && rule->mode == PlayingMode::Wait; ++i) rt.StepFrames(1);
        WaitForTheNextMove();
    }

    std::optional<TestSupport::ShippedTablesScope> tables;
    CountingReaction first, second;
    int crushedCleared = 0;
    int goalToken = 0;
    std::vector<std::string> journal;
    Engine::Handle<TapRule> rule;
};

TEST_F(ReactionDrainTest, EachSpentMoveRunsEveryReactionOnceAndABoosterRunsNone) {
    Start(5);
    // The numbers are running totals, not amounts per step: the passes go 1, 1, 1, 2, so the two
    // boosters in the middle must leave them at 1 and the next tap must add exactly one.
    struct Step {
        const char* what;
        bool tap;
        int passes;
        int crushedCleared;
    };
    const Step steps[] = {
        {"a tap", true, 1, 1},
        {"a booster that spends no move", false, 1, 1},
        {"another booster", false, 1, 1},
        {"the next tap", true, 2, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.tap) {
            // Tap has already moved the rule on to Matching when it returns, so the loop below can
            // wait for Wait without first seeing it leave, unlike the booster path.
            rule->Tap();
            for (int i = 0; i < 400 && rule->mode != PlayingMode::Wait; ++i) rt.StepFrames(1);
            ASSERT_EQ(rule->mode, PlayingMode::Wait);
        } else {
            Booster();
        }
        EXPECT_EQ(first.passes, s.passes);
        EXPECT_EQ(second.passes, s.passes);
        EXPECT_EQ(first.ended, s.passes) << "each pass ran to its end, its waits not honoured";
        EXPECT_EQ(crushedCleared, s.crushedCleared) << "the crushed marks outlive a booster";
    }
    // Guards against an empty success: unchanged counts would also result if the boosters had
    // never run.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "end HammerBooster"), 2) << "both boosters ran";
}

} // namespace
