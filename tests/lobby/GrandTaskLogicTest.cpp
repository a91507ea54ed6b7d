/*
 * Counts targets straight on the shared grand-task logic, with no lobby or backend around it. The
 * fixture hands the singleton a task model, a test adds the targets of a won level, and the step
 * records, the player's goods and the current task are read back. The singleton and its config
 * carry over from one table row to the next, so rows restart the task before they check it.
 * Covered are counts that cross steps, counts that are refused, and the level that opens the task.
 */
#include <string>
#include <vector>

#include "src/lobby/GrandTaskLogic.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/TimeLogic.h"
#include "tests/lobby/MetaTestSupport.h"

namespace {

// Red-block steps 1-3 need 20, 30 and 40 and pay 50 coins, 15 minutes of "BuffReward" and two
// hammers; step 10 is another kind of target.
class GrandTaskLogicTest : public MetaTest::Fixture {
protected:
    void SetUp() override {
        MetaTest::Fixture::SetUp();
        SetPlayer(0, {});
        // Keeps the task open for the fixture's player; a test that wants it locked raises this
        // level and then calls Start again.
        MetaLogic::Inst()->Config.GrandTaskUnlockLevel = 1;
    }
    GrandTaskLogic& Logic() { return *GrandTaskLogic::Inst(); }
    // Replaces the current task by step and count; the model's start and end times stay at their
    // defaults.
    void Start(int taskId, int count, int type = 0) {
        GrandTaskModel model;
        model.TaskId = taskId;
        model.Type = type;
        model.TargetCount = count;
        Logic().UpdateGrandTask(model);
    }
    // Each step state as "task>new start/target count", with "paid" for a step reached.
    std::vector<std::string> States() {
        std::vector<std::string> texts;
        for (const GrandTaskStepState& s : Logic().TaskStepStates())
            texts.push_back(std::to_string(s.TaskId) + ">" + std::to_string(s.NewTaskId) + " " +
                            std::to_string(s.StartCount) + "/" + std::to_string(s.TaskCount) + " " +
                            std::to_string(s.Count) + (s.Reached ? " paid" : ""));
        return texts;
    }
};

// Surplus carries over to the next step. With 15 of 20 and 40 more, step 1 ends at 55 and passes
// on 35, step 2 needs 30 and passes on 5, and step 3 stands at 5 of 40. Coins rise by 50 only, as
// step 2 pays in "BuffReward", and that fresh buff does not double the 5 carried on.
TEST_F(GrandTaskLogicTest, CountsCrossStepsPayInOrderAndAreMirrored) {
    const struct {
        const char* name;
        int task, count, add;
        bool buff;
        std::vector<std::string> states;
        int coins, hammers, taskAfter, countAfter;
    } cases[] = {
        {"partial", 1, 5, 7, false, {"1>1 5/20 12"}, 100, 0, 1, 12},
        {"one step", 1, 15, 10, false, {"1>2 15/20 25 paid", "2>2 0/30 5"}, 150, 0, 2, 5},
        {"two steps in one level",
         1,
         15,
         40,
         false,
         {"1>2 15/20 55 paid", "2>3 0/30 35 paid", "3>3 0/40 5"},
         150,
         0,
         3,
         5},
        {"doubled by the buff", 1, 0, 7, true, {"1>1 0/20 14"}, 100, 0, 1, 14},
        // The chain's last step pays once, is recorded once (shown as paid) and stays current.
        {"reaching the last step", 3, 35, 10, false, {"3>3 35/40 45 paid"}, 100, 2, 3, 45},
        {"on a last step already reached", 3, 45, 10, false, {"3>3 45/40 55"}, 100, 0, 3, 55},
    };
    for (const auto& c : cases) {
        SetPlayer(0, {});
        // Given after the player is reset and before the count, which it doubles: 7 targets are
        // recorded as 14.
        if (c.buff) User().AddBuff(RewardType::BuffReward, TimeSpan::Make(0, 0, 10, 0));
        Start(c.task, c.count);
        Logic().AddTargetCount(0, c.add);
        EXPECT_EQ(States(), c.states) << c.name;
        EXPECT_EQ(User().Coins(), c.coins) << c.name;
        EXPECT_EQ(User().GetGoodsCount(201), c.hammers) << c.name;
        EXPECT_EQ(User().UserExtend().GrandTask.TaskId, c.taskAfter) << c.name;
        EXPECT_EQ(User().UserExtend().GrandTask.TargetCount, c.countAfter) << c.name;
    }
}

TEST_F(GrandTaskLogicTest, NothingIsCountedWhenTheTaskCannotTakeIt) {
    const struct {
        const char* name;
        int task, unlockLevel, addType, add;
    } cases[] = {
        {"locked", 1, 5, 0, 7},
        {"another kind of target", 1, 1, 1, 7},
        {"no current step", 99, 1, 0, 7},
        {"a negative count", 1, 1, 0, -7},
    };
    for (const auto& c : cases) {
        // The records of an earlier level are not replayed after a level that counted nothing.
        MetaLogic::Inst()->Config.GrandTaskUnlockLevel = 1;
        // Leaves records behind on purpose: 25 targets reach step 1 at 20 and put 5 on step 2,
        // which makes two records.
        Start(1, 0);
        Logic().AddTargetCount(0, 25);
        ASSERT_EQ(Logic().TaskStepStates().size(), 2u) << c.name;
        // The seeding count paid step 1's 50 coins, so the player is reset for the check on 100
        // coins below.
        SetPlayer(0, {});
        MetaLogic::Inst()->Config.GrandTaskUnlockLevel = c.unlockLevel;
        Start(c.task, 3);
        Logic().AddTargetCount(c.addType, c.add);
        EXPECT_EQ(States(), std::vector<std::string>{}) << c.name;
        // The stored count survives a refusal, even for step 99, where the current task still
        // exists to be asked.
        EXPECT_EQ(Logic().CurrentGrandTask()->Count(), 3) << c.name;
        EXPECT_EQ(User().Coins(), 100) << c.name;
    }
}

// The unlock level itself is already open: 9 of 10 is locked, 10 of 10 is not. Level and config
// are set before Start so that the task is set up under them.
TEST_F(GrandTaskLogicTest, LockedUntilTheUnlockLevelCountingLevelOneAsOne) {
    const struct {
        int level, unlock;
        bool locked;
    } cases[] = {{0, 1, false}, {1, 1, false}, {1, 2, true}, {9, 10, true}, {10, 10, false}};
    for (const auto& c : cases) {
        MetaLogic::Inst()->Config.GrandTaskUnlockLevel = c.unlock;
        User().Level(c.level);
        Start(1, 0);
        EXPECT_EQ(Logic().CurrentGrandTask()->IsLocked, c.locked) << c.level << "/" << c.unlock;
    }
    Logic().Unlock();
    EXPECT_FALSE(Logic().CurrentGrandTask()->IsLocked);
}

} // namespace
