/*
 * Checks the path geometry alone first, then the tweens that move a Transform along such a path.
 * The geometry tests evaluate by fraction of length, so equal steps in the argument should cover
 * nearly equal distances. The tween tests step a Runtime and read the position back.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/anim/CatmullRomPath.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace Engine;

TEST(CatmullRomPath, PassesThroughEveryWaypointAtItsLengthFraction) {
    std::vector<Vector3> pts{{0, 0, 0}, {2, 3, 1}, {5, -1, 0}, {6, 4, 2}};
    for (PathType type : {PathType::CatmullRom, PathType::Linear}) {
        CatmullRomPath p(pts, type, 10);
        for (int k = 0; k < 4; ++k) {
            // The waypoints are unevenly spaced, so the fraction for k is not simply k / 3; it has
            // to be asked for.
            Vector3 at = p.Evaluate(p.PercentAtWaypoint(k));
            EXPECT_NEAR(Vector3::Distance(at, pts[k]), 0, 1e-4) << k;
        }
        EXPECT_GT(p.Length(), 0);
    }
}

TEST(CatmullRomPath, WalksAtNearlyConstantSpeed) {
    CatmullRomPath p({{0, 0, 0}, {1, 5, 0}, {2, 0, 0}}, PathType::CatmullRom, 50);
    const int n = 100;
    const float step = p.Length() / n;
    for (int i = 0; i < n; ++i) {
        // Measures the straight chord between samples, which is a little shorter than the arc
        // where the path bends; the 5% margin leaves room for that.
        float d = Vector3::Distance(p.Evaluate(static_cast<float>(i) / n),
                                    p.Evaluate(static_cast<float>(i + 1) / n));
        EXPECT_NEAR(d, step, step * 0.05f);
    }
}

TEST(CatmullRomPath, DegeneratePaths) {
    EXPECT_FALSE(CatmullRomPath().IsValid());
    CatmullRomPath one({{1, 2, 3}});
    EXPECT_EQ(one.Evaluate(0.5f), (Vector3{1, 2, 3}));
    // Coinciding waypoints give a length of zero, so a fraction of it cannot be found by division.
    // A NaN result would fail the comparison.
    CatmullRomPath same({{1, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(same.Evaluate(0.5f), (Vector3{1, 1, 1}));
}

TEST(PathTween, FlyPassesThroughItsControlPoints) {
    Runtime rt;
    Transform* coin = GameObject::Create("coin")->transform();
    const Vector3 start{-3, -2, 0}, mid{0.5f, 1.2f, 0}, target{4, 3, 0};
    coin->SetPosition(start);
    // The list leaves out start: the path begins wherever the coin is.
    DOPath(coin, {mid, target}, 1.0f, PathType::CatmullRom, PathMode::Full3D, 10).SetEase(Ease::InOutCubic);
    float nearestMid = std::numeric_limits<float>::max();
    for (int i = 0; i < 240; ++i) {
        // Steps of 1/240 s sample the fast middle of the ease finely enough to catch the coin
        // close to mid.
        rt.StepFrames(1, 1.0 / 240);
        nearestMid = std::min(nearestMid, Vector3::Distance(coin->Position(), mid));
    }
    EXPECT_LT(nearestMid, 0.05f);
    EXPECT_NEAR(Vector3::Distance(coin->Position(), target), 0, 1e-4);
}

TEST(PathTween, TwoDimensionalPathKeepsDepth) {
    Runtime rt;
    Transform* t = GameObject::Create("t")->transform();
    t->SetPosition({0, 0, 5});
    // The points are 2D and carry no z, so the 5 set above has to survive.
    DOPath(t, std::vector<Vector2>{{1, 1}, {2, 0}}, 0.5f, PathType::CatmullRom);
    rt.StepFrames(15);
    EXPECT_FLOAT_EQ(t->Position().z, 5);
    rt.StepFrames(15);
    EXPECT_NEAR(t->Position().x, 2, 1e-4);
}
