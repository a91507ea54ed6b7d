/*
 * Tests how TaskLogic builds the chapters from the tables and the player's chapter records, and
 * how completing, claiming and unlocking change them. The usual course is SetPlayer, then
 * Logic().Init(), then one call whose effect is read in several places: the chapter objects, the
 * stored model status, the requests sent and the actions raised. TaskLogic is a singleton, so a
 * new SetPlayer counts only after another Init. The last test feeds a recorded start-up reply
 * through RpcLogic instead.
 */
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "src/lobby/GrandTaskLogic.h"
#include "src/lobby/story/StoryLogic.h"
#include "src/lobby/TaskLogic.h"
#include "tests/lobby/MetaTestSupport.h"

namespace {

using Texts = std::vector<std::string>;
using Ids = std::vector<int>;

class TaskLogicTest : public MetaTest::Fixture {
protected:
    TaskLogic& Logic() { return *TaskLogic::Inst(); }
    // Reads IsDone from the chapter's own tasks, in their stored order, so the expected lists must
    // be in id order.
    Ids DoneIds(int chapterId) {
        Ids done;
        for (const TaskBo& task : Logic().GetChapter(chapterId)->Tasks)
            if (task.IsDone()) done.push_back(task.Meta->Id);
        return done;
    }
    // Looks at the current chapter only; open tasks of other chapters never appear here.
    Ids ActiveIds() {
        Ids active;
        for (const TaskBo* task : Logic().GetCurrentChapter()->GetActiveTasks())
            active.push_back(task->Meta->Id);
        return active;
    }
};

TEST_F(TaskLogicTest, TheCurrentChapterFollowsTheChapterStatuses) {
    // A chapter record is {chapter id, status, done task ids}, with status 0 Init, 1 Started, 2
    // Completed and 3 Rewarded. The choice goes by status first: the lowest Started, else a
    // Completed one, else the last Rewarded. With {1, 3}, {2, 3}, {3, 0} the Init record of
    // chapter 3 is passed over and chapter 2 is current.
    const struct {
        const char* name;
        std::vector<MetaTest::ChapterState> chapters;
        int current;
    } cases[] = {
        // A fresh player (no records) begins at the first chapter, not the last.
        {"fresh player", {}, 1},
        {"only Init records", {{1, 0, {}}, {2, 0, {}}}, 1},
        {"two Started: the lower", {{2, 1, {}}, {3, 1, {}}}, 2},
        {"no Started: the last Completed", {{1, 2, {}}, {2, 2, {}}}, 2},
        {"Completed before Rewarded", {{1, 2, {}}, {2, 3, {}}}, 1},
        {"only Rewarded: the last", {{1, 3, {}}, {2, 3, {}}, {3, 0, {}}}, 2},
        {"Started wins over all", {{1, 3, {}}, {2, 2, {}}, {3, 1, {}}}, 3},
    };
    for (const auto& c : cases) {
        SetPlayer(10, c.chapters);
        Logic().Init();
        EXPECT_EQ(Logic().CurrentChapterId(), c.current) << c.name;
        EXPECT_EQ(Logic().LastChapterId(), 3) << c.name;
    }
}

TEST_F(TaskLogicTest, TasksAreDoneByTheChapterStatusOrTheDoneList) {
    // Below Completed the list decides, even for an Init chapter; from Completed on the status
    // decides and the list is ignored. Id 21 belongs to chapter 2, so in chapter 1's list it marks
    // nothing as done.
    const struct {
        const char* name;
        int status;
        std::vector<int> taskIds;
        Ids done;
    } cases[] = {
        {"Started with a list", 1, {2}, {2}},
        {"Init with a list", 0, {1, 3}, {1, 3}},
        {"Completed whatever the list", 2, {2}, {1, 2, 3}},
        // Rewarded comes after Completed: every task is done, also when the list lost some.
        {"Rewarded whatever the list", 3, {}, {1, 2, 3}},
        {"an id of another chapter", 1, {21}, {}},
    };
    for (const auto& c : cases) {
        SetPlayer(10, {{1, c.status, c.taskIds}});
        Logic().Init();
        EXPECT_EQ(DoneIds(1), c.done) << c.name;
    }
}

TEST_F(TaskLogicTest, ChaptersHoldTheirTasksInIdOrderAndOnlyChaptersWithTasksExist) {
    SetPlayer(10, {});
    Logic().Init();
    Ids chapters;
    for (const auto& chapter : Logic().Chapters())
        chapters.push_back(chapter->Id());
    EXPECT_EQ(chapters, (Ids{1, 2, 3}));
    Ids tasks;
    for (const TaskBo& task : Logic().GetChapter(1)->Tasks)
        tasks.push_back(task.Meta->Id);
    EXPECT_EQ(tasks, (Ids{1, 2, 3}));
    // Asking for a chapter that was not built gives null and a log line, not an exception, so
    // callers have to check the result.
    EXPECT_EQ(Logic().GetChapter(4), nullptr) << "chapter 4 has no task";
    EXPECT_TRUE(log.Contains("no chapter 4"));
    EXPECT_FALSE(Logic().IsLastChapter(2));
    EXPECT_TRUE(Logic().IsLastChapter(3));
}

TEST_F(TaskLogicTest, InconsistentTablesFailInitAndKeepTheChaptersBuiltBefore) {
    SetPlayer(10, {{1, 1, {}}});
    // This good Init gives the three chapters that the failing ones below must leave in place.
    Logic().Init();
    const struct {
        const char* name;
        std::string tasks;
    } cases[] = {
        {"a task of a chapter the table lacks",
         "[" + MetaTest::TaskRow(91, 9, 1, 1, 1, 1, "mei", "task1") + "]"},
        {"no task at all", "[]"},
    };
    for (const auto& c : cases) {
        // The chapter table stays valid and only the tasks are swapped. The first case has task 91
        // point to chapter 9, which has no row; the second leaves no task to build a chapter from.
        StorageTest::TableTexts broken({{"Table/Chapter", MetaTest::kChapterTable}, {"Table/Task", c.tasks}});
        // Init has to throw before it touches the built state: afterwards there are still three
        // chapters and chapter 1 is still current.
        EXPECT_THROW(Logic().Init(), std::invalid_argument) << c.name;
        EXPECT_EQ(Logic().Chapters().size(), 3u) << c.name;
        EXPECT_EQ(Logic().CurrentChapterId(), 1) << c.name;
    }
}

TEST_F(TaskLogicTest, ActiveTasksAreTheCurrentGroupsAndTheNpcFindsItsOwn) {
    SetPlayer(10, {{1, 1, {}}});
    Logic().Init();
    // Tasks 1 and 2 form group 1, and both are open at once; the tasks of a later group stay out
    // until the whole group is done.
    EXPECT_EQ(ActiveIds(), (Ids{1, 2}));
    // Task 3 (group 2) is "baba"'s too, but waits until group 1 is done.
    ASSERT_NE(Logic().GetTaskByNpcName("baba"), nullptr);
    EXPECT_EQ(Logic().GetTaskByNpcName("baba")->Meta->Id, 2);
    EXPECT_EQ(Logic().GetTaskByNpcName("nobody"), nullptr);

    // With 1 and 2 done, group 2 opens. The same name "baba" now leads to task 3 instead of task
    // 2, so the lookup goes by active tasks and not by the first match in the chapter.
    SetPlayer(10, {{1, 1, {1, 2}}});
    Logic().Init();
    EXPECT_EQ(ActiveIds(), (Ids{3}));
    EXPECT_EQ(Logic().GetTaskByNpcName("baba")->Meta->Id, 3);
}

TEST_F(TaskLogicTest, CompletingATaskSendsAndCompletesItInItsOwnChapter) {
    // Chapter 1 is current; task 21 belongs to chapter 2.
    SetPlayer(10, {{1, 1, {}}, {2, 1, {}}});
    Logic().Init();
    ASSERT_EQ(Logic().CurrentChapterId(), 1);
    // A copy is handed to CompleteTask, while the result is read back from chapter 2 itself, so
    // the call must find the chapter by the task and not by what is current.
    const TaskBo task21 = *Logic().GetChapter(2)->GetTask(21);
    EXPECT_TRUE(Logic().CompleteTask(task21));
    EXPECT_EQ(ChapterActions(), (Texts{"CompleteTask 2 21"}));
    EXPECT_EQ(DoneIds(2), (Ids{21}));
    // Task 21 alone is enough to complete chapter 2. Both the chapter object and the stored model
    // must show it, while chapter 1 keeps status 1.
    EXPECT_TRUE(Logic().GetChapter(2)->IsCompleted());
    EXPECT_EQ(ModelStatus(2), 2);
    EXPECT_EQ(DoneIds(1), Ids{});
    EXPECT_EQ(ModelStatus(1), 1);
}

TEST_F(TaskLogicTest, AChapterBecomesCompletedOnlyWithItsLastTask) {
    SetPlayer(10, {{1, 1, {}}});
    Logic().Init();
    // This reference is read again after every CompleteTask, so the chapter has to be updated in
    // place.
    ChapterBo& chapter = *Logic().GetCurrentChapter();
    for (int id : {1, 2}) {
        Logic().CompleteTask(*chapter.GetTask(id));
        EXPECT_TRUE(chapter.IsStarted()) << id;
    }
    // Two done tasks finish group 1, which moves the group on to 2 but leaves the chapter Started;
    // only task 3 completes it.
    EXPECT_EQ(chapter.CurrentGroupId(), 2);
    Logic().CompleteTask(*chapter.GetTask(3));
    EXPECT_TRUE(chapter.IsCompleted());
    EXPECT_EQ(ModelStatus(1), 2);
    EXPECT_EQ(ChapterActions(), (Texts{"CompleteTask 1 1", "CompleteTask 1 2", "CompleteTask 1 3"}));
}

TEST_F(TaskLogicTest, ClaimingGrantsEveryChapterRewardOnce) {
    SetPlayer(10, {{1, 2, {}}});
    Logic().Init();
    ChapterBo& chapter = *Logic().GetChapter(1);
    ASSERT_TRUE(TaskLogic::ClaimChapterReward(chapter));
    EXPECT_TRUE(chapter.IsRewarded());
    EXPECT_EQ(ModelStatus(1), 3);
    // The player starts with 100 coins, as the refused claims below show, so the reward pays 250.
    // Coins and the seven goods make up the eight entries.
    EXPECT_EQ(User().Coins(), 350);
    // All eight entries, although chapter 1's gift box shows only five.
    for (int goods : {201, 101, 102, 103, 205, 203, 202})
        EXPECT_EQ(User().GetGoodsCount(goods), 1) << goods;
    EXPECT_EQ(ChapterActions(), (Texts{"CollectReward 1 0"}));
    EXPECT_EQ(actions, (Texts{"ClaimChapterReward"}));

    // A second claim (or one on a chapter still running) would pay again: refused.
    SetPlayer(10, {{1, 3, {}}, {2, 1, {}}});
    Logic().Init();
    for (int id : {1, 2}) {
        EXPECT_FALSE(TaskLogic::ClaimChapterReward(*Logic().GetChapter(id))) << id;
    }
    EXPECT_EQ(User().Coins(), 100);
    EXPECT_EQ(ChapterActions(), (Texts{"CollectReward 1 0"}));
    EXPECT_EQ(actions, (Texts{"ClaimChapterReward"}));
}

TEST_F(TaskLogicTest, UnlockingMovesOnFromAFinishedChapterOnly) {
    // A refused unlock must leave the current chapter as it was and send nothing. The request
    // names the chapter that is left: going from 1 to 2 sends "UnlockChapter 1 0".
    const struct {
        const char* name;
        std::vector<MetaTest::ChapterState> chapters;
        bool unlocked;
        int current;
        Texts sent;
    } cases[] = {
        {"from Completed", {{1, 2, {}}}, true, 2, {"UnlockChapter 1 0"}},
        {"from Rewarded", {{1, 3, {}}}, true, 2, {"UnlockChapter 1 0"}},
        {"on the last chapter", {{1, 3, {}}, {2, 3, {}}, {3, 2, {}}}, false, 3, {}},
        {"from a chapter still running", {{1, 1, {}}}, false, 1, {}},
    };
    for (const auto& c : cases) {
        // Both lists gather over the whole test, so they are emptied for each case; otherwise the
        // second case would also see the first one's request.
        sent.clear();
        actions.clear();
        SetPlayer(10, c.chapters);
        Logic().Init();
        EXPECT_EQ(Logic().UnlockToNextChapter(), c.unlocked) << c.name;
        EXPECT_EQ(Logic().CurrentChapterId(), c.current) << c.name;
        EXPECT_EQ(ChapterActions(), c.sent) << c.name;
        if (!c.unlocked) {
            EXPECT_EQ(actions, Texts{}) << c.name;
            continue;
        }
        EXPECT_TRUE(Logic().GetCurrentChapter()->IsStarted()) << c.name;
        // The player had no record for chapter 2, so unlocking has to put one into the model as
        // well as start the chapter object.
        EXPECT_EQ(ModelStatus(2), 1) << c.name;
        EXPECT_EQ(actions, (Texts{"UnlockNewChapter"})) << c.name;
        EXPECT_TRUE(log.Contains("chapter 2 set to Started!")) << c.name;
    }
}

// The recorded reply: chapter 1 Rewarded, chapter 2 Started, stories 1, 2 and 5 finished, grand task
// step 3 with 12 counted at level 14.
TEST_F(TaskLogicTest, TheStartUpReplyRebuildsTheMetaStateThroughTheInstalledSteps) {
    auto text =
        Engine::Files::ReadText(std::string(LV_SOURCE_DIR) + "/tests/storage/fixtures/GameInitReply.json");
    // The reply goes straight into OnGameInit, without a request. This test calls no Init itself,
    // so the chapters, stories and grand task checked below come from the steps that OnGameInit
    // runs.
    RpcLogic::Inst()->OnGameInit(Engine::ParseJson(text.value_or("")).Value);
    EXPECT_EQ(Logic().CurrentChapterId(), 2);
    EXPECT_EQ(DoneIds(1), (Ids{1, 2, 3}));
    StoryLogic& stories = *StoryLogic::Inst();
    EXPECT_EQ(stories.GetStory("task1")->Status, StoryStatusEnum::Done);
    EXPECT_EQ(stories.GetStory("task3")->Status, StoryStatusEnum::Init);
    GrandTaskBo* grand = GrandTaskLogic::Inst()->CurrentGrandTask();
    ASSERT_NE(grand, nullptr);
    EXPECT_EQ(grand->Meta->Id, 3);
    EXPECT_EQ(grand->Count(), 12);
    EXPECT_FALSE(grand->IsLocked);
}

} // namespace
