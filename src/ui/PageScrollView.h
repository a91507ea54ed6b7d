#pragma once
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Event.h"
#include "engine/ui/ScrollRect.h"

class PageIndicator;

// What a page indicator tells its pager when a dot is tapped.
class IPageScrollView {
public:
    virtual ~IPageScrollView() = default;
    virtual void ShowPage(int index) = 0;
};

// A scroll view whose content children are pages: a quick flick turns one page; any other release
// glides back to the current page.
class PageScrollView : public Engine::UI::ScrollRect,
                       public IPageScrollView,
                       public Engine::UI::IPointerUpHandler,
                       public Engine::UI::IPointerExitHandler {
public:
    float m_dragTime = 0;
    bool m_drag = false;
    Engine::Vector2 m_end;
    int m_totalPage = 0;
    int m_currentPage = 0;
    bool _enableUpdate = false;
    Engine::Vector2 m_contentPos;
    Engine::UI::PointerEventData m_dragEventData;
    bool m_hasDragEvent = false;
    Engine::Handle<PageIndicator> pageIndicator;
    float pageDamp = 0.2f;
    bool dragEnableOutSide = true;
    bool autoInit = true;
    Engine::UI::Event<> onScrollOver;
    Engine::UI::Event<> onPageChange;
    bool m_isIn = false;

    // Lays the view out on page 0 (the argument is not used).
    PageScrollView* Init(int page = 0);
    void GotoPage(int pageIndex, bool anim);
    void NextPage();
    void PrevPage();
    bool HasNextPage() const { return m_currentPage < m_totalPage; }
    bool HasPrevPage() const { return m_currentPage > 0; }
    int totalPage() const { return m_totalPage; }
    int currentPage() const { return m_currentPage; }
    void ShowPage(int /*index*/) override {}

    void Rebuild(Engine::UI::CanvasUpdate stage) override;
    void OnBeginDrag(Engine::UI::PointerEventData& e) override;
    void OnDrag(Engine::UI::PointerEventData& e) override;
    void OnEndDrag(Engine::UI::PointerEventData& e) override;
    void OnPointerUp(Engine::UI::PointerEventData& e) override { OnEndDrag(e); }
    void OnPointerExit(Engine::UI::PointerEventData&) override { m_isIn = false; }
    void OnScroll(Engine::UI::PointerEventData&) override {}
    void OnApplicationFocus(bool focused) override;
    void LateUpdate() override;

    LV_FIELDS_DERIVED(PageScrollView, Engine::UI::ScrollRect, pageIndicator, pageDamp, dragEnableOutSide,
                      autoInit)

private:
    bool HasRaycastGraphic() const;
    Engine::Vector2 PagePosition(int index) const;
};

// One dot per page of a pager, the current one shown with its own sprite.
class PageIndicator : public Engine::Component {
public:
    std::shared_ptr<Engine::Sprite> defaultState;
    std::shared_ptr<Engine::Sprite> selectedState;
    bool interactive = true;
    float space = 0;
    float m_PageItemWidth = 0;
    float m_PageItemHeight = 0;
    int m_prevPage = 0;
    IPageScrollView* m_PageScrollView = nullptr;
    void SetPageScrollView(IPageScrollView* view) { m_PageScrollView = view; }

    // Replaces the dots with `count` new ones centred on the indicator.
    void Build(int count);
    void ShowPage(int page);
    void OnPageItemClick(Engine::GameObject* item);
    const std::vector<Engine::Handle<Engine::GameObject>>& Dots() const { return m_dots; }

    LV_FIELDS(PageIndicator, defaultState, selectedState, interactive, space)

private:
    void SetDotSprite(int index, const std::shared_ptr<Engine::Sprite>& sprite);
    std::vector<Engine::Handle<Engine::GameObject>> m_dots;
};
