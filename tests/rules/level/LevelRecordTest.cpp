/*
 * Checks how the analytics record of a level is filled: entry counts, start and end stamps, goal
 * texts and counters raised by name. LevelAnalytics writes into a BIMatch given by the test, and
 * entry counts go through PlayerPrefs to a store in memory. Goal texts come from hooks, so no real
 * goal is needed.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "src/rules/BIMatch.h"
#include "src/rules/LevelAnalytics.h"

namespace {

using namespace Match3;

// A fresh in-memory preference store for each test.
class LevelRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetStore hands back the store it replaces; it is held here and returned in TearDown.
        previous = Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
    }
    void TearDown() override {
        Engine::PlayerPrefs::SetStore(std::move(previous));
        // The goal hooks capture locals of a test by reference and must be gone once that test
        // ends.
        LevelAnalytics::GoalTextHooks() = {};
    }
    std::unique_ptr<Engine::PreferenceStore> previous;
    Engine::LogCapture log;
};

TEST_F(LevelRecordTest, EnterTimeCountsEntriesOfTheLatestLevelOnly) {
    struct Entry {
        int level, expected;
    };
    // Entering level 6 removes the counter of level 5, so the later return to 5 starts again at 1
    // after having reached 3.
    const std::vector<Entry> entries{{5, 1}, {5, 2}, {5, 3}, {6, 1}, {6, 2}, {5, 1}, {1, 1}};
    for (const Entry& e : entries) {
        // The call counts an entry as well as returning the number, so it must run exactly once
        // per row.
        EXPECT_EQ(LevelAnalytics::GetEnterTime(e.level), e.expected) << "level " << e.level;
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("EnterTime_Level" + std::to_string(e.level)), e.expected);
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey("EnterTime_Level" + std::to_string(e.level - 1)))
            << "entering level " << e.level << " forgets the level before it";
    }
    // Only the level just below is forgotten: a counter further back stays.
    Engine::PlayerPrefs::SetInt("EnterTime_Level3", 7);
    LevelAnalytics::GetEnterTime(5);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("EnterTime_Level3"), 7);
}

TEST_F(LevelRecordTest, StartFieldsAndEntryMode) {
    // Of these values only 0 is a first entry; the negative one is treated as a retry too.
    for (auto [retries, mode] : {std::pair{0, "ENTER"}, std::pair{1, "RETRY"}, std::pair{-1, "RETRY"}}) {
        BIMatch record;
        LevelAnalytics::StartRecord(record, 12, 25, 9, retries);
        EXPECT_EQ(record.LevelId, 12);
        EXPECT_EQ(record.LevelMove, 25);
        EXPECT_EQ(record.EnterMode, mode) << retries;
        EXPECT_GT(record.LevelStartTime, 0);
        EXPECT_EQ(record.LevelEndTime, 0);
    }
    BIMatch again;
    LevelAnalytics::StartRecord(again, 12, 25, 9, 0);
    // The loop above has started level 9 three times, so this is the fourth entry. The count
    // follows the player's level, not the level id 12.
    EXPECT_EQ(again.EnterTime, 4) << "each start counts one entry of the player's level";
}

TEST_F(LevelRecordTest, EndIsStampedOnce) {
    BIMatch record;
    LevelAnalytics::SendGameEvent(record);
    EXPECT_GT(record.LevelEndTime, 0);
    // A positive end time is kept, so a second send leaves 42 alone. Zero and negative values
    // count as not stamped and are replaced.
    record.LevelEndTime = 42;
    LevelAnalytics::SendGameEvent(record);
    EXPECT_EQ(record.LevelEndTime, 42);
    record.LevelEndTime = -5;
    LevelAnalytics::SendGameEvent(record);
    EXPECT_GT(record.LevelEndTime, 42);
}

TEST_F(LevelRecordTest, GoalTextsOfTheFirstFourGoals) {
    // The record never looks inside a goal: the hooks do. These stand for goals by address only.
    char goalObjects[5] = {};
    auto goal = [&](int i) { return reinterpret_cast<ILevelGoal*>(&goalObjects[i]); };
    LevelAnalytics::GoalTextHooks().info = [&](ILevelGoal* g) {
        // Subtracting the start of the array turns the address back into the goal's index without
        // reading through the pointer.
        return "goal " + std::to_string(reinterpret_cast<char*>(g) - goalObjects);
    };
    LevelAnalytics::GoalTextHooks().progress = [&](ILevelGoal* g, int move) {
        return std::to_string(reinterpret_cast<char*>(g) - goalObjects) + "@" + std::to_string(move);
    };

    BIMatch two;
    LevelAnalytics::BILevelTarget(two, {goal(0), goal(1)});
    LevelAnalytics::BITargetResult(two, {goal(0), goal(1)}, 3);
    EXPECT_EQ(two.LevelTarget1, "goal 0");
    EXPECT_EQ(two.LevelTarget2, "goal 1");
    EXPECT_EQ(two.Target2Result, "1@3");
    // Goals that the level does not have leave their fields unset rather than filled with empty
    // text.
    EXPECT_FALSE(two.LevelTarget3 || two.LevelTarget4 || two.Target3Result || two.Target4Result);

    BIMatch five;
    const std::vector<ILevelGoal*> goals{goal(0), goal(1), goal(2), goal(3), goal(4)};
    LevelAnalytics::BILevelTarget(five, goals);
    LevelAnalytics::BITargetResult(five, goals, 7);
    // The record has room for four goals, so the fifth, index 4, is left out.
    EXPECT_EQ(five.LevelTarget4, "goal 3");
    EXPECT_EQ(five.Target4Result, "3@7");
    LevelAnalytics::BITargetResult(five, goals, 8);
    EXPECT_EQ(five.Target1Result, "0@8") << "the results always hold the latest move";
}

TEST_F(LevelRecordTest, CountersRaisedByName) {
    BIMatch record;
    // The sink is given a way to find the record instead of the record itself, so it can also cope
    // with there being none.
    auto sink = LevelAnalytics::CounterSink([&] { return &record; });
    sink("TotalBoostEffect", 1);
    sink("TotalBoostEffect", 1);
    sink("totalBoostTarget", 3);
    sink("bootsDisco", 1);
    EXPECT_EQ(record.TotalBoostEffect, 2);
    EXPECT_EQ(record.totalBoostTarget, 3);
    EXPECT_EQ(record.bootsDisco, 1);

    // An unknown name must leave a log line, since a misspelt counter would otherwise be lost
    // unnoticed.
    sink("bombExplosionHits", 1);
    EXPECT_TRUE(log.Contains("The level record has no counter 'bombExplosionHits'"));
    sink("LevelResult", 1);
    EXPECT_FALSE(record.LevelResult) << "a text field is never counted";

    // The cast gives the lambda the return type BIMatch*; a bare nullptr would have its own type.
    auto outside = LevelAnalytics::CounterSink([] { return static_cast<BIMatch*>(nullptr); });
    EXPECT_NO_THROW(outside("boostBomb", 1)) << "outside a level nothing is counted";
}

} // namespace
