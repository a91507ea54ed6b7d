/*
 * Checks how StoryLogic groups dialog rows into stories by key, and how starting and completing a
 * story changes its status and the player's list of story numbers. The player is set before Init,
 * because Init marks stories as done from the numbers the player already has. Refused keys are
 * looked for in the fixture's log. The last test walks a StoryBo on its own, without tables or a
 * player.
 */
#include <string>
#include <vector>

#include "src/lobby/story/StoryLogic.h"
#include "tests/lobby/MetaTestSupport.h"

namespace {

using Texts = std::vector<std::string>;

class StoryLogicTest : public MetaTest::Fixture {
protected:
    StoryLogic& Logic() { return *StoryLogic::Inst(); }
    Texts Keys() {
        Texts keys;
        for (const auto& [key, story] : Logic().StoryMap())
            keys.push_back(key);
        return keys;
    }
};

TEST_F(StoryLogicTest, StoriesAreTheTaskGroupsWithTheirDialogsInTableOrder) {
    // The last list holds finished story numbers: with 2 in it, "task2" comes out Done while
    // "task1" stays at Init.
    SetPlayer(0, {}, {2});
    Logic().Init();
    EXPECT_EQ(Keys(), (Texts{"task1", "task2", "task3"}));
    const auto story = Logic().GetStory("task1");
    ASSERT_EQ(story->Dialogs.size(), 2u);
    EXPECT_EQ(*story->Dialogs[0].Meta()->Id, "a1");
    EXPECT_EQ(*story->Dialogs[1].Meta()->Id, "a2");
    EXPECT_EQ(story->Status, StoryStatusEnum::Init);
    EXPECT_EQ(Logic().GetStory("task2")->Status, StoryStatusEnum::Done);
    EXPECT_TRUE(log.Contains("Invalid Chapter Group key intro"));
    EXPECT_EQ(Logic().GetStory("intro"), nullptr);
}

// A key that begins with "task" but carries no story number is refused with an error line; Init
// goes on with the other groups.
TEST_F(StoryLogicTest, AGroupKeyWithoutAStoryNumberIsRefusedAndInitGoesOn) {
    // Each key breaks the rule in its own way: no digits, a letter, a sign, a space, or a number
    // beyond the int range.
    const char* refused[] = {"task", "taskX", "task1a", "task-1", "task+1", "task 1", "task99999999999"};
    std::string dialogs = "[" + MetaTest::DialogRow("ok", "task7");
    int n = 0;
    // Each refused row gets its own id, "r0", "r1" and so on. The temporary string lives until the
    // whole statement ends, so c_str() stays valid during the call.
    for (const char* key : refused)
        dialogs += "," + MetaTest::DialogRow(("r" + std::to_string(n++)).c_str(), key);
    dialogs += "," + MetaTest::DialogRow("empty", "") + "]";
    // Replaces the dialog table, so it has to exist before Init reads the rows.
    StorageTest::TableTexts texts({{"Table/Dialog", dialogs}});
    SetPlayer(0, {});
    ASSERT_NO_THROW(Logic().Init());
    EXPECT_EQ(Keys(), (Texts{"task7"}));
    // Matches the full text and the error type, in whatever order the lines were logged.
    for (const char* key : refused) {
        bool reported = false;
        for (const auto& line : log.Lines())
            reported |= line.type == Engine::LogType::Error &&
                        line.text == std::string("Invalid Chapter Group key ") + key +
                                         ": no story number after \"task\"";
        EXPECT_TRUE(reported) << key;
    }
    EXPECT_TRUE(log.Contains("Invalid Chapter Group key "));
}

TEST_F(StoryLogicTest, StoryNumbersAreDigitsAfterTheKeyword) {
    // Leading zeros are plain decimal, so "task012" is 12. 2147483647 is the largest 32-bit int
    // and one more gives no number. The keyword is case-sensitive, and a trailing space spoils the
    // key.
    const struct {
        const char* key;
        std::optional<int> number;
    } cases[] = {
        {"task1", 1},
        {"task012", 12},
        {"task2147483647", 2147483647},
        {"task2147483648", std::nullopt},
        {"task", std::nullopt},
        {"Task1", std::nullopt},
        {"task1 ", std::nullopt},
        {"story1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoryLogic::StoryNumber(c.key), c.number) << c.key;
}

TEST_F(StoryLogicTest, StartingAndCompletingRecordsTheNumberOnce) {
    SetPlayer(0, {}, {5});
    Logic().Init();
    EXPECT_EQ(Logic().StartStory("task9"), nullptr);
    auto story = Logic().StartStory("task3");
    ASSERT_NE(story, nullptr);
    // Moves off the first dialog, so that the index of 0 below proves the second start rewinds the
    // story.
    story->GoNextDialog();
    story = Logic().StartStory("task3");
    EXPECT_EQ(story->Status, StoryStatusEnum::Started);
    EXPECT_EQ(story->DialogIndex(), 0);

    EXPECT_TRUE(Logic().CompleteStory(*story));
    // Completing again still returns true but must not add the number twice: 5 was there, 3 is
    // appended once, giving {5, 3}.
    EXPECT_TRUE(Logic().CompleteStory(*story));
    EXPECT_EQ(story->Status, StoryStatusEnum::Done);
    EXPECT_EQ(User().StoryIds(), (std::vector<int32_t>{5, 3}));
    EXPECT_TRUE(log.Contains("task3 is completed!"));
    EXPECT_TRUE(Sent().empty()) << "stories are not sent";
}

TEST(StoryBoTest, WalkingPastTheLastDialogStaysAtTheEnd) {
    StoryBo story("task1");
    // The story's dialogs point at these rows, as the address comparisons show, so the rows must
    // outlive their use.
    Framework::Tables::TableDialog a, b;
    story.AddDialog(DialogBo(&a));
    story.AddDialog(DialogBo(&b));
    story.Start();
    EXPECT_EQ(story.GetCurrentDialog()->Meta(), &a);
    EXPECT_FALSE(story.IsCompleted());
    EXPECT_EQ(story.GoNextDialog()->Meta(), &b);
    EXPECT_EQ(story.GoNextDialog(), nullptr);
    EXPECT_TRUE(story.IsCompleted());
    EXPECT_EQ(story.GoNextDialog(), nullptr);
    // The index went 0, 1, 2 and stops at 2, the number of dialogs, however often the story is
    // moved on.
    EXPECT_EQ(story.DialogIndex(), 2);
    EXPECT_EQ(story.GetCurrentDialog(), nullptr);

    // A later answer under the same key replaces the earlier one.
    story.SetAnswer("diary", 0);
    story.SetAnswer("diary", 1);
    EXPECT_EQ(story.GetAnswer("diary"), 1);
    EXPECT_EQ(story.GetAnswer("friend"), std::nullopt);
}

} // namespace
