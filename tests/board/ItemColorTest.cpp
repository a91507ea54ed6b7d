/*
 * Pins two tables of colour rules: which pairs of ItemColor match, and which classes a colour
 * belongs to. Values cast from plain numbers show how 42, 99 and -1 are treated.
 */
#include <gtest/gtest.h>

#include <vector>

#include "src/board/ItemColor.h"

using namespace Match3;

namespace {

TEST(ItemColors, MatchRuleTable) {
    struct Case {
        ItemColor a, b;
        bool match;
    };
    // Being equal is not enough: Unknown, Uncolored and -1 do not match even themselves. Universal
    // matches a real colour from either side of the pair, but not Uncolored.
    const std::vector<Case> cases = {
        {ItemColor::Red, ItemColor::Red, true},
        {ItemColor::Red, ItemColor::Blue, false},
        {ItemColor::Universal, ItemColor::Universal, true},
        {ItemColor::Universal, ItemColor::Orange, true},
        {ItemColor::Green, ItemColor::Universal, true},
        {ItemColor::Red, ItemColor::Unknown, false},
        {ItemColor::Unknown, ItemColor::Unknown, false},
        {ItemColor::Uncolored, ItemColor::Uncolored, false},
        {ItemColor::Universal, ItemColor::Uncolored, false},
        {static_cast<ItemColor>(42), static_cast<ItemColor>(42), true},
        {static_cast<ItemColor>(-1), static_cast<ItemColor>(-1), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ItemColorUtils::IsMatchWith(c.a, c.b), c.match) << int(c.a) << " with " << int(c.b);
}

TEST(ItemColors, ColourClasses) {
    struct Row {
        ItemColor c;
        bool physical, colored, matchable;
    };
    // The three classes do not follow from one another. Unknown counts as coloured yet is neither
    // physical nor matchable, and Universal is matchable only.
    const std::vector<Row> rows = {
        {ItemColor::Red, true, true, true},           {ItemColor::Orange, true, true, true},
        {static_cast<ItemColor>(99), true, true, true}, {static_cast<ItemColor>(-1), false, false, false},
        {ItemColor::Unknown, false, true, false},     {ItemColor::Uncolored, false, false, false},
        {ItemColor::Universal, false, false, true},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(ItemColorUtils::IsPhysicalColor(r.c), r.physical) << int(r.c);
        EXPECT_EQ(ItemColorUtils::IsColored(r.c), r.colored) << int(r.c);
        EXPECT_EQ(ItemColorUtils::IsMatchableColor(r.c), r.matchable) << int(r.c);
    }
    // Adding or removing an entry in this list has to change the count here.
    EXPECT_EQ(ItemColorUtils::physiscalColors.size(), 6u);
}

} // namespace
