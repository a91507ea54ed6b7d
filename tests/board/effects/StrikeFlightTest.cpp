#include <gtest/gtest.h>

#include "src/board/effects/StrikeEffect.h"

using namespace Match3;
using Engine::Vector3;

namespace {

// The arrival rule every strike flight obeys: close enough lands exactly, a path that dawdles is
// pushed on at the least speed, and after the longest flight time it snaps onto its target, so no
// flight keeps the board's gravity locked.
TEST(StrikeFlightTest, ArrivesWithinReachAtALeastSpeedOrSnaps) {
    struct Case {
        const char* what;
        Vector3 current, proposed, target;
        float elapsed;
        Vector3 position;
        bool arrived;
    };
    const float dt = 0.1f, least = 2.0f;
    const Case cases[] = {
        {"a path that stays put is pushed on at the least speed", {0, 0, 0}, {0, 0, 0}, {10, 0, 0}, 0, {0.2f, 0, 0}, false},
        {"a path going back is pushed on too", {5, 0, 0}, {4, 0, 0}, {10, 0, 0}, 0, {5.2f, 0, 0}, false},
        {"a fast path keeps its own step", {0, 0, 0}, {3, 0, 0}, {10, 0, 0}, 0, {3, 0, 0}, false},
        {"within 0.001 of the target it lands on it", {0, 0, 0}, {9.9995f, 0, 0}, {10, 0, 0}, 0, {10, 0, 0}, true},
        {"the least step reaching the target lands", {9.9f, 0, 0}, {9.9f, 0, 0}, {10, 0, 0}, 0, {10, 0, 0}, true},
        {"after 3 s it snaps, however far", {0, 0, 0}, {0.1f, 0, 0}, {10, 0, 0}, 3.0f, {10, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto next = StrikeFlight::Step(c.current, c.proposed, c.target, dt, c.elapsed, least);
        EXPECT_NEAR(next.position.x, c.position.x, 1e-4f);
        EXPECT_NEAR(next.position.y, c.position.y, 1e-4f);
        EXPECT_EQ(next.arrived, c.arrived);
    }
}

} // namespace
