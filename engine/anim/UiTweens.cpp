/*
 * Builds tweens that animate one property of a UI component or sprite by handing a generic bound
 * tween a target, an end value, a duration and a pair of accessors. The getter packs the current
 * property into a TweenValue and the setter unpacks an interpolated one and writes it back.
 * Nothing is stored here, and the accessors capture nothing: they work only on the component
 * pointer passed to them. Position, size and scroll tweens also pass on the caller's snapping
 * choice.
 */
#include "engine/anim/UiTweens.h"

#include <algorithm>

#include "engine/anim/BoundTween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {

using UI::CanvasGroup;
using UI::Graphic;
using UI::Image;
using UI::RectTransform;
using UI::ScrollRect;

namespace {

// These helpers pack and unpack through TweenTraits, so the kind named in a MakeBoundTween call
// must match the helper used for its end value and getter. The float setters read v.v[0] directly
// and so rely on a float sitting in component 0.
TweenValue F(float f) {
    return TweenTraits<float>::To(f);
}
TweenValue V2(Vector2 v) {
    return TweenTraits<Vector2>::To(v);
}
TweenValue C(Color c) {
    return TweenTraits<Color>::To(c);
}
Vector2 AsV2(const TweenValue& v) {
    return TweenTraits<Vector2>::From(v);
}
Color AsC(const TweenValue& v) {
    return TweenTraits<Color>::From(v);
}

// Axis is a template parameter, not an argument, so the accessors can pick x (0) or y (1) without
// capturing it.
template <int Axis> Tween AnchorAxis(RectTransform* r, float to, float d, bool snapping, const char* what) {
    return MakeBoundTween(
               r, TweenValueKind::Float, F(to), d,
               [](RectTransform* t) {
                   return F(Axis == 0 ? t->AnchoredPosition().x : t->AnchoredPosition().y);
               },
               [](RectTransform* t, const TweenValue& v) {
                   // The position is read afresh on each update and only one coordinate replaced.
                   // From (10, 20), an X update to 15 writes (15, 20), so an X tween and a Y tween
                   // can run on the same rect without undoing each other.
                   Vector2 p = t->AnchoredPosition();
                   (Axis == 0 ? p.x : p.y) = v.v[0];
                   t->SetAnchoredPosition(p);
               },
               what)
        .SetSnapping(snapping);
}

} // namespace

// Only alpha is animated: each update takes the colour as it is now and replaces its a, so a
// change of red, green or blue made during the fade survives. The end value is passed on
// unclamped.
Tween DOFade(Graphic* g, float alpha, float d) {
    return MakeBoundTween(
        g, TweenValueKind::Float, F(alpha), d, [](Graphic* x) { return F(x->Color().a); },
        [](Graphic* x, const TweenValue& v) {
            Color c = x->Color();
            c.a = v.v[0];
            x->SetColor(c);
        },
        "DOFade");
}

// A canvas group has an alpha of its own, so there is no colour to read back and preserve.
Tween DOFade(CanvasGroup* group, float alpha, float d) {
    return MakeBoundTween(
        group, TweenValueKind::Float, F(alpha), d, [](CanvasGroup* x) { return F(x->Alpha()); },
        [](CanvasGroup* x, const TweenValue& v) { x->SetAlpha(v.v[0]); }, "DOFade");
}

Tween DOFade(SpriteRenderer* s, float alpha, float d) {
    return MakeBoundTween(
        s, TweenValueKind::Float, F(alpha), d, [](SpriteRenderer* x) { return F(x->Color().a); },
        [](SpriteRenderer* x, const TweenValue& v) {
            Color c = x->Color();
            c.a = v.v[0];
            x->SetColor(c);
        },
        "DOFade");
}

// Writes all four channels on each update. Run beside a DOFade on the same graphic, both write
// alpha and the later write of a frame wins.
Tween DOColor(Graphic* g, Color color, float d) {
    return MakeBoundTween(
        g, TweenValueKind::Color, C(color), d, [](Graphic* x) { return C(x->Color()); },
        [](Graphic* x, const TweenValue& v) { x->SetColor(AsC(v)); }, "DOColor");
}

Tween DOColor(SpriteRenderer* s, Color color, float d) {
    return MakeBoundTween(
        s, TweenValueKind::Color, C(color), d, [](SpriteRenderer* x) { return C(x->Color()); },
        [](SpriteRenderer* x, const TweenValue& v) { x->SetColor(AsC(v)); }, "DOColor");
}

// Only the end value is clamped, so 1.5 animates to 1.0 and -0.2 to 0.0; the start is whatever the
// image reports.
Tween DOFillAmount(Image* image, float amount, float d) {
    return MakeBoundTween(
        image, TweenValueKind::Float, F(std::clamp(amount, 0.0f, 1.0f)), d,
        [](Image* x) { return F(x->FillAmount()); },
        [](Image* x, const TweenValue& v) { x->SetFillAmount(v.v[0]); }, "DOFillAmount");
}

Tween DOAnchorPos(RectTransform* r, Vector2 to, float d, bool snapping) {
    return MakeBoundTween(
               r, TweenValueKind::Vector2, V2(to), d,
               [](RectTransform* x) { return V2(x->AnchoredPosition()); },
               [](RectTransform* x, const TweenValue& v) { x->SetAnchoredPosition(AsV2(v)); }, "DOAnchorPos")
        .SetSnapping(snapping);
}

Tween DOAnchorPosX(RectTransform* r, float to, float d, bool s) {
    return AnchorAxis<0>(r, to, d, s, "DOAnchorPosX");
}
Tween DOAnchorPosY(RectTransform* r, float to, float d, bool s) {
    return AnchorAxis<1>(r, to, d, s, "DOAnchorPosY");
}

Tween DOSizeDelta(RectTransform* r, Vector2 to, float d, bool snapping) {
    return MakeBoundTween(
               r, TweenValueKind::Vector2, V2(to), d, [](RectTransform* x) { return V2(x->SizeDelta()); },
               [](RectTransform* x, const TweenValue& v) { x->SetSizeDelta(AsV2(v)); }, "DOSizeDelta")
        .SetSnapping(snapping);
}

Tween DOHorizontalNormalizedPos(ScrollRect* s, float to, float d, bool snapping) {
    return MakeBoundTween(
               s, TweenValueKind::Float, F(to), d,
               [](ScrollRect* x) { return F(x->HorizontalNormalizedPosition()); },
               [](ScrollRect* x, const TweenValue& v) { x->SetHorizontalNormalizedPosition(v.v[0]); },
               "DOHorizontalNormalizedPos")
        .SetSnapping(snapping);
}

Tween DOVerticalNormalizedPos(ScrollRect* s, float to, float d, bool snapping) {
    return MakeBoundTween(
               s, TweenValueKind::Float, F(to), d,
               [](ScrollRect* x) { return F(x->VerticalNormalizedPosition()); },
               [](ScrollRect* x, const TweenValue& v) { x->SetVerticalNormalizedPosition(v.v[0]); },
               "DOVerticalNormalizedPos")
        .SetSnapping(snapping);
}

} // namespace Engine
