#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "src/boosters/goals/GoalCounts.h"

using namespace Match3;

TEST(CollectionCountTest, CountsDownToTheTargetAndIgnoresTheRest) {
    CollectionCount c;
    c.goalId = 12;
    c.Start(3);
    EXPECT_TRUE(c.Collect());
    EXPECT_TRUE(c.Collect());
    EXPECT_TRUE(c.Collect());
    EXPECT_TRUE(c.Done());
    // The fourth matching piece changes nothing.
    EXPECT_FALSE(c.Collect());
    EXPECT_EQ(c.count, 0);
    EXPECT_EQ(c.collectCount, 3);
}

TEST(CollectionCountTest, InfoAndProgressTexts) {
    CollectionCount c;
    c.goalId = 12;
    c.Start(5);
    EXPECT_EQ(c.Info(), "{12:5}");
    // Before being reached the report carries the move passed in.
    EXPECT_EQ(c.ProgressInfo(3), R"({"id":12,"count":0,"move":3})");
    for (int i = 0; i < 5; ++i)
        c.Collect();
    // Reached when reported at move 17: later reports keep 17.
    EXPECT_EQ(c.ProgressInfo(17), R"({"id":12,"count":5,"move":17})");
    EXPECT_EQ(c.ProgressInfo(20), R"({"id":12,"count":5,"move":17})");
    EXPECT_TRUE(nlohmann::json::accept(c.ProgressInfo(20)));
}

TEST(ColorCountsTest, RedFiveBlueThreeIgnoresOtherColoursAndDoneColours) {
    ColorCounts c;
    c.Set(ItemColor::Red, 5);
    c.Set(ItemColor::Blue, 3);
    EXPECT_FALSE(c.Collect(ItemColor::Green));
    EXPECT_EQ(c.Remaining(ItemColor::Green), 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(c.Collect(ItemColor::Red));
    EXPECT_FALSE(c.Collect(ItemColor::Red)) << "red is done";
    EXPECT_FALSE(c.Done()) << "blue is not";
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(c.Collect(ItemColor::Blue));
    EXPECT_TRUE(c.Done());
}

TEST(ColorCountsTest, NoColourListedIsDone) {
    EXPECT_TRUE(ColorCounts{}.Done());
    ColorCounts zero;
    zero.Set(ItemColor::Yellow, 0);
    EXPECT_TRUE(zero.Done());
}

TEST(ColorCountsTest, InfoIsAnObjectOfRemainingCountsInListingOrder) {
    ColorCounts c;
    c.Set(ItemColor::Red, 5);
    c.Set(ItemColor::Blue, 3);
    c.Collect(ItemColor::Blue);
    EXPECT_EQ(c.Info(), R"({"Red":5,"Blue":2})");
}

TEST(ColorCountsTest, ProgressHasOneEntryPerColourAndNoTrailingComma) {
    ColorCounts c;
    c.Set(ItemColor::Red, 2);
    c.Set(ItemColor::Blue, 1);
    c.Collect(ItemColor::Blue);
    const std::string at4 = c.ProgressInfo(4);
    EXPECT_EQ(at4, R"([{"color":"Red","count":0,"move":4},{"color":"Blue","count":1,"move":4}])");
    // A report whose colour names were bare words would not parse; this one does.
    ASSERT_TRUE(nlohmann::json::accept(at4));
    c.Collect(ItemColor::Red);
    c.Collect(ItemColor::Red);
    // Blue was fixed at move 4 when first found done; red is fixed now.
    EXPECT_EQ(c.ProgressInfo(9), R"([{"color":"Red","count":2,"move":9},{"color":"Blue","count":1,"move":4}])");
    EXPECT_EQ(ColorCounts{}.ProgressInfo(1), "[]");
}
