/*
 * Converts between values, anchor positions and pointer positions for a slider and a scrollbar.
 * Input is mapped to a fraction of the track, goes through SetValue to Set, and Set limits it,
 * moves the visuals and then tells listeners. Visuals are expressed as anchors of the fill and
 * handle, so they follow the parent's size without being recomputed. A press or drag start stores
 * the grab offset that later drag events subtract.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {
namespace {
float& AxisRef(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float AxisOf(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
} // namespace

float Slider::Clamp(float v) const {
    // The bounds are sorted first because std::clamp needs low <= high, and a slider may run from
    // a larger minimum to a smaller maximum.
    float c = std::clamp(v, std::min(m_minValue, m_maxValue), std::max(m_minValue, m_maxValue));
    return m_wholeNumbers ? std::round(c) : c;
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero, so it counts as the start.
    if (m_maxValue == m_minValue) return 0;
    // Also works for an inverted range: minimum 10, maximum 0 and value 4 give -6 / -10 = 0.6.
    return std::clamp((m_value - m_minValue) / (m_maxValue - m_minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(m_minValue + (m_maxValue - m_minValue) * v);
}

void Slider::SetMinValue(float v) {
    m_minValue = v;
    // Fits the value to the new range and notifies if that changed it.
    Set(m_value, true);
    // Needed even when the value stays the same, since its position moves: 5 is at 0.5 in 0..10
    // but at 0.25 in 0..20.
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    m_maxValue = v;
    Set(m_value, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool on) {
    m_wholeNumbers = on;
    Set(m_value, true);
    UpdateVisuals();
}
void Slider::SetDirection(Direction d) {
    m_direction = d;
    UpdateVisuals();
}
void Slider::SetFillRect(RectTransform* r) {
    m_fillRect = r;
    UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* r) {
    m_handleRect = r;
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    float nv = Clamp(v);
    // Besides saving work, this stops a listener that sets the same value again from recursing
    // forever.
    if (nv == m_value) return;
    m_value = nv;
    UpdateVisuals();
    if (notify) m_onValueChanged.Invoke(m_value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly, so fitting the value on enable raises no event.
    m_value = Clamp(m_value);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float nv = NormalizedValue();
    if (RectTransform* fill = m_fillRect.Get()) {
        Image* img = fill->gameObject()->GetComponent<Image>();
        Vector2 amin{0, 0}, amax{1, 1};
        // A filled image is cut by its fill amount and keeps the full anchors; narrowing them as
        // well would shrink it twice.
        if (img && img->ImageType() == Image::Type::Filled) {
            img->SetFillAmount(nv);
        } else if (Reversed()) {
            // The fill grows from the far end: at 0.3 it spans 0.7 to 1 here, and 0 to 0.3 in the
            // branch below.
            AxisRef(amin, axis) = 1 - nv;
        } else {
            AxisRef(amax, axis) = nv;
        }
        fill->SetAnchorMin(amin);
        fill->SetAnchorMax(amax);
    }
    if (RectTransform* handle = m_handleRect.Get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        // Equal anchors pin the handle to one point along the axis, while across it the anchors
        // stay stretched.
        AxisRef(amin, axis) = AxisRef(amax, axis) = Reversed() ? 1 - nv : nv;
        handle->SetAnchorMin(amin);
        handle->SetAnchorMax(amax);
    }
}

// The area that stands for the full range is the parent of the handle or, failing that, of the
// fill, because their anchors are fractions of that parent. Without either, dragging does nothing.
RectTransform* Slider::ClickRect() const {
    if (RectTransform* h = m_handleRect.Get(); h && h->ParentRect()) return h->ParentRect();
    if (RectTransform* f = m_fillRect.Get(); f && f->ParentRect()) return f->ParentRect();
    return nullptr;
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* click = ClickRect();
    if (!click) return;
    Engine::Rect r = click->GetRect();
    const int axis = Axis();
    if (AxisOf(r.Size(), axis) <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(click, e.position, e.PressEventCamera(),
                                                                  local))
        return;
    // Makes the point relative to the rectangle's corner instead of its pivot.
    local -= r.Position();
    // On a track 200 wide, a point 60 from the corner with a grab offset of 10 gives 50 / 200 =
    // 0.25, or 0.75 when reversed.
    float val =
        std::clamp((AxisOf(local, axis) - AxisOf(m_offset, axis)) / AxisOf(r.Size(), axis), 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - val : val);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    Selectable::OnPointerDown(e);
    // Drops the offset of the previous grab so that a press on the track lands exactly under the
    // pointer.
    m_offset = {};
    RectTransform* handle = m_handleRect.Get();
    if (handle &&
        RectTransformUtility::RectangleContainsScreenPoint(handle, e.position, e.EnterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position, e.PressEventCamera(),
                                                                     local))
            m_offset = local;
    } else {
        UpdateDrag(e);
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

// --- scrollbar -------------------------------------------------------------------------------------

void Scrollbar::SetSize(float s) {
    m_size = std::clamp(s, 0.0f, 1.0f);
    UpdateVisuals();
}
void Scrollbar::SetNumberOfSteps(int n) {
    // Zero or one step means continuous movement; eleven steps give tenths.
    m_steps = std::clamp(n, 0, 11);
    Set(m_value, true);
    UpdateVisuals();
}
void Scrollbar::SetDirection(Direction d) {
    m_direction = d;
    UpdateVisuals();
}
void Scrollbar::SetHandleRect(RectTransform* r) {
    m_handleRect = r;
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    float nv = std::clamp(v, 0.0f, 1.0f);
    // With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25. The test for more than one step also avoids
    // dividing by zero.
    if (m_steps > 1) nv = std::round(nv * (m_steps - 1)) / (m_steps - 1);
    if (nv == m_value) return;
    m_value = nv;
    UpdateVisuals();
    if (notify) m_onValueChanged.Invoke(m_value);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = m_handleRect.Get();
    if (!handle) return;
    const int axis = Axis();
    Vector2 amin{0, 0}, amax{1, 1};
    // The handle can travel over what its size leaves free. With size 0.2 and value 0.25 it moves
    // 0.2, spanning 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    float movement = std::clamp(m_value, 0.0f, 1.0f) * (1 - m_size);
    if (Reversed()) {
        AxisRef(amin, axis) = 1 - movement - m_size;
        AxisRef(amax, axis) = 1 - movement;
    } else {
        AxisRef(amin, axis) = movement;
        AxisRef(amax, axis) = movement + m_size;
    }
    handle->SetAnchorMin(amin);
    handle->SetAnchorMax(amax);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    m_offset = {};
    RectTransform* handle = m_handleRect.Get();
    if (!handle || e.button != InputButton::Left || !IsInteractable()) return;
    // Uses the press position, as the pointer may have moved before the drag began. A press
    // outside the handle keeps a zero offset, which centres the handle on the pointer.
    if (RectTransformUtility::RectangleContainsScreenPoint(handle, e.pressPosition, e.PressEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.pressPosition,
                                                                     e.PressEventCamera(), local))
            m_offset = local - handle->GetRect().Center();
    }
}

void Scrollbar::OnDrag(PointerEventData& e) {
    RectTransform* handle = m_handleRect.Get();
    RectTransform* container = handle ? handle->ParentRect() : nullptr;
    if (!container || e.button != InputButton::Left || !IsInteractable()) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(container, e.position, e.PressEventCamera(),
                                                                  local))
        return;
    Engine::Rect cr = container->GetRect();
    Vector2 centerFromCorner = local - m_offset - cr.Position();
    // Rectangle size minus SizeDelta is the part spanned by the anchors; half of it leads from the
    // centre to the handle's near edge.
    Vector2 corner = centerFromCorner - (handle->GetRect().Size() - handle->SizeDelta()) * 0.5f;
    const int axis = Axis();
    float remaining = AxisOf(cr.Size(), axis) * (1 - m_size);
    // A handle that fills the track has nowhere to go, and the division below would fail.
    if (remaining <= 0) return;
    // With a 200 wide track and size 0.2, 160 remains; a centre at 100 puts the edge at 80, so the
    // value is 0.5.
    float v = std::clamp(AxisOf(corner, axis) / remaining, 0.0f, 1.0f);
    SetValue(Reversed() ? 1 - v : v);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

} // namespace Engine::UI
