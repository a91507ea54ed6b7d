/*
 * Runs tweens on UI widgets and a sprite by stepping a Runtime by hand, then compares the widgets'
 * values halfway through and at the end. A second test destroys the target in mid-tween and checks
 * that the tween goes inactive without reporting completion.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tween.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace Engine;

TEST(UiTweens, FadesColoursFillAndAnchoredMoves) {
    Runtime rt;
    GameObject* go = GameObject::Create("panel");
    auto* rect = static_cast<UI::RectTransform*>(go->ReplaceTransform(std::make_unique<UI::RectTransform>()));
    auto* image = go->AddComponent<UI::Image>();
    auto* group = go->AddComponent<UI::CanvasGroup>();
    auto* label = GameObject::Create("label", go)->AddComponent<UI::Text>();
    auto* sprite = GameObject::Create("piece")->AddComponent<SpriteRenderer>();

    DOFade(image, 0, 0.5f).SetEase(Ease::Linear);
    DOFade(group, 0.5f, 0.5f).SetEase(Ease::Linear);
    DOColor(label, Color{1, 0, 0, 1}, 0.5f);
    DOFade(sprite, 0.25f, 0.5f);
    DOFillAmount(image, 0.3f, 0.5f);
    DOAnchorPos(rect, {100, -50}, 0.5f).SetEase(Ease::Linear);
    // Fifteen frames are half of the 0.5 s tweens, at 1/60 s a frame. With linear easing the
    // image's alpha goes from 1 to 0.5, the group's from 1 to 0.75 and the anchor's x from 0 to
    // 50.
    rt.StepFrames(15);
    EXPECT_NEAR(image->Color().a, 0.5f, 1e-3);
    EXPECT_NEAR(group->Alpha(), 0.75f, 1e-3);
    EXPECT_NEAR(rect->AnchoredPosition().x, 50, 1e-2);
    rt.StepFrames(15);
    EXPECT_FLOAT_EQ(image->Color().a, 0);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_EQ(label->Color(), (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(sprite->Color().a, 0.25f);
    // A fade changes alpha alone, so red keeps its starting value.
    EXPECT_FLOAT_EQ(sprite->Color().r, 1);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.3f);
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{100, -50}));
}

TEST(UiTweens, DestroyedWidgetEndsItsTween) {
    Runtime rt;
    GameObject* go = GameObject::Create("bar");
    auto* image = go->AddComponent<UI::Image>();
    int done = 0;
    Tween t = DOFillAmount(image, 1, 1).OnComplete([&] { ++done; });
    rt.StepFrames(5);
    Object::DestroyImmediate(go);
    // Runs well past the 60 frames that the 1 s tween would have needed, so a completion callback
    // that was still pending would have fired by now.
    rt.StepFrames(70);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(t.IsActive());
    // The cast picks the overload for graphics. A null target yields an inactive tween instead of
    // a crash.
    EXPECT_FALSE(DOFade(static_cast<UI::Graphic*>(nullptr), 0, 1).IsActive());
}
