#include <string>

#include "src/lobby/story/StoryLogic.h"
#include "src/lobby/TaskLogic.h"
#include "src/tables/TableTool.h"
#include "tests/lobby/MetaTestSupport.h"
#include "support/ShippedTablesScope.h"

namespace {

using namespace Framework::Tables;

// The chapters and stories over the tables as they ship, for a player the backend has just made
// (chapter 1 Started, nothing done).
class ShippedMetaTest : public MetaTest::Fixture {
protected:
    void SetUp() override {
        MetaTest::Fixture::SetUp();
        tables.reset();
        tables.emplace();
        SetPlayer(0, {{1, 1, {}}});
    }
    void TearDown() override {
        tables.reset();
        MetaTest::Fixture::TearDown();
    }
    std::optional<TestSupport::ShippedTablesScope> tables;
};

TEST_F(ShippedMetaTest, EveryTaskIsInAChapterAndNamesAStoryThatExists) {
    ASSERT_NO_THROW(TaskLogic::Inst()->Init());
    ASSERT_NO_THROW(StoryLogic::Inst()->Init());
    EXPECT_EQ(TaskLogic::Inst()->CurrentChapterId(), 1);
    EXPECT_FALSE(TaskLogic::Inst()->GetCurrentChapter()->GetActiveTasks().empty());
    for (const auto& chapter : TaskLogic::Inst()->Chapters())
        for (const TaskBo& task : chapter->Tasks) {
            const std::string story = task.Meta->PreDialogGroupId.value_or("");
            EXPECT_NE(StoryLogic::Inst()->GetStory(story), nullptr)
                << "task " << task.Meta->Id << ": " << story;
        }
    // The first home entry plays this one.
    ASSERT_NE(StoryLogic::Inst()->GetStory("task1"), nullptr);
    EXPECT_FALSE(StoryLogic::Inst()->GetStory("task1")->Dialogs.empty());
}

} // namespace
