/*
 * Runs the chest, grand-task and chapter logic over the shipped tables instead of made-up rows, so
 * a faulty data row fails here. Each test walks its tables to the end and takes its expected
 * counts from the same tables, so new rows need no change in the tests. The SCOPED_TRACE lines
 * name the row at fault.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "src/storage/ChapterBo.h"
#include "src/storage/GrandTaskBo.h"
#include "src/storage/RewardItemConst.h"
#include "src/storage/RewardLogic.h"
#include "src/tables/Table.h"
#include "src/tables/TableTool.h"
#include "tests/storage/PlayerTestSupport.h"
#include "support/ShippedTablesScope.h"

namespace {

using namespace Framework::Tables;

// The player-data objects over the tables as they ship.
class ShippedTablesTest : public PlayerTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // The scope opens after the base set-up and closes before the base tear-down, so it lives
        // wholly inside the base fixture.
        tables.emplace();
    }
    void TearDown() override {
        tables.reset();
        Fixture::TearDown();
    }
    std::optional<TestSupport::ShippedTablesScope> tables;
};

TEST_F(ShippedTablesTest, EveryChestHoldsRewardsTheAccountKnows) {
    // Without this check an empty table would let the loop below pass with nothing tested.
    ASSERT_FALSE(Table::Chest.GetAll().empty());
    for (const TableChest* chest : Table::Chest.GetAll()) {
        SCOPED_TRACE(chest->Key.value_or("?"));
        const RewardLogic::Rewards content = RewardLogic::GetChestContent(*chest->Key);
        EXPECT_FALSE(content.empty());
        for (const auto& [name, amount] : content) {
            EXPECT_GT(amount, 0) << name;
            EXPECT_TRUE(RewardItemConst::GetPropId(name) > 0) << name << " is no goods name";
        }
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

TEST_F(ShippedTablesTest, GrandTaskLaddersClimbToTheirLastRow) {
    for (const TableGrandTask* first :
         Table::GrandTask.FindAll([](const TableGrandTask& r) { return r.Step == 1; })) {
        SCOPED_TRACE(first->Id);
        GrandTaskModel model;
        model.TaskId = first->Id;
        GrandTaskBo task(first, model);
        int rows = 1;
        // Each Add fills the current row's whole target, and StartNewTarget moves Meta to the next
        // row until there is none. A ladder of three rows climbs twice, so rows ends at 3.
        for (task.Add(task.Meta->TargetCount); task.StartNewTarget(); task.Add(task.Meta->TargetCount))
            ++rows;
        EXPECT_EQ(rows, static_cast<int>(task.MetaList().size()));
        EXPECT_EQ(task.Count(), task.Meta->TargetCount) << "the last row keeps its count";
        EXPECT_TRUE(RewardItemConst::IsChestType(*task.Meta->RewardType) ||
                    RewardItemConst::GetPropId(*task.Meta->RewardType) > 0);
    }
}

TEST_F(ShippedTablesTest, EveryChapterBuildsAndOffersTasksUntilDone) {
    std::map<int, std::vector<TaskBo>> byChapter;
    for (const TableTask* row : Table::Task.GetAll())
        byChapter[row->Chapter].emplace_back(row);
    ASSERT_FALSE(byChapter.empty());
    for (auto& [id, tasks] : byChapter) {
        SCOPED_TRACE(id);
        ChapterBo chapter(Table::Chapter.Get(id), tasks, ChapterStatusEnum::Started);
        int completed = 0;
        // The active list is fetched again after each completion, so tasks opened by it are picked
        // up.
        for (std::vector<TaskBo*> active = chapter.GetActiveTasks(); !active.empty();
             active = chapter.GetActiveTasks()) {
            chapter.CompleteTask(*active.front());
            ++completed;
        }
        EXPECT_EQ(completed, static_cast<int>(chapter.Tasks.size()));
        EXPECT_TRUE(chapter.IsCompleted());
        EXPECT_FLOAT_EQ(chapter.Progress(), 1.0f);
    }
}

} // namespace
