/*
 * Runs tasks and stories through their mediators against the recorded panel opener of the base
 * fixture. StartTask opens a story panel; closing that panel ends the story, and only then is the
 * task paid, completed and announced. Build() comes first in each test, since it fills the player
 * and the logic singletons the mediators work on. Results are read from the player's stars, the
 * chapter actions sent to the gateway, and the actions journal, where bus messages and callbacks
 * share one order.
 */
#include <memory>
#include <string>
#include <vector>

#include "src/lobby/LobbyPlatform.h"
#include "src/lobby/LocalLogic.h"
#include "src/lobby/story/StoryLogic.h"
#include "src/lobby/story/StoryMediator.h"
#include "src/lobby/TaskLogic.h"
#include "src/lobby/TaskMediator.h"
#include "tests/lobby/MetaTestSupport.h"

namespace {

using Texts = std::vector<std::string>;

// Stars 10; chapter 1 Started. Task costs: 1 (task 1), 2 (task 2), 3 (task 3); task 21 of chapter 2
// names a story that does not exist.
class MediatorTest : public MetaTest::Fixture {
protected:
    // The player's records must be in place before TaskLogic's Init, which builds the chapters
    // from them. Calling this again within a test starts over with other stars and finished tasks.
    void Build(int stars, std::vector<MetaTest::ChapterState> chapters = {{1, 1, {}}, {2, 1, {}}}) {
        SetPlayer(stars, chapters);
        TaskLogic::Inst()->Init();
        StoryLogic::Inst()->Init();
    }
    // The chapter and the id must exist, as neither lookup is checked. Look the task up again
    // after an Init instead of keeping the reference, because Init rebuilds the chapters.
    TaskBo& Task(int chapter, int id) { return *TaskLogic::Inst()->GetChapter(chapter)->GetTask(id); }
    // any_cast needs the exact type, so a panel without a story must still be given a null
    // shared_ptr<StoryBo>; a plain nullptr would throw here.
    std::shared_ptr<StoryBo> StoryArg(size_t i) {
        return std::any_cast<std::shared_ptr<StoryBo>>(opened.at(i).args.at(0));
    }
    // Writes to the same journal as the action bus, so a test can check that a callback ran after
    // the announcements. It captures the fixture and must not run after it is gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { actions.push_back(what); };
    }
};

TEST_F(MediatorTest, ATaskPlaysItsStoryAndIsPaidAndCompletedWhenThePanelCloses) {
    Build(10);
    TaskMediator::Inst()->StartTask(2, Note("onComplete"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].path, "Prefab/GameUI/Dialog/UIStoryPanel");
    EXPECT_TRUE(opened[0].isPop);
    ASSERT_NE(StoryArg(0), nullptr);
    EXPECT_EQ(StoryArg(0)->StoryId, "task2");
    EXPECT_EQ(StoryArg(0)->Status, StoryStatusEnum::Started);
    EXPECT_EQ(User().Stars(), 10) << "nothing is paid before the story ends";
    // ChapterActions() also answers the calls in flight and keeps adding to one list, so a later
    // check sees everything sent since the test began.
    EXPECT_EQ(ChapterActions(), Texts{});

    CloseLastPanel();
    // Task 2 costs 2 stars: 10 - 2 = 8.
    EXPECT_EQ(User().Stars(), 8);
    EXPECT_TRUE(Task(1, 2).IsDone());
    EXPECT_EQ(StoryLogic::Inst()->GetStory("task2")->Status, StoryStatusEnum::Done);
    EXPECT_EQ(User().StoryIds(), (std::vector<int32_t>{2}));
    EXPECT_EQ(ChapterActions(), (Texts{"CompleteTask 1 2"}));
    // Paid without a counter update: the stars flew off as the player paid.
    EXPECT_EQ(actions, (Texts{"TaskCompleted:2", "onComplete"}));
    EXPECT_EQ(StoryMediator::Inst()->CurrentStory(), nullptr);
}

TEST_F(MediatorTest, TheLastTaskOfAChapterAlsoAnnouncesTheChapter) {
    // Tasks 1 and 2 are already done, which leaves task 3 as the last one open in chapter 1.
    Build(10, {{1, 1, {1, 2}}, {2, 1, {}}});
    TaskMediator::Inst()->StartTask(Task(1, 3));
    CloseLastPanel();
    // Both messages carry the task, so the number after ChapterCompleted is task id 3, not chapter
    // id 1.
    EXPECT_EQ(actions, (Texts{"TaskCompleted:3", "ChapterCompleted:3"}));
    EXPECT_TRUE(TaskLogic::Inst()->GetChapter(1)->IsCompleted());
}

TEST_F(MediatorTest, ATaskWithoutAStoryOpensAnEmptyPanelAndCompletesOnClose) {
    Build(10);
    TaskMediator::Inst()->StartTask(Task(2, 21));
    ASSERT_EQ(opened.size(), 1u);
    // No dialog row has the group "nostory", so the panel gets a null story; its closing must
    // still complete the task.
    EXPECT_EQ(StoryArg(0), nullptr);
    CloseLastPanel();
    EXPECT_TRUE(Task(2, 21).IsDone());
    EXPECT_EQ(ChapterActions(), (Texts{"CompleteTask 2 21"}));
    EXPECT_EQ(actions, (Texts{"TaskCompleted:21", "ChapterCompleted:21"}));
}

// Stars never go negative and a task is never paid twice.
TEST_F(MediatorTest, ATaskThePlayerCannotPayOrHasDoneIsRefused) {
    const struct {
        const char* name;
        int stars;
        std::vector<int> done;
        int task;
        const char* line;
    } cases[] = {
        {"too few stars", 2, {}, 3, "task 3 costs 3 stars; the player has 2"},
        {"no stars", 0, {}, 1, "task 1 costs 1 stars; the player has 0"},
        {"done already", 10, {1}, 1, "task 1 is done already"},
    };
    for (const auto& c : cases) {
        Build(c.stars, {{1, 1, c.done}});
        actions.clear();
        EXPECT_FALSE(TaskMediator::Inst()->CompleteTask(Task(1, c.task))) << c.name;
        EXPECT_EQ(User().Stars(), c.stars) << c.name;
        // The sent list is not emptied between cases, so an action sent by an earlier case would
        // fail here too.
        EXPECT_EQ(ChapterActions(), Texts{}) << c.name;
        EXPECT_EQ(actions, Texts{}) << c.name;
        EXPECT_TRUE(log.Contains(c.line)) << c.name;
    }
    // The exact price is enough.
    Build(3, {{1, 1, {1, 2}}});
    EXPECT_TRUE(TaskMediator::Inst()->CompleteTask(Task(1, 3)));
    EXPECT_EQ(User().Stars(), 0);
}

// A price below zero would hand out stars.
TEST_F(MediatorTest, ATaskWithANegativePriceIsRefused) {
    // Must stand before Build(), whose Init calls read the tables. A check for enough stars alone
    // would let this price through, as 4 is more than -5, and paying it would leave 4 + 5 = 9
    // stars.
    StorageTest::TableTexts texts(std::map<std::string, std::string>{
        {"Table/Chapter", MetaTest::kChapterTable},
        {"Table/Task", "[" + MetaTest::TaskRow(1, 1, 1, 1, 1, -5, "mei", "task1") + "]"},
        {"Table/Dialog", MetaTest::DialogTable()}});
    Build(4, {{1, 1, {}}});
    EXPECT_FALSE(TaskMediator::Inst()->CompleteTask(Task(1, 1)));
    EXPECT_EQ(User().Stars(), 4);
    EXPECT_FALSE(Task(1, 1).IsDone());
    EXPECT_EQ(ChapterActions(), Texts{});
}

// A new login while the story plays rebuilds the chapters: the task is found again by id.
TEST_F(MediatorTest, ATaskIsFoundAgainAfterANewLoginDuringItsStory) {
    Build(10);
    TaskMediator::Inst()->StartTask(Task(1, 1), Note("onComplete"));
    // Replaces the chapter objects, so the task passed to StartTask is no longer the one chapter 1
    // holds. The check after the close looks the task up anew and so sees the new object.
    TaskLogic::Inst()->Init();
    CloseLastPanel();
    EXPECT_TRUE(Task(1, 1).IsDone());
    EXPECT_EQ(actions, (Texts{"TaskCompleted:1", "onComplete"}));
}

TEST_F(MediatorTest, ASecondStoryReplacesTheFirstWithoutFinishingIt) {
    Build(10);
    StoryMediator::Inst()->StartStory("task1", Note("end1"));
    StoryMediator::Inst()->StartStory("task3", Note("end3"));
    EXPECT_TRUE(log.Contains("current story not null, storyId=task1"));
    // The first panel closing later neither ends the second story nor runs the first end.
    panels[0]->GetComponent<BaseUI>()->internal_EndClosing();
    // Were the close not matched to its own story, "end3" would already be here while the second
    // panel is still open.
    EXPECT_EQ(actions, Texts{});
    EXPECT_EQ(StoryMediator::Inst()->CurrentStory()->StoryId, "task3");
    CloseLastPanel();
    EXPECT_EQ(actions, (Texts{"end3"}));
    // A replaced story stays Started; only the one whose panel closed while it was current becomes
    // Done.
    EXPECT_EQ(StoryLogic::Inst()->GetStory("task1")->Status, StoryStatusEnum::Started);
    EXPECT_EQ(StoryLogic::Inst()->GetStory("task3")->Status, StoryStatusEnum::Done);
    // The end action runs once.
    CloseLastPanel();
    // The fixture keeps closed panels in its list, so this was a second close of the same panel.
    EXPECT_EQ(actions, (Texts{"end3"}));
}

TEST_F(MediatorTest, AStoryPanelThatDoesNotOpenStillEndsTheFlow) {
    Build(10);
    // The opener now records the request but returns null. With no panel to close later,
    // StartStory itself has to run the end action, or the caller would wait forever.
    panelsOpen = false;
    StoryMediator::Inst()->StartStory("task1", Note("end"));
    EXPECT_EQ(actions, (Texts{"end"}));
    EXPECT_EQ(StoryLogic::Inst()->GetStory("task1")->Status, StoryStatusEnum::Started)
        << "not recorded as seen";
    EXPECT_EQ(StoryMediator::Inst()->CurrentStory(), nullptr);
    EXPECT_TRUE(log.Contains("the story panel did not open"));
}

} // namespace
