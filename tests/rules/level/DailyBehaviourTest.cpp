/*
 * Follows special piece counts from the level in play into the player document. GenerateBomb
 * gathers them in LevelHelper, SaveLevelBehaviour adds them to today's record and empties the
 * gathered counts, and GetBehaviourCount reads them back by day and type. Without an open document
 * the counts stay where they were gathered.
 */
#include <gtest/gtest.h>

#include "src/app/SystemClock.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/MatchBIHelper.h"
#include "tests/storage/StorageTestSupport.h"

namespace {

using namespace Match3;
using Type = MatchBIHelper::MatchBIType;

class DailyBehaviourTest : public StorageTest::Fixture {};

TEST_F(DailyBehaviourTest, ALevelsCountsAddUpInTodaysRecord) {
    Initialised();
    const std::string today = SystemClock::DateKey();
    // An older day is filled in first to show that saving touches today only; key 1 is the number
    // of Type::rocket.
    Record<Framework::Storage::StorageUserInfo>().DailyBI().Set("2001_1_1", {{1, 9}});

    MatchBIHelper::GenerateBomb(Type::rocket, 2);
    MatchBIHelper::GenerateBomb(Type::discobomb_discobomb, 1);
    const uint64_t version = Manager().LocalVersion();
    MatchBIHelper::SaveLevelBehaviour();
    EXPECT_GT(Manager().LocalVersion(), version) << "the document is marked changed";
    EXPECT_TRUE(LevelHelper::Inst()->LevelBehaviour.empty());

    // Today already holds 2 rockets, so this save must give 3. Counts left over from the first
    // save would make it 5.
    MatchBIHelper::GenerateBomb(Type::rocket, 1);
    MatchBIHelper::SaveLevelBehaviour();
    EXPECT_EQ(MatchBIHelper::GetBehaviourCount(today, Type::rocket), 3);
    EXPECT_EQ(MatchBIHelper::GetBehaviourCount(today, Type::discobomb_discobomb), 1);
    EXPECT_EQ(MatchBIHelper::GetBehaviourCount(today, Type::bomb), 0);
    EXPECT_EQ(MatchBIHelper::GetBehaviourCount("2001_1_1", Type::rocket), 9) << "other days stay";
    EXPECT_EQ(MatchBIHelper::GetBehaviourCount("1999_1_1", Type::rocket), 0);
}

TEST_F(DailyBehaviourTest, NothingHappensBeforeThePlayerDocumentIsOpen) {
    MatchBIHelper::GenerateBomb(Type::bomb, 1);
    EXPECT_NO_THROW(MatchBIHelper::SaveLevelBehaviour());
    EXPECT_EQ(LevelHelper::GetBehaviourCount("", 2), 1) << "the counts wait for the document";
    EXPECT_EQ(MatchBIHelper::GetBehaviourCount(SystemClock::DateKey(), Type::bomb), 0);
}

} // namespace
