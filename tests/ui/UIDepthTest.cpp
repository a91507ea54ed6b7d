#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/UIDepth.h"

namespace {

TEST(UIDepthTest, SpriteGroupsEndJustBelowTheDepthAndGoBackTogether) {
    Engine::Runtime rt;
    Engine::GameObject* go = Engine::GameObject::Create("Fx");
    auto* depth = go->AddComponent<UIDepth>();
    depth->isUI = false;
    depth->startEnable = false;
    Engine::SpriteRenderer* r[3];
    const int orders[3] = {0, 0, 5};
    for (int i = 0; i < 3; ++i) {
        r[i] =
            Engine::GameObject::Create("s" + std::to_string(i), go)->AddComponent<Engine::SpriteRenderer>();
        r[i]->SetSortingOrder(orders[i]);
    }
    depth->SetDepth(100);
    EXPECT_EQ(r[0]->SortingOrder(), 98);
    EXPECT_EQ(r[1]->SortingOrder(), 98);
    EXPECT_EQ(r[2]->SortingOrder(), 99);
    EXPECT_EQ(r[0]->SortingLayerName(), "UI");
    EXPECT_EQ(depth->lastDepth, 100);

    depth->SetDepth(300);
    EXPECT_EQ(depth->lastDepth, 100); // the first depth is kept
    depth->RemoveCanvas();
    for (auto* s : r)
        EXPECT_EQ(s->SortingOrder(), 100);
    EXPECT_EQ(depth->Depth(), 100);
}

TEST(UIDepthTest, AUISubtreeGetsACanvasOfItsOwnBeforeItsFirstFrame) {
    Engine::Runtime rt;
    Engine::GameObject* go = Engine::UI::CreateUIObject("Popup");
    auto* depth = go->AddComponent<UIDepth>();
    depth->depth = 40;
    rt.StepFrames(1);
    auto* canvas = go->GetComponent<Engine::UI::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 40);
    ASSERT_NE(depth->raycaster.Get(), nullptr);
    depth->IsMaskTouch(false);
    EXPECT_FALSE(depth->raycaster->Enabled());
    depth->RemoveCanvas();
    rt.StepFrames(1);
    EXPECT_EQ(go->GetComponent<Engine::UI::Canvas>(), nullptr);
}

TEST(TurningCircleTest, TurnsFiveDegreesClockwisePerFrame) {
    Engine::Runtime rt;
    Engine::GameObject* go = Engine::GameObject::Create("Spinner");
    go->AddComponent<TurningCircleComp>();
    rt.StepFrames(3);
    EXPECT_NEAR(go->transform()->LocalEulerAngles().z, 345.0f, 1e-3);
}

} // namespace
