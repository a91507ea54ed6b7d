/*
 * Checks that SlotCenter spreads slots evenly around the origin, for odd and even field sizes.
 */
#include <gtest/gtest.h>

#include "src/board/field/SlotGeometry.h"

using Match3::int2;

namespace {

TEST(SlotPositions, NineByNineFieldIsCentredOnTheOrigin) {
    struct Case {
        int2 slot;
        float x, y;
    };
    for (const Case& c : {Case{{0, 0}, -3.08f, -3.08f}, Case{{8, 8}, 3.08f, 3.08f}, Case{{4, 4}, 0, 0},
                          Case{{0, 8}, -3.08f, 3.08f}, Case{{5, 2}, 0.77f, -1.54f}}) {
        // Each coordinate is (index - (size - 1) / 2) * step, so column 5 of 9 gives (5 - 4) *
        // 0.77 = 0.77.
        const auto p = Match3::SlotCenter(c.slot, 9, 9, 0.77f);
        EXPECT_NEAR(p.x, c.x, 1e-5f) << c.slot.ToString();
        EXPECT_NEAR(p.y, c.y, 1e-5f) << c.slot.ToString();
        EXPECT_EQ(p.z, 0.0f);
    }
    // An even width puts the centre between two columns.
    EXPECT_NEAR(Match3::SlotCenter({0, 0}, 8, 7, 1.0f).x, -3.5f, 1e-6f);
    // Seven rows have a middle row, 3, so row 0 lies three whole steps down.
    EXPECT_NEAR(Match3::SlotCenter({0, 0}, 8, 7, 1.0f).y, -3.0f, 1e-6f);
}

} // namespace
