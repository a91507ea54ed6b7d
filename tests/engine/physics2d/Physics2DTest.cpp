#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

using namespace Engine;

namespace {

BoxCollider2D* Box(const char* name, Vector3 pos, Vector2 size, int sortingOrder = -1, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    go->SetLayer(layer);
    if (sortingOrder >= 0) go->AddComponent<SpriteRenderer>()->SetSortingOrder(sortingOrder);
    auto* c = go->AddComponent<BoxCollider2D>();
    c->SetSize(size);
    return c;
}

const char* NameAt(Vector2 p, int mask = Physics2D::kDefaultRaycastLayers) {
    Collider2D* c = Physics2D::OverlapPoint(p, mask);
    return c ? c->gameObject()->Name().c_str() : "";
}

TEST(Physics2D, PointCastReturnsTheTopmostOfOverlappingColliders) {
    struct Case {
        const char* why;
        int orderA, orderB;
        float zA, zB;
        const char* want;
    } cases[] = {
        {"higher sorting order wins", 5, 2, 0, 0, "a"},
        {"higher sorting order wins whatever the z", 1, 2, -5, 0, "b"},
        {"equal order: nearer the camera (lower z) wins", 3, 3, 1, -1, "b"},
        {"all equal: the later object wins", 3, 3, 0, 0, "b"},
    };
    for (const auto& c : cases) {
        Runtime rt;
        Box("a", {0, 0, c.zA}, {2, 2}, c.orderA);
        Box("b", {0.5f, 0, c.zB}, {2, 2}, c.orderB);
        EXPECT_STREQ(NameAt({0.2f, 0.1f}), c.want) << c.why;
        EXPECT_STREQ(NameAt({-0.8f, 0}), "a") << c.why; // only a covers this point
        auto all = Physics2D::OverlapPointAll({0.2f, 0.1f});
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(Physics2D::Raycast({0.2f, 0.1f}, {0, 0}).collider, all.front());
    }
}

TEST(Physics2D, LayerMasksAndDisabledCollidersAreSkipped) {
    Runtime rt;
    Box("board", {0, 0, 0}, {2, 2}, 0, 8);
    BoxCollider2D* top = Box("ui-ish", {0, 0, 0}, {2, 2}, 9, 2); // Ignore Raycast layer
    EXPECT_STREQ(NameAt({0, 0}), "board");
    EXPECT_STREQ(NameAt({0, 0}, Physics2D::kAllLayers), "ui-ish");
    EXPECT_STREQ(NameAt({0, 0}, 1 << 9), "");
    top->SetEnabled(false);
    EXPECT_STREQ(NameAt({0, 0}, Physics2D::kAllLayers), "board");
}

TEST(Physics2D, ShapesFollowTheirTransforms) {
    Runtime rt;
    BoxCollider2D* box = Box("box", {10, 0, 0}, {2, 1});
    box->transform()->SetLocalEulerAngles({0, 0, 90});
    box->transform()->SetLocalScale({2, 1, 1});
    // Turned a quarter: the 4 x 1 box now stands upright around (10, 0).
    EXPECT_TRUE(box->OverlapPoint({10.4f, 1.9f}));
    EXPECT_FALSE(box->OverlapPoint({11.0f, 0}));

    GameObject* round = GameObject::Create("round");
    round->transform()->SetPosition({-5, 0, 0});
    round->transform()->SetLocalScale({3, 1, 1});
    auto* circle = round->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.5f);
    circle->SetOffset({0.5f, 0});
    EXPECT_TRUE(circle->OverlapPoint({-5 + 1.5f + 1.4f, 0})); // radius grows with the larger scale
    EXPECT_FALSE(circle->OverlapPoint({-5 - 0.1f, 0}));

    GameObject* frame = GameObject::Create("frame");
    auto* poly = frame->AddComponent<PolygonCollider2D>();
    poly->SetPath(0, {{-2, -2}, {-2, 2}, {2, 2}, {2, -2}});
    poly->SetPath(1, {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}); // a hole
    EXPECT_TRUE(poly->OverlapPoint({1.5f, 0}));
    EXPECT_FALSE(poly->OverlapPoint({0, 0}));
}

TEST(Physics2D, RayCastsFindTheFirstColliderAlongTheRay) {
    Runtime rt;
    Box("near", {3, 0, 0}, {1, 1});
    Box("far", {6, 0, 0}, {1, 1});
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->Name(), "near");
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.0f));
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}).size(), 2u);
    // A camera ray through (6, 0) finds the far box.
    RaycastHit2D tap = Physics2D::GetRayIntersection({{6, 0.2f, -10}, {0, 0, 1}});
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap.collider->gameObject()->Name(), "far");
}

} // namespace
