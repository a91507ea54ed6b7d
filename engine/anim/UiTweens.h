#pragma once
#include "engine/anim/Tween.h"
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace Engine::UI {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
} // namespace Engine::UI

namespace Engine {

class SpriteRenderer;

// Tweens of UI and sprite properties. Like the transform tweens, each is bound to its component
// and ends silently when that component's object goes; a null target gives an empty tween.

// Alpha of an image, a text or any other graphic; of a canvas group; of a sprite renderer.
Tween DOFade(UI::Graphic* graphic, float alpha, float duration);
Tween DOFade(UI::CanvasGroup* group, float alpha, float duration);
Tween DOFade(SpriteRenderer* sprite, float alpha, float duration);

// Colour (alpha included).
Tween DOColor(UI::Graphic* graphic, Color color, float duration);
Tween DOColor(SpriteRenderer* sprite, Color color, float duration);

// Fill amount of a filled image (0..1).
Tween DOFillAmount(UI::Image* image, float amount, float duration);

// Anchored position and size of a rect transform.
Tween DOAnchorPos(UI::RectTransform* rect, Vector2 to, float duration, bool snapping = false);
Tween DOAnchorPosX(UI::RectTransform* rect, float to, float duration, bool snapping = false);
Tween DOAnchorPosY(UI::RectTransform* rect, float to, float duration, bool snapping = false);
Tween DOSizeDelta(UI::RectTransform* rect, Vector2 to, float duration, bool snapping = false);

// Normalised scroll position of a scroll view.
Tween DOHorizontalNormalizedPos(UI::ScrollRect* scroll, float to, float duration, bool snapping = false);
Tween DOVerticalNormalizedPos(UI::ScrollRect* scroll, float to, float duration, bool snapping = false);

} // namespace Engine
