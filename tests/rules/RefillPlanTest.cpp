#include <gtest/gtest.h>

#include <deque>

#include "src/rules/RefillPlan.h"

namespace {

using namespace Match3::Refill;

TEST(RefillQuota, ArithmeticOfOneDrop) {
    struct Case {
        int max, min, amount, newExt, oldExt;
        QuotaChange expected;
    };
    const Case cases[] = {
        // Too few on the board: two are added; the quota is far from used up.
        {10, 2, 100, 0, 0, {0, 2}},
        // Twelve would be on the board against a maximum of ten.
        {10, 2, 100, 3, 9, {2, 0}},
        // Two drawn, one still allowed: only one extension element is dropped.
        {10, 0, 1, 2, 0, {1, 0}},
        // Within bounds and quota: nothing changes.
        {10, 2, 100, 1, 4, {0, 0}},
        // The minimum asks for three, the quota allows only one more: one is added.
        {10, 3, 1, 0, 0, {0, 1}},
        // Nothing allowed any more: every drawn one goes.
        {10, 0, 0, 3, 0, {3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.max << "/" << c.min << "/" << c.amount << "/" << c.newExt << "/" << c.oldExt);
        EXPECT_EQ(modifyExtElementCount(c.max, c.min, c.amount, c.newExt, c.oldExt), c.expected);
    }
}

TEST(RefillQuota, ElementIdOfACode) {
    const std::pair<int, int> cases[] = {{21000, 21}, {21005, 21}, {1000, 1000}, {1001, 1}, {35, 35}, {0, 0}};
    for (auto [code, id] : cases)
        EXPECT_EQ(recoverElementId(code), id) << code;
}

TEST(RefillQuota, FlatPositionsOverNestedLists) {
    std::vector<int> a{1, 2}, b{}, c{3, 4, 5};
    std::vector<std::vector<int>*> lists{&a, &b, &c};
    setListListValue(lists, {4, 0, 2}, 9);
    EXPECT_EQ(a, (std::vector<int>{9, 2}));
    EXPECT_EQ(c, (std::vector<int>{9, 4, 9}));
    // Positions past the end are left alone.
    setListListValue(lists, {1, 40}, 7);
    EXPECT_EQ(a, (std::vector<int>{9, 7}));
}

// Scripted draws: each call takes the next value, so the tests know which code a pass picks.
struct Script {
    std::deque<float> chances;
    std::deque<int> percents;
    int plainCalls = 0;
    QuotaDraws Draws() {
        return {[this] {
                    float v = chances.empty() ? 0.f : chances.front();
                    if (!chances.empty()) chances.pop_front();
                    return v;
                },
                [this] {
                    int v = percents.empty() ? 0 : percents.front();
                    if (!percents.empty()) percents.pop_front();
                    return v;
                },
                [this](int column) {
                    ++plainCalls;
                    return 21000 + column;
                }};
    }
};

TEST(RefillQuota, TwoMissingExtensionsAreAddedByPasses) {
    // Nothing drawn, nothing on the board, a minimum of two: two plain codes become the bare code 35.
    DropCodes codes{{0, {21001, 21002}}, {3, {21003}}};
    Script s;
    s.percents = {50, 10, 99, /* second pass */ 5};
    ApplyQuota(codes, {35, 100, 10, 2}, 0, 0, s.Draws());
    // The first pass turns the second code; the second pass the first one (the new 35 is no candidate).
    EXPECT_EQ(codes, (DropCodes{{0, {35, 35}}, {3, {21003}}}));
}

TEST(RefillQuota, SurplusExtensionsTurnBackIntoChips) {
    // Three drawn with nine on the board against a maximum of ten: two of the three go back.
    DropCodes codes{{0, {35, 21001}}, {1, {35, 35}}};
    Script s;
    s.chances = {0.5f, 0.1f, 0.9f, /* second pass */ 0.19f};
    ApplyQuota(codes, {35, 100, 10, 2}, 3, 9, s.Draws());
    EXPECT_EQ(codes, (DropCodes{{0, {21000, 21001}}, {1, {21001, 35}}}));
    EXPECT_EQ(s.plainCalls, 2);
}

TEST(RefillQuota, CodesDropUnchangedWithoutExtensionOrBounds) {
    const DropCodes drawn{{0, {35, 21001}}, {1, {35, 35}}};
    struct Case {
        const char* name;
        Quota quota;
    };
    const Case cases[] = {{"no extension element", {-1, 0, 1, 0}},
                          {"max below min", {35, 100, 1, 2}},
                          {"negative min", {35, 100, 10, -1}}};
    for (const Case& c : cases) {
        DropCodes codes = drawn;
        Script s;
        ApplyQuota(codes, c.quota, 3, 20, s.Draws());
        EXPECT_EQ(codes, drawn) << c.name;
    }
}

TEST(RefillQuota, PassesStopWhenNoCandidateIsLeft) {
    // Five to reduce but only one extension code drawn: the passes end once it is replaced.
    DropCodes codes{{2, {21001, 35}}};
    Script s;
    s.chances = {0.9f, 0.9f, 0.0f};
    EXPECT_EQ(ReduceExtensions(codes, 35, 5, s.Draws()), 1);
    EXPECT_EQ(codes, (DropCodes{{2, {21001, 21002}}}));
    // And with no plain code to turn, adding ends at once.
    DropCodes only{{0, {35}}};
    EXPECT_EQ(AddExtensions(only, 35, 3, s.Draws()), 0);
}

} // namespace
