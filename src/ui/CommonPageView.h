/*
 * Declares a pager and two scroll views that expose their drags. The pager works in normalized
 * scroll positions from 0 to 1: InitPage derives the page data from the content's children, and
 * the turning methods and drag handlers then share the target, index and dragging flag that Update
 * reads.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ScrollRect.h"

// A simpler pager: snaps a horizontal scroll view (on the same object) to the nearest page.
class CommonPageView : public Engine::Component,
                       public Engine::UI::IBeginDragHandler,
                       public Engine::UI::IEndDragHandler {
public:
    // While this is empty the position reads as 0 and setting it does nothing.
    Engine::Handle<Engine::UI::ScrollRect> m_ScrollRect;
    Engine::Handle<Engine::UI::RectTransform> m_Content;
    int m_nPageCount = 0;
    float m_fPagePercent = 0;
    // Divides the last drag movement, so a larger value makes a flick count for less; it must not
    // be zero.
    float m_fFrontalResistance = 100;
    // Share of the remaining gap covered per second, before clamping to one frame's whole gap.
    float m_fSmoothing = 4;
    // Normalized position of each page in ascending order, indexed by page number.
    std::vector<float> m_PageList;
    float m_fTargetHorizontalPosition = 0;
    bool m_bIsDraging = false;
    int m_nPageIndex = 0;
    std::function<void(int)> OnPageChanged;

    void InitPage();
    void TurnToPage(int index, bool immediately);
    void NextPage();
    void PrePage();
    void ScrollToFirstPage();
    void ScrollToStartPos();

    void OnBeginDrag(Engine::UI::PointerEventData& e) override;
    void OnEndDrag(Engine::UI::PointerEventData& e) override;
    void Update() override;

    LV_FIELDS(CommonPageView, m_ScrollRect, m_fFrontalResistance, m_fSmoothing)

private:
    void Glide(float dt);
    float Position() const;
    void SetPosition(float value);
};

// A scroll view inside another: drags across its own direction go to the outer view.
class HVScrollRect : public Engine::UI::ScrollRect {
public:
    // When empty, drags across this view's direction scroll nothing, though the listeners still
    // run.
    Engine::Handle<Engine::UI::ScrollRect> parentScroll;
    bool isVertical = false;
    bool isSelf = false;
    std::function<void()> OnEndDragListener, OnBeginDragListener, OnDragListener;

    void OnBeginDrag(Engine::UI::PointerEventData& e) override;
    void OnDrag(Engine::UI::PointerEventData& e) override;
    void OnEndDrag(Engine::UI::PointerEventData& e) override;

    LV_FIELDS_DERIVED(HVScrollRect, Engine::UI::ScrollRect, parentScroll, isVertical)
};

// A scroll view that reports its drags.
class CustomScrollRect : public Engine::UI::ScrollRect {
public:
    std::function<void()> OnEndDragListener, OnBeginDragListener, OnDragListener;

    void OnBeginDrag(Engine::UI::PointerEventData& e) override;
    void OnDrag(Engine::UI::PointerEventData& e) override;
    void OnEndDrag(Engine::UI::PointerEventData& e) override;
};
