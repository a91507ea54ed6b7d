/*
 * Moves a content rectangle inside a view rectangle and keeps scrollbars and listeners in step
 * with it. Drag, wheel and scrollbar input write the content's anchored position, and LateUpdate
 * then adds spring or inertia motion and reports changes. All of them work on the cached view and
 * content bounds, so UpdateBounds has to run before CalculateOffset or any normalised position is
 * worked out. Layout must also have been rebuilt once since enabling, which EnsureLayoutHasRebuilt
 * forces when needed.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"

namespace Engine::UI {
namespace {
// Picks a component by axis index, 0 for x and anything else for y, so that the per-axis code is
// written once. This overload returns a reference and can be assigned to.
float& Ax(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Ax(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Turns a pull past the edge into the smaller distance actually shown, keeping its sign. The
// result grows ever more slowly and stays below viewSize: with a view of 100, a pull of 100 gives
// (1 - 1/1.55) * 100, about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards `target` (the classic game-engine smoothing step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps omega finite when the elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step has passed the target, for example from 0 towards 10 with an output of
    // 10.4. The value is then pinned to the target and the velocity becomes zero. The division
    // needs a deltaTime above zero, which LateUpdate checks before calling.
    if ((originalTo - current > 0) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

void AdjustBounds(const Bounds2D& view, Vector2 pivot, Vector2& size, Vector2& pos) {
    // Content smaller than the view counts as view-sized, grown away from its pivot, so it cannot scroll.
    Vector2 excess = view.size - size;
    // The centre moves so that the edge at the pivot stays put. With a view 100 wide, content 60
    // wide and pivot x 0, the excess is 40 and the centre moves right by 20, so the left edge is
    // unchanged and the right edge gains 40.
    if (excess.x > 0) {
        pos.x -= excess.x * (pivot.x - 0.5f);
        size.x = view.size.x;
    }
    if (excess.y > 0) {
        pos.y -= excess.y * (pivot.y - 0.5f);
        size.y = view.size.y;
    }
}
} // namespace

// Can return null when no viewport is set and the object has a plain transform, so callers check
// the result or pass it to code that does.
RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = m_viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

// The old bar is unsubscribed before the handle is replaced; otherwise it would go on moving this
// content.
void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) {
    if (m_horizontalScrollbar)
        m_horizontalScrollbar->OnValueChanged().RemoveListener({this, &ScrollRect::OnScrollbarH});
    m_horizontalScrollbar = s;
    if (s) s->OnValueChanged().AddListener({this, &ScrollRect::OnScrollbarH});
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s) {
    if (m_verticalScrollbar)
        m_verticalScrollbar->OnValueChanged().RemoveListener({this, &ScrollRect::OnScrollbarV});
    m_verticalScrollbar = s;
    if (s) s->OnValueChanged().AddListener({this, &ScrollRect::OnScrollbarV});
}

void ScrollRect::OnEnable() {
    if (Scrollbar* s = m_horizontalScrollbar.Get()) {
        // Removing first keeps a single subscription when the setter has already added one; a
        // second would run the handler twice per change.
        s->OnValueChanged().RemoveListener({this, &ScrollRect::OnScrollbarH});
        s->OnValueChanged().AddListener({this, &ScrollRect::OnScrollbarH});
    }
    if (Scrollbar* s = m_verticalScrollbar.Get()) {
        s->OnValueChanged().RemoveListener({this, &ScrollRect::OnScrollbarV});
        s->OnValueChanged().AddListener({this, &ScrollRect::OnScrollbarV});
    }
    SetDirty();
}

// Undoes the subscriptions and drops all motion state, so a view disabled in mid-drag does not
// come back dragging or gliding. Clearing m_hasRebuiltLayout makes the next use after enabling
// wait for a fresh layout.
void ScrollRect::OnDisable() {
    CanvasUpdateRegistry::Unregister(this);
    if (Scrollbar* s = m_horizontalScrollbar.Get())
        s->OnValueChanged().RemoveListener({this, &ScrollRect::OnScrollbarH});
    if (Scrollbar* s = m_verticalScrollbar.Get())
        s->OnValueChanged().RemoveListener({this, &ScrollRect::OnScrollbarV});
    m_dragging = false;
    m_scrolling = false;
    m_hasRebuiltLayout = false;
    m_velocity = {};
}

void ScrollRect::SetDirty() {
    // A request made while inactive is dropped, which loses nothing because OnEnable asks again.
    if (!IsActiveAndEnabled()) return;
    CanvasUpdateRegistry::RegisterForLayoutRebuild(this);
}

void ScrollRect::Rebuild(CanvasUpdate stage) {
    // Bounds are only meaningful once layout has placed the content, so the other stages are
    // ignored.
    if (stage != CanvasUpdate::PostLayout) return;
    UpdateBounds();
    UpdateScrollbars({});
    // Storing the new state as the previous one keeps LateUpdate from reporting a change that came
    // from layout alone.
    UpdatePrevData();
    m_hasRebuiltLayout = true;
}

void ScrollRect::EnsureLayoutHasRebuilt() {
    // The second test avoids starting a canvas update from inside a layout rebuild that is already
    // running.
    if (!m_hasRebuiltLayout && !CanvasUpdateRegistry::IsRebuildingLayout()) Canvas::ForceUpdateCanvases();
}

// Measures the content in the view's local space. All four corners are converted and their
// extremes taken, so content that is scaled or rotated relative to the view still gets an
// enclosing box.
Bounds2D ScrollRect::GetBounds() const {
    RectTransform* content = m_content.Get();
    RectTransform* view = ViewRect();
    if (!content || !view) return {};
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    Matrix4x4 toView = view->WorldToLocalMatrix();
    // Starting from inverted extremes makes the first corner replace both limits.
    Vector2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 mx{-mn.x, -mn.y};
    for (auto& c : corners) {
        Vector3 p = toView.MultiplyPoint(c);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return {(mn + mx) * 0.5f, mx - mn};
}

// Refreshes both cached bounds from the current transforms. The content bounds may then be
// enlarged to the view size, so they describe the scrollable area and not always the real
// rectangle.
void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    Engine::Rect vr = view ? view->GetRect() : Engine::Rect{};
    m_viewBounds = {vr.Center(), vr.Size()};
    m_contentBounds = GetBounds();
    RectTransform* content = m_content.Get();
    if (!content) return;
    Vector2 size = m_contentBounds.size, pos = m_contentBounds.center;
    Vector2 pivot = content->Pivot();
    AdjustBounds(m_viewBounds, pivot, size, pos);
    m_contentBounds = {pos, size};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (m_movementType == MovementType::Unrestricted) return offset;
    Vector2 mn = m_contentBounds.Min(), mx = m_contentBounds.Max();
    if (m_horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        float maxOffset = m_viewBounds.Max().x - mx.x;
        float minOffset = m_viewBounds.Min().x - mn.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (m_vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        float maxOffset = m_viewBounds.Max().y - mx.y;
        float minOffset = m_viewBounds.Min().y - mn.y;
        // The top edge is tested first here, as the left edge is above, so it wins if both edges
        // show a gap.
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = m_content.Get();
    if (!content) return;
    Vector2 cur = content->AnchoredPosition();
    // An axis that is switched off keeps its current coordinate, whatever the caller worked out
    // for it.
    if (!m_horizontal) position.x = cur.x;
    if (!m_vertical) position.y = cur.y;
    if (position != cur) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    m_velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsActiveAndEnabled()) return;
    UpdateBounds();
    // Cleared first because a failed conversion leaves its output untouched.
    m_pointerStartLocalCursor = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position, e.PressEventCamera(),
                                                             m_pointerStartLocalCursor);
    if (RectTransform* c = m_content.Get()) m_contentStartPosition = c->AnchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!m_dragging || e.button != InputButton::Left || !IsActiveAndEnabled()) return;
    RectTransform* content = m_content.Get();
    if (!content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position,
                                                                  e.PressEventCamera(), local))
        return;
    UpdateBounds();
    // Worked out from the start of the drag and not from the last frame, so the content stays
    // under the pointer and the elastic damping below does not pile up.
    Vector2 position = m_contentStartPosition + (local - m_pointerStartLocalCursor);
    // The cached bounds belong to the current position, so the offset is asked for the difference
    // from it.
    Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (m_movementType == MovementType::Elastic) {
        // The position was just moved back to the edge; this puts the damped part of the pull back
        // in. Pulled 100 past the edge of a 100-wide view, the content ends about 35.5 past it.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, m_viewBounds.size.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, m_viewBounds.size.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    // The velocity is kept, and LateUpdate carries on from it as inertia.
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !m_content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    // Wheel "up" moves content down in a vertical list.
    delta.y *= -1;
    if (m_vertical && !m_horizontal) {
        // A view that scrolls on one axis accepts the stronger of the two wheel directions, so a
        // sideways wheel also moves a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (m_horizontal && !m_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (e.IsScrolling()) m_scrolling = true;
    Vector2 position = m_content->AnchoredPosition() + delta * m_scrollSensitivity;
    // Only Clamped is corrected at once. Elastic content may pass the edge here and is pulled back
    // by LateUpdate.
    if (m_movementType == MovementType::Clamped)
        position += CalculateOffset(position - m_content->AnchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* content = m_content.Get();
    if (!content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    // Unscaled time keeps the view moving when game time is slowed or paused.
    const float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // Both the spring and the drag velocity divide by dt, so a zero-length frame skips all motion.
    if (dt > 0) {
        if (!m_dragging && (offset != Vector2{} || m_velocity != Vector2{})) {
            Vector2 position = content->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (m_movementType == MovementType::Elastic && Ax(offset, axis) != 0) {
                    float speed = Ax(m_velocity, axis);
                    // Wheel scrolling in this frame makes the spring three times slower, so that
                    // it does not fight the wheel as hard.
                    float smooth = m_scrolling ? m_elasticity * 3 : m_elasticity;
                    Ax(position, axis) = SmoothDamp(Ax(content->AnchoredPosition(), axis),
                                                    Ax(content->AnchoredPosition(), axis) + Ax(offset, axis),
                                                    speed, smooth, dt);
                    if (std::fabs(speed) < 1) speed = 0;
                    Ax(m_velocity, axis) = speed;
                } else if (m_inertia) {
                    // Raising the rate to dt makes the slowdown independent of frame rate: at
                    // 0.135, a speed of 1000 drops to 135 after one second. Speeds under 1 are cut
                    // to zero so that the motion really ends.
                    Ax(m_velocity, axis) *= std::pow(m_decelerationRate, dt);
                    if (std::fabs(Ax(m_velocity, axis)) < 1) Ax(m_velocity, axis) = 0;
                    Ax(position, axis) += Ax(m_velocity, axis) * dt;
                } else {
                    Ax(m_velocity, axis) = 0;
                }
            }
            if (m_movementType == MovementType::Clamped) {
                offset = CalculateOffset(position - content->AnchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (m_dragging && m_inertia) {
            // Tracks the pointer's speed for use after release. At dt 0.02 each frame blends in
            // 20% of the newest speed, which evens out jitter, and holding the pointer still lets
            // the velocity fade before release.
            Vector2 newVelocity = (content->AnchoredPosition() - m_prevPosition) / dt;
            m_velocity = Vector2::Lerp(m_velocity, newVelocity, std::min(1.0f, dt * 10));
        }
    }
    // Also catches changes made from outside, such as a resized view or content moved directly by
    // other code.
    if (m_viewBounds != m_prevViewBounds || m_contentBounds != m_prevContentBounds ||
        content->AnchoredPosition() != m_prevPosition) {
        UpdateScrollbars(offset);
        m_onValueChanged.Invoke(NormalizedPosition());
        UpdatePrevData();
    }
    m_scrolling = false;
}

void ScrollRect::UpdatePrevData() {
    m_prevPosition = m_content ? m_content->AnchoredPosition() : Vector2{};
    m_prevViewBounds = m_viewBounds;
    m_prevContentBounds = m_contentBounds;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    if (Scrollbar* h = m_horizontalScrollbar.Get()) {
        // The handle shows the visible share of the content: 100 of 300 gives about 0.33. Pulling
        // 20 past the edge makes it (100 - 20) / 300, about 0.27, so the handle shrinks during the
        // stretch.
        float size =
            m_contentBounds.size.x > 0
                ? std::clamp((m_viewBounds.size.x - std::fabs(offset.x)) / m_contentBounds.size.x, 0.0f, 1.0f)
                : 1.0f;
        h->SetSize(size);
        // Setting the value silently keeps the bar from calling back into SetNormalizedPosition
        // and moving the content again.
        h->SetValueWithoutNotify(HorizontalNormalizedPosition());
    }
    if (Scrollbar* v = m_verticalScrollbar.Get()) {
        float size =
            m_contentBounds.size.y > 0
                ? std::clamp((m_viewBounds.size.y - std::fabs(offset.y)) / m_contentBounds.size.y, 0.0f, 1.0f)
                : 1.0f;
        v->SetSize(size);
        v->SetValueWithoutNotify(VerticalNormalizedPosition());
    }
}

float ScrollRect::HorizontalNormalizedPosition() { return NormalizedPosition(0); }
float ScrollRect::VerticalNormalizedPosition() { return NormalizedPosition(1); }

float ScrollRect::NormalizedPosition(int axis) {
    UpdateBounds();
    float cs = Ax(m_contentBounds.size, axis), vs = Ax(m_viewBounds.size, axis);
    float viewMin = Ax(m_viewBounds.Min(), axis), contentMin = Ax(m_contentBounds.Min(), axis);
    // With nothing to scroll the division below would be by about zero, so the answer is just one
    // end or the other.
    if (cs <= vs || std::fabs(cs - vs) < 1e-4f) return viewMin > contentMin ? 1.0f : 0.0f;
    // With a view of 100 and content of 300 starting 50 below the view's minimum, this is 50 / 200
    // = 0.25. During an elastic stretch it can leave the range 0 to 1.
    return (viewMin - contentMin) / (cs - vs);
}

Vector2 ScrollRect::NormalizedPosition() {
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

// The inverse of NormalizedPosition(axis): finds where the content's minimum edge should be and
// shifts the anchored position by the difference. For 0.25 with 200 hidden, that edge goes 50
// below the view's minimum. The value is not clamped.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = m_content.Get();
    if (!content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float hidden = Ax(m_contentBounds.size, axis) - Ax(m_viewBounds.size, axis);
    float contentMin = Ax(m_viewBounds.Min(), axis) - value * hidden;
    float newPos = Ax(content->AnchoredPosition(), axis) + contentMin - Ax(m_contentBounds.Min(), axis);
    Vector2 ap = content->AnchoredPosition();
    // Tiny differences are skipped, so a request for the present position does not stop the
    // current glide.
    if (std::fabs(Ax(ap, axis) - newPos) > 0.01f) {
        Ax(ap, axis) = newPos;
        content->SetAnchoredPosition(ap);
        Ax(m_velocity, axis) = 0;
        UpdateBounds();
    }
}

} // namespace Engine::UI
