/*
 * Declares two draggable value widgets that share the same direction rules and the same pattern of
 * a private Set behind two public setters. The slider works in its own range and converts to a
 * fraction for display, while the scrollbar's value is itself a fraction and its handle has a
 * length. Both build on Selectable for state and for the check that input is allowed.
 */
#pragma once
#include "engine/ui/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

// A value between a minimum and a maximum, shown by a fill rectangle and a handle and set by pressing
// or dragging along the slider.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float Value() const { return m_value; }
    void SetValue(float v) { Set(v, true); }
    // Limits the value and moves the visuals just as SetValue does, but raises no event.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;
    // Takes a fraction of the range: 0.25 in a range of 0 to 20 sets 5, before any rounding to
    // whole numbers.
    void SetNormalizedValue(float v);
    float MinValue() const { return m_minValue; }
    // May change the current value to fit the new bound, in which case listeners are notified.
    void SetMinValue(float v);
    float MaxValue() const { return m_maxValue; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool on);
    Direction GetDirection() const { return m_direction; }
    void SetDirection(Direction d);
    RectTransform* FillRect() const { return m_fillRect.Get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* HandleRect() const { return m_handleRect.Get(); }
    void SetHandleRect(RectTransform* r);
    Event<float>& OnValueChanged() { return m_onValueChanged; }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnEnable() override;

    static void DescribeFields(FieldSet<Slider>& f);

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    // 0 selects x and 1 selects y, as the axis helpers in the source expect.
    int Axis() const {
        return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1;
    }
    // Anchors grow rightwards and upwards, so the two directions that run against them need the
    // fraction turned round.
    bool Reversed() const {
        return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    }
    RectTransform* ClickRect() const;

    Handle<RectTransform> m_fillRect;
    Handle<RectTransform> m_handleRect;
    Direction m_direction = Direction::LeftToRight;
    float m_minValue = 0, m_maxValue = 1;
    bool m_wholeNumbers = false;
    float m_value = 0;
    // Where the handle was grabbed, in the handle's own space; zero after a press elsewhere on the
    // track.
    Vector2 m_offset;
    Event<float> m_onValueChanged;
};

// A handle inside a track for a normalised value with a handle size (scroll views drive their bars).
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    using Direction = Slider::Direction;

    float Value() const { return m_value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float Size() const { return m_size; }
    // Limited to 0..1. Moves the handle's edges but leaves the value unchanged and raises no
    // event.
    void SetSize(float s);
    int NumberOfSteps() const { return m_steps; }
    // Snaps the current value to the new steps and notifies if it moved.
    void SetNumberOfSteps(int n);
    Direction GetDirection() const { return m_direction; }
    void SetDirection(Direction d);
    RectTransform* HandleRect() const { return m_handleRect.Get(); }
    void SetHandleRect(RectTransform* r);
    Event<float>& OnValueChanged() { return m_onValueChanged; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnEnable() override;

    static void DescribeFields(FieldSet<Scrollbar>& f);

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    int Axis() const {
        return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1;
    }
    bool Reversed() const {
        return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    }

    Handle<RectTransform> m_handleRect;
    Direction m_direction = Direction::LeftToRight;
    float m_value = 0;
    // Handle length as a fraction of the track; the rest is the distance it can travel.
    float m_size = 0.2f;
    // Number of distinct positions, both ends included; below 2 the value isn't snapped.
    int m_steps = 0;
    // Distance from the handle's centre to the grab point, set when a drag begins.
    Vector2 m_offset;
    Event<float> m_onValueChanged;
};

} // namespace Engine::UI
