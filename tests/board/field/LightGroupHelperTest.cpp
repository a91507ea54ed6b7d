/*
 * Closes lights one position at a time and compares which groups are reported closed and which are
 * still listed. LightBoard connects the helper's callback to a record and, unless told otherwise,
 * calls CloseOne again from inside that callback. The helper is therefore also tested while it is
 * still reporting a group.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/board/field/LightGroupHelper.h"

using Match3::int2;
using Match3::LightGroupHelper;

namespace {

// A board of light groups whose closed groups are recorded, and whose hit slots close their own
// lights again, as the pieces do when a group's hit reaches them.
struct LightBoard {
    LightGroupHelper helper;
    std::vector<std::pair<int, std::vector<int2>>> closed;
    bool hitsCloseAgain = true;

    // The callback captures this, so a LightBoard must stay where it was built: a copy would carry
    // a callback that still records into the first object.
    LightBoard() {
        helper.onGroupClosed = [this](int id, const std::vector<int2>& positions) {
            closed.emplace_back(id, positions);
            if (hitsCloseAgain)
                for (int2 p : positions)
                    helper.CloseOne(p);
        };
    }
};

TEST(LightGroups, GroupIsHitExactlyOnceWhateverTheOrderOfItsLights) {
    const std::vector<int2> members{{0, 0}, {1, 0}, {2, 0}};
    // Entries are indices into members. The last order closes each light twice, and after 1, 1, 0,
    // 0 one light is still open, so repeats must not complete the group early.
    const std::vector<std::vector<int>> orders{{0, 1, 2}, {2, 1, 0}, {1, 2, 0}, {1, 1, 0, 0, 2, 2}};
    for (const auto& order : orders) {
        LightBoard board;
        for (int2 p : members)
            board.helper.Add(7, p);
        for (int k : order)
            board.helper.CloseOne(members[k]);
        // Asserted rather than expected, because the lines below read closed[0].
        ASSERT_EQ(board.closed.size(), 1u);
        EXPECT_EQ(board.closed[0].first, 7);
        EXPECT_EQ(board.closed[0].second, members);
        EXPECT_TRUE(board.helper.LightGroups().empty());
    }
}

TEST(LightGroups, ClosingEdgeCases) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int2>> adds;
        std::vector<int2> closes;
        std::vector<int> closedGroups;
        size_t groupsLeft;
    };
    // In the last row the second close of (0, 0) meets group 1 again, which is still open through
    // (3, 3), so group 2 is left alone and both groups remain.
    const std::vector<Case> cases{
        {"single_light_group", {{1, {4, 4}}}, {{4, 4}}, {1}, 0},
        {"same_light_twice", {{1, {0, 0}}, {1, {0, 1}}}, {{0, 0}, {0, 0}}, {}, 1},
        {"position_in_no_group", {{1, {0, 0}}}, {{5, 5}}, {}, 1},
        // A position shared by two groups closes only in the first.
        {"shared_closes_first", {{1, {0, 0}}, {2, {0, 0}}, {2, {1, 1}}}, {{0, 0}}, {1}, 1},
        {"shared_second_stays_open", {{1, {0, 0}}, {1, {3, 3}}, {2, {0, 0}}}, {{0, 0}, {0, 0}}, {}, 2},
    };
    for (const auto& c : cases) {
        LightBoard board;
        // Only the listed closes may act here; a callback closing again could reach the second
        // group of a shared position.
        board.hitsCloseAgain = false;
        for (const auto& [id, p] : c.adds)
            board.helper.Add(id, p);
        for (int2 p : c.closes)
            board.helper.CloseOne(p);
        std::vector<int> ids;
        for (const auto& g : board.closed)
            ids.push_back(g.first);
        EXPECT_EQ(ids, c.closedGroups) << c.name;
        EXPECT_EQ(board.helper.LightGroups().size(), c.groupsLeft) << c.name;
    }
}

TEST(LightGroups, MembersKeepTheirOrderAndAreAddedOnce) {
    LightGroupHelper helper;
    helper.Add(3, {2, 2});
    helper.Add(3, {0, 1});
    helper.Add(3, {2, 2});
    helper.Add(1, {5, 5});
    EXPECT_EQ(helper.Positions(3), (std::vector<int2>{{2, 2}, {0, 1}}));
    // Group 3 was added before group 1, so groups are listed in order of arrival, not by id.
    EXPECT_EQ(helper.LightGroups().front().first, 3);
    EXPECT_TRUE(helper.Positions(9).empty());
}

} // namespace
