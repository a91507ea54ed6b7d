/*
 * Checks the geometry of drawn lines and the component that displays it. The free functions turn
 * points into a continuous band, into separate quads or into a smoothed point list, and are tested
 * on plain values. The component tests need a running engine: changes to a Line mark it as
 * changed, and the next frame builds a mesh and hands it to the mesh renderer. Expected vertices
 * depend on a fixed order, the left side of the line's direction before the right.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "src/board/display/Line.h"
#include "src/board/display/LineGeometry.h"

using Engine::Vector2;
using Engine::Vector3;
using Match3::LineConnection;

namespace {

// A failed check is reported at these lines and not at the caller, so the text must name the
// vertex.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

struct QuadCase {
    const char* name;
    LineConnection type;
    bool loop;
    // Expected number of quads for the four points used by LineQuads.
    int quads;
};

TEST(LineBand, StraightSegmentHasSquareEndsAndTexturesAlongItsLength) {
    Match3::LineMesh mesh = Match3::BuildLineBand({{0, 0}, {2, 0}}, 1, false);
    // Two vertices per point, left then right: for a line running along x the left one lies at
    // +0.5, half the width of 1.
    const std::vector<Vector3> vertices{{0, 0.5f, 0}, {0, -0.5f, 0}, {2, 0.5f, 0}, {2, -0.5f, 0}};
    ASSERT_EQ(mesh.vertices.size(), vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
        ExpectNear(mesh.vertices[i], vertices[i], "vertex " + std::to_string(i));
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 3, 2, 1}));
    // The first coordinate runs across the band, 1 on the left and 0 on the right; the second is
    // the share of the length covered so far.
    EXPECT_EQ(mesh.uv, (std::vector<Vector2>{{1, 0}, {0, 0}, {1, 1}, {0, 1}}));
}

TEST(LineBand, RightAngleJointIsWidenedToAMitre) {
    Match3::LineMesh mesh = Match3::BuildLineBand({{0, 0}, {2, 0}, {2, 2}}, 1, false);
    ASSERT_EQ(mesh.vertices.size(), 6u);
    // Point i owns the vertices 2i and 2i + 1, so these two belong to the joint. Half their
    // distance is 0.5 / 0.7071, about 0.707, which keeps both arms at full width.
    const Vector3 a = mesh.vertices[2], b = mesh.vertices[3];
    const Vector3 half = (b - a) * 0.5f;
    // Half the width across the corner is 0.5 / cos 45°, along the bisector of the joint.
    EXPECT_NEAR(half.Magnitude(), 0.5f / std::cos(0.25f * 3.14159265f), 1e-4f);
    EXPECT_NEAR(std::fabs(half.x), std::fabs(half.y), 1e-4f);
    ExpectNear((a + b) * 0.5f, {2, 0, 0}, "corner centre");
    EXPECT_EQ(mesh.triangles.size(), 12u);
    // The joint lies 2 along a total length of 4, hence 0.5.
    EXPECT_NEAR(mesh.uv[2].y, 0.5f, 1e-6f);
    EXPECT_NEAR(mesh.uv[5].y, 1.0f, 1e-6f);
}

TEST(LineBand, LoopClosesOnTheFirstVerticesAndCountsTheClosingLength) {
    Match3::LineMesh mesh = Match3::BuildLineBand({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 1, true);
    // Four points give eight vertices, and the closing pair makes ten. That pair repeats the first
    // positions but needs vertices of its own, because its texture coordinate is 1 where the first
    // pair has 0.
    ASSERT_EQ(mesh.vertices.size(), 10u);
    EXPECT_EQ(mesh.vertices[8], mesh.vertices[0]);
    EXPECT_EQ(mesh.vertices[9], mesh.vertices[1]);
    EXPECT_EQ(mesh.triangles.size(), 4u * 6u);
    EXPECT_EQ(mesh.triangles.back(), 7);
    // The closing side counts towards the length: the last point lies at 6 of 8, or 0.75. Leaving
    // that side out would already give 1 here.
    EXPECT_NEAR(mesh.uv[6].y, 0.75f, 1e-6f);
    EXPECT_NEAR(mesh.uv[9].y, 1.0f, 1e-6f);
}

TEST(LineBand, LineWithoutLengthKeepsFiniteCoordinates) {
    // No points, one point and two equal points all have a length of 0, by which a texture
    // coordinate must not be divided.
    for (const auto& points : std::vector<std::vector<Vector2>>{{}, {{1, 1}}, {{1, 1}, {1, 1}}}) {
        Match3::LineMesh mesh = Match3::BuildLineBand(points, 1, false);
        EXPECT_EQ(mesh.vertices.size(), points.size() * 2);
        for (const auto& v : mesh.vertices)
            EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
        for (const auto& t : mesh.uv)
            EXPECT_TRUE(std::isfinite(t.y));
    }
}

TEST(LineSmoothing, InsertsCurvePointsThatStartAndEndOnTheOriginalPoints) {
    const std::vector<Vector2> points{{0, 0}, {1, 1}, {2, 0}};
    const auto smoothed = Match3::SmoothLinePoints(points, 4, 0.33f);
    // Four steps for each of the two segments plus the final point make nine, so the original
    // points sit at every fourth index.
    ASSERT_EQ(smoothed.size(), 2u * 4u + 1u);
    EXPECT_EQ(smoothed[0], points[0]);
    EXPECT_EQ(smoothed[4], points[1]);
    EXPECT_EQ(smoothed[8], points[2]);
    // The peak stays the highest point: the tangent at it is horizontal.
    for (const auto& p : smoothed)
        EXPECT_LE(p.y, 1.0f + 1e-5f);
    // Three quarters of the way up, a straight line would reach 0.75; the curve has to bulge above
    // it.
    EXPECT_GT(smoothed[3].y, 0.75f);
    // A single step per segment inserts nothing, and two points come back as two whatever the step
    // count.
    EXPECT_EQ(Match3::SmoothLinePoints(points, 1, 0.33f), points);
    EXPECT_EQ(Match3::SmoothLinePoints({{0, 0}, {1, 0}}, 5, 0.33f).size(), 2u);
}

class LineQuads : public ::testing::TestWithParam<QuadCase> {};

TEST_P(LineQuads, QuadCountFollowsTheConnection) {
    const QuadCase& c = GetParam();
    // Bricks use the points in pairs, so four points make 2 quads and the loop flag adds none. A
    // chain joins neighbours, making 3, and a loop adds the one from the last point to the first.
    Match3::LineMesh mesh = Match3::BuildLineQuads({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, c.type, 0.5f, c.loop);
    EXPECT_EQ(mesh.vertices.size(), static_cast<size_t>(c.quads) * 4) << c.name;
    EXPECT_EQ(mesh.triangles.size(), static_cast<size_t>(c.quads) * 6) << c.name;
    EXPECT_EQ(mesh.uv.size(), mesh.vertices.size()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Line, LineQuads,
                         ::testing::Values(QuadCase{"brick", LineConnection::Brick, false, 2},
                                           QuadCase{"brick_loop_ignored", LineConnection::Brick, true, 2},
                                           QuadCase{"chain", LineConnection::Chain, false, 3},
                                           QuadCase{"chain_loop", LineConnection::Chain, true, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineQuadsGeometry, BrickQuadSpansItsPairAcrossTheWidth) {
    // The points 1 and 2 are not joined, as each pair is a brick of its own. The second brick runs
    // upwards, so its left side lies towards smaller x: 5 - 0.5 = 4.5.
    Match3::LineMesh mesh =
        Match3::BuildLineQuads({{0, 0}, {2, 0}, {5, 5}, {5, 7}}, LineConnection::Brick, 1, false);
    ASSERT_EQ(mesh.vertices.size(), 8u);
    ExpectNear(mesh.vertices[0], {0, 0.5f, 0}, "A + h");
    ExpectNear(mesh.vertices[1], {0, -0.5f, 0}, "A - h");
    ExpectNear(mesh.vertices[2], {2, 0.5f, 0}, "B + h");
    ExpectNear(mesh.vertices[3], {2, -0.5f, 0}, "B - h");
    ExpectNear(mesh.vertices[4], {4.5f, 5, 0}, "second brick");
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 3, 2, 1, 4, 5, 6, 7, 6, 5}));
    // The left side has 0 across the width here, the reverse of the band.
    EXPECT_EQ(std::vector<Vector2>(mesh.uv.begin(), mesh.uv.begin() + 4),
              (std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
}

TEST(LinePoint, PastTheEndsMirrorsOrWraps) {
    const std::vector<Vector2> points{{0, 0}, {1, 0}, {3, 1}};
    // An open line mirrors the neighbour through its end point: 2 * (0,0) - (1,0) = (-1,0), and at
    // the far end 2 * (3,1) - (1,0) = (5,2). A loop takes the point from the other end instead.
    EXPECT_EQ(Match3::LinePoint(-1, points, false), (Vector2{-1, 0}));
    EXPECT_EQ(Match3::LinePoint(3, points, false), (Vector2{5, 2}));
    EXPECT_EQ(Match3::LinePoint(-1, points, true), (Vector2{3, 1}));
    EXPECT_EQ(Match3::LinePoint(3, points, true), (Vector2{0, 0}));
    // A single point answers for an index far outside the list, and an empty list gives the
    // origin.
    EXPECT_EQ(Match3::LinePoint(5, {{2, 2}}, false), (Vector2{2, 2}));
    EXPECT_EQ(Match3::LinePoint(0, {}, false), (Vector2{0, 0}));
}

// The component rebuilds once per frame at most, and only after a real change.
class LineComponent : public ::testing::Test {
protected:
    Engine::Runtime runtime;
    Match3::Line* line = nullptr;

    void SetUp() override {
        auto* go = Engine::GameObject::Create("line");
        line = go->AddComponent<Match3::Line>();
        line->AddPoint({0, 0});
        line->AddPoint({2, 0});
        // Lets the first build happen, so the tests start from an unchanged line with a mesh on
        // display.
        runtime.StepFrames(1);
    }
    // Gives null while there is no renderer. The raw pointer owns nothing, so the tests ask again
    // after a frame instead of keeping it.
    const Engine::Mesh* Displayed() {
        auto* display = line->gameObject()->GetComponent<Engine::MeshRenderer>();
        return display ? display->GetMesh().get() : nullptr;
    }
};

TEST_F(LineComponent, FirstFrameBuildsAndHandsTheMeshToTheDisplay) {
    ASSERT_NE(Displayed(), nullptr);
    EXPECT_EQ(Displayed()->Vertices().size(), 4u);
    EXPECT_EQ(Displayed()->name, "Line_" + std::to_string(line->gameObject()->GetInstanceID()));
    EXPECT_FALSE(line->Changed());
}

TEST_F(LineComponent, UnchangedValuesLeaveTheMeshAlone) {
    // Indices past either end are ignored, and setting a value that is already there does not
    // count as a change; otherwise the mesh would be rebuilt for nothing.
    line->ChangePoint(5, {9, 9});
    line->ChangePoint(-1, {9, 9});
    line->ChangePoint(1, {2, 0});
    line->setThickness(line->thickness());
    line->setLoop(false);
    EXPECT_FALSE(line->Changed());
}

TEST_F(LineComponent, ChangesRebuildOnTheNextFrame) {
    line->ChangePoint(1, {4, 0});
    line->setThickness(2);
    EXPECT_TRUE(line->Changed());
    runtime.StepFrames(1);
    EXPECT_FALSE(line->Changed());
    ASSERT_NE(Displayed(), nullptr);
    // The left vertex of the second point: x is the new 4, and y is half the new thickness of 2.
    EXPECT_EQ(Displayed()->Vertices()[2], (Vector3{4, 1, 0}));
    line->Clear();
    runtime.StepFrames(1);
    // A cleared line still has a mesh, now without vertices, so the old shape does not stay on
    // screen.
    EXPECT_TRUE(Displayed()->Vertices().empty());
}

TEST(LineCreation, AuthoredThicknessBecomesTheWorkingWidth) {
    Engine::Runtime runtime;
    auto* go = Engine::GameObject::Create("line");
    // Switched off so that Thickness can be set before the object becomes active. No frame is
    // stepped afterwards, so the working width must be right without waiting for an update.
    go->SetActive(false);
    auto* line = go->AddComponent<Match3::Line>();
    line->Thickness = 0.25f;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(line->thickness(), 0.25f);
}

} // namespace
