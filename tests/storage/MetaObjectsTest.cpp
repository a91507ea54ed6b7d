/*
 * Checks the chapter and grand task objects, which combine fixed table rows with a player's
 * progress. The chapter tests build their rows in memory, complete tasks and watch which group and
 * tasks become current. The grand task tests read rows from a table text, then check how a count
 * moves on to the next row and what the step state reports. Rows are held by pointer, so they have
 * to outlive the objects made from them.
 */
#include <string>
#include <vector>

#include "src/storage/ChapterBo.h"
#include "src/storage/GrandTaskBo.h"
#include "tests/storage/PlayerTestSupport.h"
#include "tests/storage/TableFixtures.h"

namespace {

using Framework::Tables::TableChapter;
using Framework::Tables::TableGrandTask;
using Framework::Tables::TableTask;

// Task rows by (id, group, part, step), kept alive for the chapter that points at them.
class ChapterFixture : public ::testing::Test {
protected:
    // Each call clears and refills the shared rows, so a chapter from an earlier call must no
    // longer be used. That is why a test calls this once and builds further chapters from a copy
    // of the task list.
    ChapterBo Make(const std::vector<std::array<int, 4>>& rows,
                   ChapterStatusEnum status = ChapterStatusEnum::Init) {
        chapterRow.Id = 4;
        taskRows.clear();
        taskRows.reserve(rows.size());
        std::vector<TaskBo> tasks;
        for (const auto& [id, group, part, step] : rows) {
            TableTask& row = taskRows.emplace_back();
            row.Id = id;
            row.Group = group;
            row.Part = part;
            row.Step = step;
            row.Cost = 3;
        }
        // The pointers are taken only after the vector has stopped growing; a later reallocation
        // would leave them dangling.
        for (const TableTask& row : taskRows)
            tasks.emplace_back(&row);
        return ChapterBo(&chapterRow, std::move(tasks), status);
    }
    static std::vector<int> Ids(const std::vector<TaskBo*>& tasks) {
        std::vector<int> ids;
        for (const TaskBo* t : tasks)
            ids.push_back(t->Meta->Id);
        return ids;
    }

    TableChapter chapterRow;
    std::vector<TableTask> taskRows;
};

TEST_F(ChapterFixture, GroupsArePlayedInAscendingOrder) {
    // The rows list group 3 first, so neither row order nor id order would give the expected 1, 2,
    // 3. Group 1 holds tasks 2 and 4, and both must be done before group 2 becomes current.
    ChapterBo chapter = Make({{1, 3, 1, 1}, {2, 1, 1, 1}, {3, 2, 1, 1}, {4, 1, 2, 1}});
    EXPECT_EQ(chapter.GroupIds(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(chapter.CurrentGroupId(), 1);
    chapter.Unlock();
    EXPECT_TRUE(chapter.IsStarted());
    chapter.CompleteTask(*chapter.GetTask(2));
    EXPECT_EQ(chapter.CurrentGroupId(), 1) << "group 1 still has task 4";
    chapter.CompleteTask(*chapter.GetTask(4));
    EXPECT_EQ(chapter.CurrentGroupId(), 2);
    chapter.CompleteTask(*chapter.GetTask(3));
    EXPECT_EQ(chapter.CurrentGroupId(), 3);
    EXPECT_FALSE(chapter.IsCompleted());
    chapter.CompleteTask(*chapter.GetTask(1));
    EXPECT_TRUE(chapter.IsCompleted());
    EXPECT_EQ(chapter.CurrentGroupId(), 3) << "all done: the last group";
    // An unknown id gives null, so callers have to check before they dereference.
    EXPECT_EQ(chapter.GetTask(99), nullptr);
}

TEST_F(ChapterFixture, AStartedChapterSeeksPastFinishedGroups) {
    ChapterBo built = Make({{1, 1, 1, 1}, {2, 2, 1, 1}, {3, 3, 1, 1}});
    // The copied tasks still point at the fixture's rows, so both chapters below share them while
    // each has its own statuses.
    std::vector<TaskBo> tasks = built.Tasks;
    tasks[0].Status = TaskStatusEnum::Done;
    ChapterBo started(&chapterRow, tasks, ChapterStatusEnum::Started);
    // Group 1 has only the finished task, so the seek stops at group 2.
    EXPECT_EQ(started.CurrentGroupId(), 2);
    ChapterBo init(&chapterRow, tasks, ChapterStatusEnum::Init);
    EXPECT_EQ(init.CurrentGroupId(), 1) << "only a started chapter seeks when built";
    // A chapter needs at least one task, otherwise there would be no group to make current.
    EXPECT_THROW(ChapterBo(&chapterRow, {}, ChapterStatusEnum::Init), std::invalid_argument);
}

TEST_F(ChapterFixture, ActiveTasksAreThePartsLowestOpenSteps) {
    // Task 11 comes before task 10 because its step is lower within part 1. Tasks 12 and 14 are
    // open at once despite steps 5 and 4, since steps are compared only inside a part. Task 13
    // stays out because group 2 is not current.
    ChapterBo chapter = Make({{10, 1, 1, 2}, {11, 1, 1, 1}, {12, 1, 2, 5}, {13, 2, 1, 1}, {14, 1, 3, 4}});
    EXPECT_EQ(Ids(chapter.GetActiveTasks()), (std::vector<int>{11, 12, 14}));
    chapter.CompleteTask(*chapter.GetTask(11));
    // Finishing step 1 of part 1 opens step 2, which is task 10.
    EXPECT_EQ(Ids(chapter.GetActiveTasks()), (std::vector<int>{10, 12, 14}));
    chapter.CompleteTask(*chapter.GetTask(12));
    // Part 2 had a single step, so it now contributes nothing.
    EXPECT_EQ(Ids(chapter.GetActiveTasks()), (std::vector<int>{10, 14}));
}

TEST_F(ChapterFixture, ProgressAndPaths) {
    ChapterBo chapter = Make({{1, 1, 1, 1}, {2, 1, 2, 1}, {3, 1, 3, 1}, {4, 1, 4, 1}});
    chapter.CompleteTask(chapter.Tasks[2]);
    // One finished task out of four gives 0.25; the count works even though the chapter was never
    // unlocked.
    EXPECT_FLOAT_EQ(chapter.Progress(), 0.25f);
    EXPECT_EQ(chapter.StoryImage(), "Texture/ChapterImages/Chapter4/chapter4_bg");
    EXPECT_EQ(chapter.GetDiaryPhoto(2), "Texture/ChapterImages/Chapter4/diary2");
    // The cost is 3 for each row from Make, and having exactly that many is enough.
    EXPECT_TRUE(chapter.Tasks[0].IsStarEnough(3));
    EXPECT_FALSE(chapter.Tasks[0].IsStarEnough(2));
}

TEST(GrandTaskStepStateTest, DerivedValues) {
    struct Case {
        int taskCount, count;
        int progressCount;
        float amount, animTime;
    };
    // A count above the target is cut to it: 15 of 10 gives 10 and a full bar. The times fit 1.2
    // times the amount with a floor of 0.5: half a bar gives 0.6, while 0.2 would give 0.24 and is
    // raised.
    for (const Case& c :
         {Case{10, 15, 10, 1.0f, 1.2f}, Case{10, 2, 2, 0.2f, 0.5f}, Case{10, 5, 5, 0.5f, 0.6f}}) {
        GrandTaskStepState state;
        state.TaskCount = c.taskCount;
        state.Count = c.count;
        EXPECT_EQ(state.ProgressCount(), c.progressCount);
        EXPECT_FLOAT_EQ(state.ProgressAmount(), c.amount);
        EXPECT_FLOAT_EQ(state.AnimTime(), c.animTime);
    }
    GrandTaskStepState moved;
    moved.TaskId = 1;
    // A different new id is what marks the move to another task.
    moved.NewTaskId = 2;
    EXPECT_TRUE(moved.HasNewTask());
}

class GrandTaskBoTest : public PlayerTest::Fixture {
protected:
    StorageTest::TableTexts tables{{{"Table/GrandTask", StorageTest::kGrandTaskTable}}};

    // The start equals the fixture's server time and the default end lies far beyond it, so a task
    // made without an end time is still running.
    GrandTaskBo Make(int taskId, int count, int64_t endTime = 4102444800) {
        GrandTaskModel model;
        model.TaskId = taskId;
        model.TargetCount = count;
        model.StartTime = 1700000000;
        model.EndTime = endTime;
        return GrandTaskBo(Table::GrandTask.Get(taskId), model);
    }
};

TEST_F(GrandTaskBoTest, TheSurplusCarriesOverToTheNextRow) {
    // Progress 1.25 for a count of 25 means that row 1 asks for 20. Progress is not cut at 1, and
    // the 5 left over become the count of row 2.
    GrandTaskBo task = Make(1, 25);
    EXPECT_EQ(task.MetaList().size(), 3u) << "only the rows of its own type";
    EXPECT_TRUE(task.IsTargetCompleted());
    EXPECT_FLOAT_EQ(task.Progress(), 1.25f);
    ASSERT_TRUE(task.StartNewTarget());
    EXPECT_EQ(task.Meta->Id, 2);
    EXPECT_EQ(task.Count(), 5);
    EXPECT_TRUE(task.IsBuffReward());

    // No row follows the third, so the move is refused and the count of 45 stays whole instead of
    // losing the target.
    GrandTaskBo last = Make(3, 45);
    EXPECT_FALSE(last.StartNewTarget());
    EXPECT_EQ(last.Meta->Id, 3);
    EXPECT_EQ(last.Count(), 45);
    EXPECT_FALSE(last.IsAllCompleted());

    // No grand task row has id 99; such a task counts as all completed and has an empty list,
    // unlike the last row above.
    GrandTaskBo none = Make(99, 0);
    EXPECT_TRUE(none.IsAllCompleted());
    EXPECT_TRUE(none.MetaList().empty());
}

TEST_F(GrandTaskBoTest, StepStateAndTime) {
    GrandTaskBo task = Make(2, 12);
    // Adding raises the running count from 12 to 15, and because no row was crossed the new id
    // stays 2.
    task.Add(3);
    GrandTaskStepState state = task.CreateTaskStepState();
    EXPECT_EQ(state.TaskId, 2);
    EXPECT_EQ(state.NewTaskId, 2);
    EXPECT_EQ(state.TaskCount, 30);
    EXPECT_EQ(state.Count, 15);
    EXPECT_EQ(state.StartCount, 0);
    EXPECT_EQ(state.RewardType, "BuffReward");
    EXPECT_EQ(state.RewardAmount, 15);
    EXPECT_GT(task.TimeLeft(), TimeSpan{});
    // This end is 100 s after the server time set by the fixture, yet no time is expected to be
    // left, so the result does not follow that clock.
    EXPECT_EQ(Make(2, 0, 1700000100).TimeLeft(), TimeSpan{}) << "ended";
    EXPECT_EQ(task.StartTime.Kind(), DateTimeKind::Local);
    // Compared in UTC so that the result does not depend on the time zone of the machine.
    EXPECT_EQ(task.StartTime.ToUniversalTime(), DateTime(2023, 11, 14, 22, 13, 20, DateTimeKind::Utc));

    // The fresh account has no buffs, so the span starts at zero. The task was made earlier, so
    // the 90 s below show that it reads the current account when asked.
    SetPlayer(5);
    EXPECT_EQ(task.TargetBuffTimeSpan(), TimeSpan{});
    User().AddBuff("BuffReward", TimeSpan::FromSeconds(90));
    EXPECT_EQ(task.TargetBuffTimeSpan(), TimeSpan::FromSeconds(90));
}

TEST(GrandTaskTypeTest, ParsesNamesInAnyCase) {
    EXPECT_EQ(GrandTaskBo::ParseGrandTaskType("redblock"), GrandTaskType::RedBlock);
    // The message is checked as well as the type, which EXPECT_THROW alone cannot do. FAIL leaves
    // the test if nothing is thrown.
    try {
        GrandTaskBo::ParseGrandTaskType("Lantern");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "unknown type|Lantern");
    }
}

} // namespace
