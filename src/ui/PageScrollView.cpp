/*
 * Makes a scroll view settle on whole pages. m_end holds the content position of the page to rest
 * on, and LateUpdate glides there whenever no drag is on. Rebuild calls Init after layout because
 * page positions are read from the laid-out children. A release may pick a neighbouring page
 * through GotoPage, which moves m_end and tells the indicator; otherwise m_end stays and the
 * content glides back.
 */
#include "src/ui/PageScrollView.h"

#include <cmath>

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

LV_REGISTER_COMPONENT(PageScrollView)
LV_REGISTER_COMPONENT(PageIndicator)

namespace {
Engine::Vector2 Lerp(Engine::Vector2 a, Engine::Vector2 b, float t) {
    return a + (b - a) * t;
}
} // namespace

bool PageScrollView::HasRaycastGraphic() const {
    auto* g = GetComponent<Engine::UI::Graphic>();
    return g && g->RaycastTarget();
}

Engine::Vector2 PageScrollView::PagePosition(int index) const {
    Engine::UI::RectTransform* content = Content();
    // An index without a page returns the present target, so assigning the result to m_end changes
    // nothing.
    if (!content || index < 0 || index >= content->gameObject()->ChildCount()) return m_end;
    auto* page = content->gameObject()->GetChild(index)->GetComponent<Engine::UI::RectTransform>();
    // The content moves opposite to the page: a page at x = 720 is shown with the content at -720.
    return page ? page->AnchoredPosition() * -1.0f : m_end;
}

PageScrollView* PageScrollView::Init(int /*page*/) {
    Engine::UI::RectTransform* content = Content();
    if (!content) return this;
    if (Horizontal())
        content->SetPivot({0, 0.5f});
    else if (Vertical())
        content->SetPivot({0.5f, 1});
    // This is the last index, not the count: four pages give 3. Without pages it is -1, so Build
    // gets 0 and NextPage does nothing.
    m_totalPage = content->gameObject()->ChildCount() - 1;
    m_end = PagePosition(0);
    content->SetAnchoredPosition(m_end);
    if (PageIndicator* indicator = pageIndicator.Get()) {
        indicator->SetPageScrollView(this);
        indicator->Build(m_totalPage + 1);
    }
    return this;
}

void PageScrollView::Rebuild(Engine::UI::CanvasUpdate stage) {
    if (stage != Engine::UI::CanvasUpdate::PostLayout) return;
    ScrollRect::Rebuild(stage);
    if (autoInit) Init(0);
}

void PageScrollView::OnBeginDrag(Engine::UI::PointerEventData& e) {
    if (Engine::Input::TouchCount() > 1 || !HasRaycastGraphic() || e.button != Engine::UI::InputButton::Left)
        return;
    m_drag = true;
    // Armed already now, but it takes effect only once m_drag is cleared, so a release without a
    // page turn still glides back.
    _enableUpdate = true;
    m_isIn = true;
    if (Engine::UI::RectTransform* content = Content()) m_contentPos = content->AnchoredPosition();
    m_dragTime = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    ScrollRect::OnBeginDrag(e);
}

void PageScrollView::OnDrag(Engine::UI::PointerEventData& e) {
    // After the pointer has left the view, the drag goes on only if dragEnableOutSide allows it.
    if (Engine::Input::TouchCount() > 1 || (!m_isIn && !dragEnableOutSide)) return;
    m_dragEventData = e;
    m_hasDragEvent = true;
    if (HasRaycastGraphic()) ScrollRect::OnDrag(e);
}

void PageScrollView::OnEndDrag(Engine::UI::PointerEventData& e) {
    // Pointer up and loss of focus also lead here. m_drag lets the first of these calls end the
    // drag and turns the later ones away.
    if (!HasRaycastGraphic() || e.button != Engine::UI::InputButton::Left || !m_drag) return;
    m_drag = false;
    ScrollRect::OnEndDrag(e);
    const bool horizontal = Horizontal();
    const float d = horizontal ? e.position.x - e.pressPosition.x : e.position.y - e.pressPosition.y;
    const float now = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    // A flick covers more than 50 units in under 0.2 seconds. In a horizontal view, a press at 600
    // released at 500 after 0.15 seconds gives d = -100 and the next page.
    if (std::fabs(d) > 50 && now - m_dragTime < 0.2f) {
        int target = m_currentPage;
        if (horizontal) {
            if (d >= 0.5f)
                target = m_currentPage - 1;
            else if (d <= -0.5f)
                target = m_currentPage + 1;
        } else {
            // The signs are reversed from the horizontal case: an upward drag, with d positive,
            // brings the next page.
            if (d >= 0.5f)
                target = m_currentPage + 1;
            else if (d <= -0.5f)
                target = m_currentPage - 1;
        }
        // A flick past the first or last page is dropped, and the content returns to the current
        // one.
        if (target >= 0 && target <= m_totalPage) GotoPage(target, true);
    }
    if (Engine::UI::Scrollbar* bar = HorizontalScrollbar())
        bar->SetValue(static_cast<float>(m_currentPage) / 5.0f);
}

void PageScrollView::OnApplicationFocus(bool focused) {
    if (focused || !m_hasDragEvent) return;
    m_isIn = false;
    // The last drag event stands in for the release. A copy goes out because OnEndDrag takes a
    // changeable reference.
    Engine::UI::PointerEventData e = m_dragEventData;
    OnEndDrag(e);
}

void PageScrollView::LateUpdate() {
    if (m_drag) {
        ScrollRect::LateUpdate();
        return;
    }
    if (!_enableUpdate) return;
    Engine::UI::RectTransform* content = Content();
    if (!content) return;
    const Engine::Vector2 pos = content->AnchoredPosition();
    const float gap = Horizontal() ? pos.x - m_end.x : pos.y - m_end.y;
    if (std::fabs(gap) > 1) {
        // Covers a fixed share of the gap per frame: at 0.2 a gap of 100 becomes 80, then 64.
        // pageDamp must be above 0 or the page never arrives.
        content->SetAnchoredPosition(Lerp(pos, m_end, pageDamp));
    } else {
        content->SetAnchoredPosition(m_end);
        // Cleared before the event, so a listener that calls GotoPage can start another glide.
        _enableUpdate = false;
        onScrollOver.Invoke();
    }
}

// The index is not checked here; callers must keep it between 0 and m_totalPage.
void PageScrollView::GotoPage(int pageIndex, bool anim) {
    m_drag = false;
    if (pageIndex == m_currentPage) return;
    m_currentPage = pageIndex;
    m_end = PagePosition(pageIndex);
    _enableUpdate = true;
    onPageChange.Invoke();
    if (PageIndicator* indicator = pageIndicator.Get()) indicator->ShowPage(m_currentPage);
    // A jump cancels the glide, so onScrollOver is not raised for it.
    if (!anim) {
        _enableUpdate = false;
        if (Engine::UI::RectTransform* content = Content()) content->SetAnchoredPosition(m_end);
    }
}

void PageScrollView::NextPage() {
    if (m_currentPage < m_totalPage) GotoPage(m_currentPage + 1, true);
}

void PageScrollView::PrevPage() {
    if (m_currentPage > 0) GotoPage(m_currentPage - 1, true);
}

void PageIndicator::Build(int count) {
    if (!defaultState || !selectedState) return;
    const Engine::Rect bounds = defaultState->LocalBounds();
    m_PageItemWidth = bounds.width * 100;
    m_PageItemHeight = bounds.height * 100;
    // Rebuilt, not added to: a second Build (a pager initialised again) must not leave the old dots.
    for (auto& dot : m_dots)
        if (Engine::GameObject* go = dot.Get()) {
            // Detached first so that old dots do not count among the children, whose order
            // OnPageItemClick uses as the page number.
            go->SetParent(nullptr, false);
            Engine::Object::Destroy(go);
        }
    m_dots.clear();
    if (count < 1) return;
    // Half the distance between the first and last centres: three dots 20 wide with space 10 give
    // 30, so they stand at -30, 0 and 30.
    const float offset = (space + m_PageItemWidth) * static_cast<float>(count - 1) * 0.5f;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* dot = Engine::UI::CreateUIObject("PageItem", gameObject());
        auto* image = dot->AddComponent<Engine::UI::Image>();
        image->SetSprite(i == m_prevPage ? selectedState : defaultState);
        auto* rect = dot->GetComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta({m_PageItemWidth, m_PageItemHeight});
        rect->SetLocalScale({1, 1, 1});
        rect->SetAnchoredPosition({(m_PageItemWidth + space) * static_cast<float>(i) - offset, 0});
        m_dots.emplace_back(dot);
    }
}

void PageIndicator::SetDotSprite(int index, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (index < 0 || index >= static_cast<int>(m_dots.size())) return;
    if (Engine::GameObject* go = m_dots[index].Get())
        if (auto* image = go->GetComponent<Engine::UI::Image>()) image->SetSprite(sprite);
}

// The page is remembered even before any dots exist, and Build then marks it.
void PageIndicator::ShowPage(int page) {
    if (page == m_prevPage) return;
    SetDotSprite(m_prevPage, defaultState);
    SetDotSprite(page, selectedState);
    m_prevPage = page;
}

void PageIndicator::OnPageItemClick(Engine::GameObject* item) {
    if (!m_PageScrollView || !item || Engine::Input::TouchCount() > 1) return;
    m_PageScrollView->ShowPage(item->GetSiblingIndex());
}
