/*
 * Declares the scroll view component and the bounds type it measures with. Event handlers and
 * scrollbar callbacks change the content position, while LateUpdate does the per-frame motion and
 * raises the change event. Derived classes can override the handlers and reuse the protected
 * helpers, which share the cached bounds.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldsFwd.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

class Scrollbar;

// Axis-aligned bounds in the viewport's local space.
struct Bounds2D {
    // In the viewport's local units, with size as the full extent: centre 50 and size 100 span 0
    // to 100.
    Vector2 center, size;
    Vector2 Min() const { return center - size * 0.5f; }
    Vector2 Max() const { return center + size * 0.5f; }
    // Exact comparison, used by LateUpdate to see whether anything moved since the last report.
    bool operator==(const Bounds2D&) const = default;
};

// A scroll view: its content moves inside the viewport when dragged or scrolled, keeps moving with
// inertia after release (slowing by the deceleration rate per second), and is either free, springs back
// elastically when pulled past its edges, or is clamped to them. The hooks are virtual so pagers and
// nested scroll views can take over parts of the drag handling.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public ICanvasElement,
                   public IRectTransformListener {
public:
    // Unrestricted gets no edge correction at all, Elastic is corrected over several frames, and
    // Clamped within the same step.
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* Content() const { return m_content.Get(); }
    // This and the plain setters below only store the value; it takes effect the next time the
    // bounds or the motion are computed.
    void SetContent(RectTransform* c) { m_content = c; }
    RectTransform* Viewport() const { return m_viewport.Get(); }
    void SetViewport(RectTransform* v) { m_viewport = v; }
    bool Horizontal() const { return m_horizontal; }
    void SetHorizontal(bool on) { m_horizontal = on; }
    bool Vertical() const { return m_vertical; }
    void SetVertical(bool on) { m_vertical = on; }
    MovementType GetMovementType() const { return m_movementType; }
    void SetMovementType(MovementType t) { m_movementType = t; }
    float Elasticity() const { return m_elasticity; }
    void SetElasticity(float e) { m_elasticity = e; }
    bool Inertia() const { return m_inertia; }
    void SetInertia(bool on) { m_inertia = on; }
    float DecelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float r) { m_decelerationRate = r; }
    float ScrollSensitivity() const { return m_scrollSensitivity; }
    void SetScrollSensitivity(float s) { m_scrollSensitivity = s; }
    Scrollbar* HorizontalScrollbar() const { return m_horizontalScrollbar.Get(); }
    // Also moves the value-changed subscription from the old bar to the new one; null just
    // detaches.
    void SetHorizontalScrollbar(Scrollbar* s);
    Scrollbar* VerticalScrollbar() const { return m_verticalScrollbar.Get(); }
    void SetVerticalScrollbar(Scrollbar* s);
    Event<Vector2>& OnValueChanged() { return m_onValueChanged; }

    // In anchored-position units per second. A value set from outside drives the content only
    // while it is not being dragged, and fades by the deceleration rate.
    Vector2 Velocity() const { return m_velocity; }
    void SetVelocity(Vector2 v) { m_velocity = v; }
    void StopMovement() { m_velocity = {}; }
    bool IsDragging() const { return m_dragging; }

    // Not const, because reading it refreshes the cached bounds. On each axis 0 shows the
    // content's minimum edge (left or bottom) and 1 its maximum edge.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 v);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    // The viewport rectangle (the scroll view's own when no viewport is set).
    RectTransform* ViewRect() const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;

    void Rebuild(CanvasUpdate stage) override;
    Component* ElementComponent() override { return this; }
    // A resize only requests a rebuild, so several changes before the next layout pass need no
    // immediate measuring.
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(FieldSet<ScrollRect>& f);

protected:
    // Respects the enabled axes and refreshes the bounds after a move. It does not apply edge
    // limits, so callers add CalculateOffset first where they want them.
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    float NormalizedPosition(int axis);
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void EnsureLayoutHasRebuilt();
    void SetDirty();
    // Valid as of the last UpdateBounds call, and at least view-sized on each axis when content is
    // set.
    const Bounds2D& ContentBounds() const { return m_contentBounds; }
    const Bounds2D& ViewBounds() const { return m_viewBounds; }

private:
    Bounds2D GetBounds() const;
    void UpdateScrollbars(Vector2 offset);
    void UpdatePrevData();
    // Called when the user or other code changes the bar with notification; the view's own updates
    // of the bar are silent.
    void OnScrollbarH(float v) { SetNormalizedPosition(v, 0); }
    void OnScrollbarV(float v) { SetNormalizedPosition(v, 1); }

    Handle<RectTransform> m_content;
    Handle<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    // Smoothing time of the spring in seconds; smaller values snap back faster.
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    // Share of the velocity left after one second, so 1 would never slow down and 0 stops at once.
    float m_decelerationRate = 0.135f;
    float m_scrollSensitivity = 1.0f;
    Handle<Scrollbar> m_horizontalScrollbar;
    Handle<Scrollbar> m_verticalScrollbar;
    Event<Vector2> m_onValueChanged;

    // Pointer and content positions at the start of the drag; OnDrag adds the pointer's travel to
    // the second.
    Vector2 m_pointerStartLocalCursor;
    Vector2 m_contentStartPosition;
    // The previous pair holds the state at the last report or rebuild and is compared with the
    // current pair each frame.
    Bounds2D m_viewBounds, m_contentBounds, m_prevViewBounds, m_prevContentBounds;
    Vector2 m_velocity;
    // Doubles as the reference for the change test and for measuring drag speed.
    Vector2 m_prevPosition;
    bool m_dragging = false;
    // Set by the wheel and cleared at the end of each LateUpdate that has content.
    bool m_scrolling = false;
    // False until the first rebuild after enabling; while false, scrolling code forces a canvas
    // update before it measures.
    bool m_hasRebuiltLayout = false;
};

} // namespace Engine::UI
