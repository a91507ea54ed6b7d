/*
 * Eases a horizontal scroll view towards a target page and routes drags between nested scroll
 * views. InitPage has to run first, because it fills the page positions that OnEndDrag and
 * TurnToPage look up. TurnToPage sets the target, and Update closes the gap to it frame by frame
 * unless a drag is under way. The two scroll view classes are independent of the pager: they pass
 * each drag event on and then call their listener, if one is set.
 */
#include "src/ui/CommonPageView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/templates/ComponentRegistry.h"

LV_REGISTER_COMPONENT(CommonPageView)
LV_REGISTER_COMPONENT(HVScrollRect)
LV_REGISTER_COMPONENT(CustomScrollRect)

float CommonPageView::Position() const {
    Engine::UI::ScrollRect* s = m_ScrollRect.Get();
    return s ? s->HorizontalNormalizedPosition() : 0;
}

void CommonPageView::SetPosition(float value) {
    if (Engine::UI::ScrollRect* s = m_ScrollRect.Get()) s->SetHorizontalNormalizedPosition(value);
}

// Must run again when pages are added, removed, shown or hidden, since only active children count.
// Five active pages give a step of 0.25 and positions 0, 0.25, 0.5, 0.75 and 1. The current index
// and target are left as they were.
void CommonPageView::InitPage() {
    Engine::UI::ScrollRect* s = m_ScrollRect.Get();
    m_Content = s ? s->Content() : nullptr;
    m_nPageCount = 0;
    if (Engine::UI::RectTransform* content = m_Content.Get())
        for (const auto& child : content->gameObject()->Children())
            m_nPageCount += child->ActiveInHierarchy() ? 1 : 0;
    // One page (or none) has no distance between pages: every position is that page.
    m_fPagePercent = m_nPageCount > 1 ? 1.0f / static_cast<float>(m_nPageCount - 1) : 0.0f;
    m_PageList.clear();
    for (int i = 0; i < m_nPageCount; ++i)
        m_PageList.push_back(static_cast<float>(i) * m_fPagePercent);
}

void CommonPageView::Glide(float dt) {
    // Covers a share of the remaining gap, so the motion slows near the target. With a smoothing
    // of 4, a 0.05 s frame covers 20% of it; the clamp makes a frame of 0.25 s or longer land on
    // the target instead of overshooting.
    const float pos = Position();
    SetPosition(pos + (m_fTargetHorizontalPosition - pos) * std::clamp(dt * m_fSmoothing, 0.0f, 1.0f));
}

void CommonPageView::Update() {
    if (!m_bIsDraging) Glide(Engine::Time::DeltaTime());
}

void CommonPageView::OnBeginDrag(Engine::UI::PointerEventData&) {
    m_bIsDraging = true;
}

void CommonPageView::OnEndDrag(Engine::UI::PointerEventData& e) {
    m_bIsDraging = false;
    if (m_PageList.empty()) return;
    // The last drag movement shifts the goal by one page at most. With five pages, position 0.3,
    // resistance 100 and delta.x -10, the goal is 0.4, so page 2 (0.5) wins over page 1 (0.25).
    float offset = -e.delta.x / m_fFrontalResistance;
    offset = std::clamp(offset, -m_fPagePercent, m_fPagePercent);
    const float goal = Position() + offset;
    int best = 0;
    for (int i = 1; i < static_cast<int>(m_PageList.size()); ++i)
        if (std::fabs(m_PageList[i] - goal) < std::fabs(m_PageList[best] - goal)) best = i;
    TurnToPage(best, false);
}

void CommonPageView::TurnToPage(int index, bool immediately) {
    if (index >= m_nPageCount || index < 0) {
        Engine::Log::Error("Page not exist!!!");
        return;
    }
    if (immediately) {
        SetPosition(m_PageList[index]);
    } else if (std::abs(index - m_nPageIndex) > 1) {
        // Only the last page of a long jump is animated.
        SetPosition(m_PageList[index > m_nPageIndex ? index - 1 : index + 1]);
    }
    // Index and target are stored before the callback, so a listener sees the new page and may
    // itself turn to another; the Glide below then follows the newest target.
    m_nPageIndex = index;
    m_fTargetHorizontalPosition = m_PageList[index];
    if (OnPageChanged) OnPageChanged(index);
    Glide(Engine::Time::DeltaTime());
}

void CommonPageView::NextPage() {
    // The index moves before the call, so TurnToPage sees no long jump. On the last page the same
    // page is turned to again, and OnPageChanged still runs.
    if (m_nPageIndex < m_nPageCount - 1) ++m_nPageIndex;
    TurnToPage(m_nPageIndex, false);
}

void CommonPageView::PrePage() {
    if (m_nPageIndex > 0) --m_nPageIndex;
    TurnToPage(m_nPageIndex, false);
}

void CommonPageView::ScrollToFirstPage() {
    m_nPageIndex = 0;
    TurnToPage(0, false);
}

// Jumps without a glide and without calling OnPageChanged; unlike TurnToPage it also works when
// there are no pages.
void CommonPageView::ScrollToStartPos() {
    m_nPageIndex = 0;
    m_fTargetHorizontalPosition = 0;
    SetPosition(0);
}

void HVScrollRect::OnBeginDrag(Engine::UI::PointerEventData& e) {
    const float dx = std::fabs(e.delta.x), dy = std::fabs(e.delta.y);
    // Decided once here and kept until the drag ends, so both views see whole drags. An exact
    // diagonal goes to the outer view, as both comparisons are strict.
    isSelf = isVertical ? dx < dy : dx > dy;
    if (isSelf)
        ScrollRect::OnBeginDrag(e);
    else if (auto* outer = parentScroll.Get())
        outer->OnBeginDrag(e);
    if (OnBeginDragListener) OnBeginDragListener();
}

void HVScrollRect::OnDrag(Engine::UI::PointerEventData& e) {
    if (isSelf)
        ScrollRect::OnDrag(e);
    else if (auto* outer = parentScroll.Get())
        outer->OnDrag(e);
    if (OnDragListener) OnDragListener();
}

void HVScrollRect::OnEndDrag(Engine::UI::PointerEventData& e) {
    if (isSelf)
        ScrollRect::OnEndDrag(e);
    else if (auto* outer = parentScroll.Get())
        outer->OnEndDrag(e);
    if (OnEndDragListener) OnEndDragListener();
}

void CustomScrollRect::OnBeginDrag(Engine::UI::PointerEventData& e) {
    ScrollRect::OnBeginDrag(e);
    if (OnBeginDragListener) OnBeginDragListener();
}

void CustomScrollRect::OnDrag(Engine::UI::PointerEventData& e) {
    ScrollRect::OnDrag(e);
    if (OnDragListener) OnDragListener();
}

void CustomScrollRect::OnEndDrag(Engine::UI::PointerEventData& e) {
    ScrollRect::OnEndDrag(e);
    if (OnEndDragListener) OnEndDragListener();
}
