/*
 * Plays whole level sessions against a rule whose board answers are plain flags, so that a test
 * decides whether there are moves, solutions or completed goals. Start builds a one-cell session
 * and steps frames until the rule waits for a tap; the test then taps or alters a flag, and
 * StepUntil steps on while noting the modes it sees. Panels, level passes and goal answers go
 * through replaceable hooks, which record what the pipeline asked for. These hooks are shared
 * static state, so SetUp must install them before Start and TearDown must clear them afterwards.
 */
#include <gtest/gtest.h>

#include <optional>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "rules/SessionFixture.h"
#include "src/rules/LevelAnalytics.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/LevelRule.h"
#include "src/rules/RuleLoader.h"
#include "src/rules/RuleSeams.h"
#include "engine/core/Transform.h"
#include "engine/routine/Awaitables.h"
#include "src/board/Abilities.h"
#include "src/board/IChip.h"
#include "src/board/Slot.h"
#include "src/rules/BoosterAssistant.h"
#include "src/rules/SessionAssistant.h"
#include "src/rules/SessionInfo.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"
#include "src/tables/TableTool.h"
#include "src/ui/BaseUI.h"
#include "support/ShippedTablesScope.h"

namespace {

using namespace Match3;
using Framework::Tables::TableTool;

// A rule whose board answers are set by the test; a tap spends a move and hands the mode on as the
// tap rule does.
class ScriptedRule : public LevelRule {
public:
    // Both answers start as true, so the board does not look stuck during Start; the stuck-board
    // tests turn them off once the rule is waiting.
    bool moves = true;
    bool solutions = true;
    int shuffles = 0;

    void Control(bool, bool, bool, Engine::Vector2) override {}
    void Control() override {}
    bool IsThereAnyMoves() override { return moves; }
    bool IsThereAnySolutions() override { return solutions; }
    std::optional<std::vector<ItemColor>> ColorGeneration(const std::vector<ItemColor>&,
                                                          const std::vector<std::pair<Side, ItemColor>>&,
                                                          GenerationType) override {
        return std::nullopt;
    }
    // Counts the call and ends at once without touching moves or solutions, so a board that was
    // stuck before the shuffle is still stuck after it.
    Engine::Routine Shuffle(bool) override {
        ++shuffles;
        co_return;
    }
    // Call this while the rule is in Wait, because SetMode refuses the change in other modes, yet
    // the move would already have been spent.
    void Tap() {
        SessionInfo::current->BurnMove();
        SetMode(PlayingMode::Matching);
    }
};

// A plain coloured chip.
class TestChip : public IChip, public IColored, public IDefaultSlotContent {
public:
    ItemColor color() const override { return ItemColor::Red; }
    void SetColor(ItemColor) override {}
    bool CanBeSetInNewSlot(const LevelDesign*, const SlotSettings*) override { return true; }
};

// A reaction that notes when it ran and ended, after waiting longer than a move takes.
class WaitingReaction : public IReaction {
public:
    // Borrowed and dereferenced without a null check, so the test must set it before the reaction
    // runs.
    std::vector<std::string>* journal = nullptr;
    std::string name;
    Engine::Routine React() override {
        journal->push_back(name + " start");
        co_await Engine::WaitForSeconds(30.f);
        co_await Engine::NextFrame{};
        journal->push_back(name + " end");
    }
};

// A bonus phase that is over at once.
class DoneBonus : public CompleteBonus {};

// A fail or win panel the test closes.
class TestPanel : public BaseUI, public IEndPanel {
public:
    // The win flow holds the session open until this turns true, which lets a test look at the
    // state while the panel is still showing.
    bool closed = false;
    bool Closed() const override { return closed; }
};

class PipelineTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // The shipped tables, with fixture rows added where a test needs them.
        tables.emplace();
        // Start casts the session's rule back to ScriptedRule, so the loader has to be replaced
        // before a SessionInfo is built.
        RuleLoader::load = [] { return Engine::GameObject::Create("MatchClick")->AddComponent<ScriptedRule>(); };
        RuleSeams& seams = RuleSeams::Get();
        // Path and panel are pushed together, so opened.back() and panels.back() belong to the
        // same call. The arguments are kept for the win panel alone, so panels opened later do not
        // overwrite them.
        seams.openPanel = [this](const std::string& path, const UIArgs& args) -> BaseUI* {
            opened.push_back(path);
            if (path == "Prefab/PlayUI/Panel/GameWinPanel") winArgs = args;
            auto* panel = Engine::GameObject::Create(path)->AddComponent<TestPanel>();
            panels.push_back(panel);
            return panel;
        };
        seams.closePanel = [](const std::string&) {};
        seams.passLevel = [this](bool win, int level, int coins, bool, int) {
            passes.push_back({win, level, coins});
        };
        LevelAnalytics::GoalTextHooks().info = [](ILevelGoal*) { return std::string(); };
        LevelAnalytics::GoalTextHooks().progress = [](ILevelGoal*, int) { return std::string(); };
        // One goal standing for the level's goals, complete when the test says so.
        SessionInfo::GoalIsComplete = [this](ILevelGoal*) { return goalsComplete; };
        SessionInfo::GoalId = [](ILevelGoal*) { return 0; };
    }
    // Several hooks capture this fixture by pointer, so they are dropped here before it is
    // destroyed; one left in place would point at a dead object.
    void TearDown() override {
        RuleSeams::Reset();
        LevelAnalytics::GoalTextHooks() = {};
        SessionInfo::GoalIsComplete = nullptr;
        SessionInfo::GoalId = nullptr;
        tables.reset();
        SessionTest::TearDown();
    }

    // A session of `moves` moves, running until it waits for the first tap.
    void Start(int moves, int level = 1) {
        LevelDesign design;
        design.SetWidth(1);
        design.SetHeight(1);
        design.movesCount = moves;
        design.number = level;
        SessionInfo::current = std::make_unique<SessionInfo>(design);
        // The goal is the address of an int and not a real ILevelGoal, so nothing may look inside
        // it. The goal hooks from SetUp make that possible by answering without reading their
        // argument.
        SessionInfo::current->goals.push_back(reinterpret_cast<ILevelGoal*>(&goalToken));
        rule = dynamic_cast<ScriptedRule*>(SessionInfo::current->rule.Get());
        ASSERT_TRUE(rule);
        rule->Run();
        StepUntil([this] { return rule->mode == PlayingMode::Wait; }, 200);
        ASSERT_EQ(rule->mode, PlayingMode::Wait) << Lines();
    }
    std::string Lines() const {
        std::string out;
        for (const auto& line : log.Lines())
            out += line.text + "\n";
        return out;
    }
    // Steps one frame at a time, noting each mode the rule enters, until `done` or `limit` frames.
    template <class F> void StepUntil(F done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) {
            rt.StepFrames(1);
            // The rule can be destroyed during a step, as in the quit test, and its mode must not
            // be read after that.
            if (!rule) return;
            if (modes.empty() || modes.back() != rule->mode) modes.push_back(rule->mode);
        }
    }
    void Player(int level) {
        UserModel user;
        user.Level = level;
        UserLogic::Inst()->User = UserBo::From(user, UserExtendModel{}, PropsModel{});
    }
    void LevelRow(int id, int bonusLevel) {
        Table::LevelInfo.Get(1);
        auto row = std::make_unique<Framework::Tables::TableLevelInfo>();
        row->Id = id;
        row->bonusLevel = bonusLevel;
        Table::LevelInfo.AddItem(std::move(row));
    }

    std::optional<TestSupport::ShippedTablesScope> tables;
    int goalToken = 0;
    bool goalsComplete = false;
    // A handle rather than a raw pointer, because it tests as false once the rule's object has
    // been destroyed.
    Engine::Handle<ScriptedRule> rule;
    std::vector<PlayingMode> modes;
    std::vector<std::string> opened;
    std::vector<TestPanel*> panels;
    UIArgs winArgs;
    struct Pass {
        bool win;
        int level, coins;
    };
    std::vector<Pass> passes;
};

using M = PlayingMode;

TEST_F(PipelineTest, OneMovePassesThroughEveryStageBackToWait) {
    Start(5);
    modes.clear();
    rule->Tap();
    // Tap changes the mode before a frame is stepped, while StepUntil reads it only after a step,
    // so Matching is noted by hand. If the rule is still in Matching after the first frame, the
    // merging of repeats keeps it from appearing twice.
    modes.push_back(rule->mode);
    StepUntil([this] { return rule->mode == M::Wait; }, 100);
    EXPECT_EQ(modes, (std::vector<M>{M::Matching, M::Reaction, M::TargetChecking, M::ResourceChecking,
                                     M::Shuffle, M::Wait}));
    EXPECT_EQ(rule->RemainMoves, 4);
    EXPECT_EQ(rule->UsedMoves, 1);
}

TEST_F(PipelineTest, AMoveRunsEachReactionOnceInOrderWithinItsFrame) {
    std::vector<std::string> journal;
    WaitingReaction first, second;
    // Both reactions write to one journal, so the order between them shows: the second may start
    // only after the first has ended.
    first.journal = second.journal = &journal;
    first.name = "first";
    second.name = "second";
    RuleSeams::Get().getReactions = [&] { return std::vector<IReaction*>{&first, &second}; };
    Start(5);
    rule->Tap();
    // Twenty frames are far too few for two waits of 30 seconds, so reaching the next stage with
    // both ends written shows that the waits are not honoured here.
    StepUntil([this] { return rule->mode == M::TargetChecking; }, 20);
    EXPECT_EQ(journal, (std::vector<std::string>{"first start", "first end", "second start", "second end"}));
    StepUntil([this] { return rule->mode == M::Wait; }, 100);
    EXPECT_EQ(journal.size(), 4u) << "each reaction once per move";
}

TEST_F(PipelineTest, SetModeIsRefusedOutsideWait) {
    Start(5);
    rule->Tap();
    StepUntil([this] { return rule->mode == M::Reaction; }, 10);
    ASSERT_EQ(rule->mode, M::Reaction);
    // Cleared first, so that the message found below must come from this refused call.
    log.Clear();
    rule->SetMode(M::Matching);
    EXPECT_EQ(rule->mode, M::Reaction);
    EXPECT_TRUE(log.Contains("You can change playing mode only when current mode is Wait"));
}

TEST_F(PipelineTest, OutOfMovesLosesAndGivingUpEndsTheSession) {
    Start(1);
    // The session has a single move, so this tap takes the count from 1 to 0 while the goal is
    // still incomplete.
    rule->Tap();
    StepUntil([this] { return rule->mode == M::YouLose; }, 100);
    ASSERT_EQ(rule->mode, M::YouLose);
    // The fail panel opens after a second and a half of game time, then waits for the player.
    StepUntil([this] { return !opened.empty(); }, 400);
    EXPECT_EQ(opened, (std::vector<std::string>{"Prefab/PlayUI/Panel/GameFailPanel"}));
    // No answer has been given, so thirty more frames must leave the mode as it is; the routine
    // moves on when the result below is set.
    rt.StepFrames(30);
    EXPECT_EQ(rule->mode, M::YouLose);
    SessionInfo::current->selectMoveBoosterResult = SessionInfo::SelectMoveBooster::UnUse;
    StepUntil([this] { return rule->mode == M::NA; }, 100);
    EXPECT_EQ(rule->mode, M::NA);
    EXPECT_FALSE(SessionInfo::current->isPlaying);
    // Giving up ends the session without reporting a level pass, not even one with win set to
    // false.
    EXPECT_TRUE(passes.empty());
}

TEST_F(PipelineTest, TakingTheExtraMovesGoesBackToWait) {
    Start(1);
    rule->Tap();
    StepUntil([this] { return !opened.empty(); }, 400);
    SessionInfo::current->selectMoveBoosterResult = SessionInfo::SelectMoveBooster::Use;
    StepUntil([this] { return rule->mode == M::Wait; }, 100);
    EXPECT_EQ(rule->mode, M::Wait);
    // The answer has been consumed and reads Wait again rather than Use, and the one offer taken
    // is counted in retryReliveCount.
    EXPECT_EQ(SessionInfo::current->selectMoveBoosterResult, SessionInfo::SelectMoveBooster::Wait);
    EXPECT_EQ(LevelHelper::Inst()->retryReliveCount, 1);
}

TEST_F(PipelineTest, ABonusLevelOutOfMovesGoesToBonus) {
    // The row is the player's level, not the design's number.
    Player(9001);
    LevelRow(9001, 1);
    Start(1, 1);
    rule->bonus = Engine::GameObject::Create("bonus")->AddComponent<DoneBonus>();
    rule->Tap();
    // Stopping at either outcome ends a wrong run at once instead of stepping on to frame 600.
    StepUntil([this] { return rule->mode == M::Bonus || rule->mode == M::YouLose; }, 600);
    EXPECT_EQ(rule->mode, M::Bonus);
    // Searched for at any position, since other panels may be opened on the way to the bonus.
    EXPECT_TRUE(std::find(opened.begin(), opened.end(), "Prefab/PlayUI/Panel/AllGoalCompletePanel") != opened.end());
}

TEST_F(PipelineTest, ALevelWithoutItsRowLosesWithAnErrorLine) {
    // No row is added for 9002, so nothing marks the level as a bonus level; running out of moves
    // then counts as an ordinary loss, and the log names the level.
    Start(1, 9002);
    rule->Tap();
    StepUntil([this] { return rule->mode == M::YouLose; }, 100);
    EXPECT_EQ(rule->mode, M::YouLose);
    EXPECT_TRUE(log.Contains("no level information row for level 9002"));
}

TEST_F(PipelineTest, AWinPassesTheLevelOnceAndRaisesIt) {
    Player(4);
    Start(5, 4);
    rule->bonus = Engine::GameObject::Create("bonus")->AddComponent<DoneBonus>();
    // Set after Start, so the session first reaches Wait with an open goal and the win is found by
    // the pipeline that the tap sets off.
    goalsComplete = true;
    rule->Tap();
    StepUntil([this] { return rule->mode == M::YouWin; }, 600);
    ASSERT_EQ(rule->mode, M::YouWin);
    // Leaves a few frames after the mode change for the pass to be reported.
    rt.StepFrames(5);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_TRUE(passes[0].win);
    EXPECT_EQ(passes[0].level, 4);
    // The level's clear reward (10 for the bonus phase) is the coin reward.
    EXPECT_EQ(passes[0].coins, 10);
    EXPECT_EQ(UserLogic::Inst()->User.Level(), 5);
    // The size is asserted first because indexing past the end would be undefined; any_cast then
    // throws if the third argument is not an int.
    ASSERT_EQ(winArgs.size(), 4u);
    EXPECT_EQ(std::any_cast<int>(winArgs[2]), 4);
    // The session ends only once the win panel has been closed.
    rt.StepFrames(30);
    EXPECT_EQ(rule->mode, M::YouWin);
    panels.back()->closed = true;
    StepUntil([this] { return rule->mode == M::NA; }, 20);
    EXPECT_EQ(rule->mode, M::NA);
    // Closing the panel must not pass the level again: there is still one pass, and the player's
    // level has gone from 4 to 5 and no further.
    EXPECT_EQ(passes.size(), 1u);
    EXPECT_EQ(UserLogic::Inst()->User.Level(), 5);
}

TEST_F(PipelineTest, QuitInsideTheWinHandsTheRuleBackOnlyOnceItsRoutineHasEnded) {
    Engine::GameObject::Create("Session")->AddComponent<SessionAssistant>();
    struct Recycle {
        bool running;
        PlayingMode mode;
    };
    std::vector<Recycle> recycled;
    // Copies the running flag and the mode before destroying the object, because the rule cannot
    // be read by the time they are checked. The destruction is also what empties the fixture's
    // handle and so ends the last StepUntil.
    RuleLoader::recycle = [&recycled](LevelRule* r) {
        recycled.push_back({r->SessionRunning(), r->mode});
        Engine::GameObject::Destroy(r->gameObject());
    };
    Player(4);
    Start(5, 4);
    rule->bonus = Engine::GameObject::Create("bonus")->AddComponent<DoneBonus>();
    goalsComplete = true;
    rule->Tap();
    // The panels check guards opened.back(), since both lists are filled by the same call and are
    // empty together.
    StepUntil([this] { return !panels.empty() && opened.back() == "Prefab/PlayUI/Panel/GameWinPanel"; }, 600);
    ASSERT_FALSE(panels.empty());
    panels.back()->closed = true;
    StepUntil([this] { return !rule; }, 20);
    EXPECT_FALSE(rule) << "the rule is handed back once the session is over";
    ASSERT_EQ(recycled.size(), 1u);
    EXPECT_FALSE(recycled[0].running);
    EXPECT_EQ(recycled[0].mode, M::NA);
}

TEST_F(PipelineTest, WhileBoostersRunTheModeTheyLendIsTheRulesMode) {
    Start(5);
    auto* boosters = Engine::GameObject::Create("Boosters")->AddComponent<BoosterAssistant>();
    // With nothing lent, the rule reports its own Booster mode and refuses the change. A lent Wait
    // is reported in its place and lets SetMode through, so the mode becomes Shuffle. A lent
    // Matching is reported too but refused, which leaves Booster underneath.
    const struct {
        std::optional<PlayingMode> lent;
        PlayingMode seen;
        bool accepted;
    } cases[] = {{std::nullopt, M::Booster, false}, {M::Wait, M::Wait, true}, {M::Matching, M::Matching, false}};
    for (const auto& c : cases) {
        // Written directly, since SetMode would itself be subject to the check under test, and
        // repeated in each pass because the accepted case leaves Shuffle behind.
        rule->mode = M::Booster;
        boosters->boosterMode = c.lent;
        EXPECT_EQ(rule->GetMode(), c.seen);
        rule->SetMode(M::Shuffle);
        EXPECT_EQ(rule->mode, c.accepted ? M::Shuffle : M::Booster);
    }
    boosters->boosterMode.reset();
    rule->mode = M::Wait;
}

TEST_F(PipelineTest, TheBonusIsSkippedOnlyFromLevelThreeAndOnlyInTheBonusPhase) {
    // Levels 2 and 3 lie on either side of the limit, and the last row repeats level 3 outside the
    // bonus phase to show that the level alone is not enough.
    const struct {
        int level;
        PlayingMode mode;
        bool skipped;
    } cases[] = {{1, M::Bonus, false}, {2, M::Bonus, false}, {3, M::Bonus, true}, {9, M::Bonus, true},
                 {3, M::Wait, false}};
    for (const auto& c : cases) {
        Start(5, c.level);
        rule->UsedMoves = 2;
        rule->mode = c.mode;
        const int score = SessionInfo::current->score;
        EXPECT_EQ(rule->skipBonus(), c.skipped) << c.level;
        EXPECT_EQ(rule->isSkip, c.skipped) << c.level;
        // A refused skip must leave the score as it was; for an accepted one this test makes no
        // claim about the score.
        if (!c.skipped) {
            EXPECT_EQ(SessionInfo::current->score, score) << c.level;
        }
        rule->mode = M::Wait;
        // Each case has its own session: the old one is released and a frame passes before the
        // next Start loads another rule.
        SessionInfo::current.reset();
        rt.StepFrames(1);
    }
}

TEST_F(PipelineTest, AStuckBoardFoundWhileWaitingShufflesAndAFailedShuffleLoses) {
    Start(5);
    // No tap is made, so the loss cannot come from running out of moves. The waiting rule finds
    // the board stuck, shuffles it once, and finds it stuck again because Shuffle changes neither
    // flag.
    rule->moves = false;
    rule->solutions = false;
    StepUntil([this] { return rule->mode == M::YouLose; }, 600);
    EXPECT_EQ(rule->mode, M::YouLose);
    EXPECT_TRUE(rule->gameFailedAfterShuffle);
    EXPECT_EQ(rule->shuffles, 1);
    // The retry panel, never the fail panel.
    StepUntil([this] { return !opened.empty(); }, 400);
    EXPECT_EQ(opened, (std::vector<std::string>{"Match3Submodule/Export/publicPanel/GameRetryPanel"}));
}

TEST_F(PipelineTest, AStuckBoardShufflesOnlyOnceNoChipIsFalling) {
    Start(5);
    // Two chips on the board, one of them still falling; gravity is not running here.
    std::vector<IChip*> chips;
    for (int x = 0; x < 2; ++x) {
        Slot* slot = Engine::GameObject::Create("Slot")->AddComponent<Slot>();
        slot->position = {x, 0};
        slot->Initialize();
        Slot::all.Set(slot->position, slot);
        auto* chip = Engine::GameObject::Create("SimpleChip")->AddComponent<TestChip>();
        chip->Setup(slot, nullptr);
        chips.push_back(chip);
    }
    // This list stays empty, so the wait for falling chips cannot be learning of the chip from
    // here.
    RuleSeams::Get().simpleChips = [] { return std::vector<IChip*>{}; };
    chips[0]->falling = true;
    rule->moves = false;
    rule->solutions = false;
    StepUntil([this] { return rule->mode == M::Shuffle; }, 200);
    ASSERT_EQ(rule->mode, M::Shuffle);
    // The mode is already Shuffle, yet the shuffle itself is held back for all 300 frames while
    // one chip of the two falls.
    rt.StepFrames(300);
    EXPECT_EQ(rule->shuffles, 0) << "a chip is still falling";
    chips[0]->falling = false;
    // The second of stillness is counted from the moment the chip stops, so the 300 frames before
    // do not help: after 30 there is still no shuffle, and it must come within the next 60.
    rt.StepFrames(30);
    EXPECT_EQ(rule->shuffles, 0) << "the board has not been still for a second yet";
    StepUntil([this] { return rule->shuffles > 0; }, 60);
    EXPECT_EQ(rule->shuffles, 1);
}

TEST_F(PipelineTest, TheStuckCheckRunsOnTheGameClock) {
    Start(5);
    rule->solutions = false;
    rule->moves = false;
    // Under a second and a half of virtual time: no check yet.
    StepUntil([] { return false; }, 60);
    EXPECT_EQ(rule->mode, M::Wait);
    StepUntil([this] { return rule->mode == M::Shuffle; }, 200);
    EXPECT_EQ(rule->mode, M::Shuffle);
}

} // namespace
