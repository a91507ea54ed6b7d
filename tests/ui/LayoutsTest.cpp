/*
 * Checks where the layout components put their children and which page the two page views settle
 * on. Helper functions build small scenes in code with round sizes, so that the expected positions
 * can be worked out by hand. Page tests send drag events or page requests and then step frames for
 * the glide; circle tests call Recompute and read local positions at once; fan tests call Play and
 * follow the events their items record. A Runtime has to exist before the helpers are called, and
 * its lifetime bounds the pointers they return.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/ui/CircleLayoutGroup.h"
#include "src/ui/CommonPageView.h"
#include "src/ui/PageScrollView.h"

namespace {

using Tavrin::Scripts::Animation::RadiusLayout;
using Tavrin::Scripts::Common::IAnimationItem;
using Tavrin::Scripts::Framework::UI::CircleLayoutGroup;

Engine::GameObject* Canvas() {
    Engine::GameObject* go = Engine::UI::CreateUIObject("Canvas");
    go->AddComponent<Engine::UI::Canvas>();
    return go;
}

// Callers use the result unchecked, so the object must have a RectTransform.
Engine::UI::RectTransform* Rect(Engine::GameObject* go) {
    return go->GetComponent<Engine::UI::RectTransform>();
}

// A viewport of 400 x 300 with `pages` pages side by side (or stacked) in its content.
struct Pager {
    Engine::GameObject* view = nullptr;
    PageScrollView* scroll = nullptr;
    Engine::UI::RectTransform* content = nullptr;
};
// Builds the objects first and calls Init last, once content and direction are set. The content is
// as long as all its pages together, 1200 x 300 for three horizontal ones.
Pager MakePager(int pages, bool horizontal = true) {
    Pager p;
    p.view = Engine::UI::CreateUIObject("Pager", Canvas());
    Rect(p.view)->SetSizeDelta({400, 300});
    p.view->AddComponent<Engine::UI::Image>();
    Engine::GameObject* content = Engine::UI::CreateUIObject("Content", p.view);
    p.content = Rect(content);
    p.content->SetSizeDelta(horizontal ? Engine::Vector2{400.0f * pages, 300}
                                       : Engine::Vector2{400, 300.0f * pages});
    for (int i = 0; i < pages; ++i) {
        auto* page = Rect(Engine::UI::CreateUIObject("Page" + std::to_string(i), content));
        page->SetSizeDelta({400, 300});
        // With anchors and pivot at the top left corner, the anchored position is the plain offset
        // from the content's corner: page 2 sits at (800, 0), or at (0, -600) when stacked.
        page->SetAnchorMin({0, 1});
        page->SetAnchorMax({0, 1});
        page->SetPivot({0, 1});
        page->SetAnchoredPosition(horizontal ? Engine::Vector2{400.0f * i, 0}
                                             : Engine::Vector2{0, -300.0f * i});
    }
    p.scroll = p.view->AddComponent<PageScrollView>();
    // Switched off before any frame runs, so that the explicit Init below is the one that sets up
    // the pager.
    p.scroll->autoInit = false;
    p.scroll->SetContent(p.content);
    p.scroll->SetHorizontal(horizontal);
    p.scroll->SetVertical(!horizontal);
    p.scroll->Init(0);
    return p;
}

// Press and current position start out equal; tests then move position alone, which leaves the
// press point as the start of the drag.
Engine::UI::PointerEventData Press(Engine::Vector2 at) {
    Engine::UI::PointerEventData e;
    e.position = e.pressPosition = at;
    e.button = Engine::UI::InputButton::Left;
    return e;
}

TEST(PageScrollViewTest, AQuickFlickTurnsAPageASlowOneGlidesBack) {
    // Both drags cover 80 pixels, a fifth of a page and too little to reach the next one by
    // distance. The time taken decides: 0.1 s turns the page, 0.3 s does not.
    const struct {
        int frames; // how long the drag takes
        int pageAfter;
    } cases[] = {{6, 1}, {18, 0}}; // 0.1 s and 0.3 s
    for (const auto& c : cases) {
        // A new runtime for each case, so no glide or page index carries over.
        Engine::Runtime rt;
        Pager p = MakePager(3);
        int changes = 0, overs = 0;
        p.scroll->onPageChange.AddListener([&] { ++changes; });
        p.scroll->onScrollOver.AddListener([&] { ++overs; });
        rt.StepFrames(2);
        auto e = Press({640, 360});
        p.scroll->OnBeginDrag(e);
        rt.StepFrames(c.frames);
        e.position = {560, 360}; // 80 pixels to the left
        p.scroll->OnDrag(e);
        p.scroll->OnEndDrag(e);
        EXPECT_EQ(p.scroll->currentPage(), c.pageAfter) << c.frames;
        // pageAfter doubles as the number of change events: one for the turn, none for gliding
        // back to the same page. The glide itself ends with one onScrollOver in both cases.
        EXPECT_EQ(changes, c.pageAfter) << c.frames;
        rt.StepFrames(60);
        EXPECT_FLOAT_EQ(p.content->AnchoredPosition().x, -400.0f * c.pageAfter) << c.frames;
        EXPECT_EQ(overs, 1) << c.frames;
    }
}

TEST(PageScrollViewTest, AVerticalFlickUpGoesToTheNextPage) {
    Engine::Runtime rt;
    Pager p = MakePager(3, false);
    rt.StepFrames(2);
    auto e = Press({640, 300});
    p.scroll->OnBeginDrag(e);
    rt.StepFrames(3);
    // Moving up raises y and brings in the page below. No OnDrag is sent, so OnEndDrag has to work
    // from the end position it is given.
    e.position = {640, 380};
    p.scroll->OnEndDrag(e);
    EXPECT_EQ(p.scroll->currentPage(), 1);
}

TEST(PageScrollViewTest, GotoPageJumpsOrGlidesAndTheCurrentPageOnlyEndsTheDrag) {
    Engine::Runtime rt;
    Pager p = MakePager(4);
    int changes = 0;
    p.scroll->onPageChange.AddListener([&] { ++changes; });
    // Set by hand to imitate a drag in progress; going to the page already shown must clear it
    // without reporting a change.
    p.scroll->m_drag = true;
    p.scroll->GotoPage(0, true);
    EXPECT_FALSE(p.scroll->m_drag);
    EXPECT_EQ(changes, 0);
    // With false the content is at its target at once, -2 * 400 = -800, and no per-frame update
    // stays switched on. With true it would glide.
    p.scroll->GotoPage(2, false);
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(p.content->AnchoredPosition().x, -800.0f);
    EXPECT_FALSE(p.scroll->_enableUpdate);
    EXPECT_TRUE(p.scroll->HasNextPage());
    p.scroll->NextPage();
    EXPECT_FALSE(p.scroll->HasNextPage());
    p.scroll->NextPage(); // at the end: nothing
    EXPECT_EQ(p.scroll->currentPage(), 3);
    // totalPage gives the last index, not the count: four pages yield 3. Code that loops over
    // pages has to include that value.
    EXPECT_EQ(p.scroll->totalPage(), 3);
}

TEST(PageIndicatorTest, DotsAreCentredAndRebuiltNotAppended) {
    Engine::Runtime rt;
    UITest::ScopedContent content;
    Pager p = MakePager(3);
    auto* indicator = Engine::UI::CreateUIObject("Dots", p.view)->AddComponent<PageIndicator>();
    indicator->Build(3); // without sprites: nothing
    EXPECT_TRUE(indicator->Dots().empty());
    indicator->defaultState = UIRes::Load<Engine::Sprite>("Texture/Framework/icon_star");
    indicator->selectedState = UIRes::Load<Engine::Sprite>("Texture/Framework/icon_coin");
    indicator->space = 10;
    p.scroll->pageIndicator = indicator;
    // Init also builds the dots of the attached indicator; this test does not call Build again
    // after the sprites are set.
    p.scroll->Init(0);
    p.scroll->Init(0); // mended: a second layout pass must not double the dots
    rt.StepFrames(1);
    ASSERT_EQ(indicator->Dots().size(), 3u);
    // The list and the scene are both checked, since old dots could be gone from the list and
    // still hang under the object.
    EXPECT_EQ(indicator->gameObject()->ChildCount(), 3);
    const float xs[3] = {-74, 0, 74}; // (64 + 10) apart, centred
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(Rect(indicator->Dots()[i].Get())->AnchoredPosition().x, xs[i]);
    // Looks the dot up afresh on each call, so it shows the sprite as it is after a page change.
    auto sprite = [&](int i) { return indicator->Dots()[i]->GetComponent<Engine::UI::Image>()->Sprite(); };
    EXPECT_EQ(sprite(0), indicator->selectedState);
    p.scroll->GotoPage(2, false);
    EXPECT_EQ(sprite(0), indicator->defaultState);
    EXPECT_EQ(sprite(2), indicator->selectedState);
}

// A horizontal scroll view whose content holds `pages` pages, with a CommonPageView on it.
struct Common {
    CommonPageView* view = nullptr;
    Engine::UI::ScrollRect* scroll = nullptr;
};
Common MakeCommon(int pages) {
    Common c;
    Engine::GameObject* go = Engine::UI::CreateUIObject("Common", Canvas());
    Rect(go)->SetSizeDelta({400, 300});
    c.scroll = go->AddComponent<Engine::UI::ScrollRect>();
    c.scroll->SetVertical(false);
    // Unrestricted movement keeps the scroll rect from clamping or pulling back the content, so
    // the position read is the page view's doing.
    c.scroll->SetMovementType(Engine::UI::ScrollRect::MovementType::Unrestricted);
    Engine::GameObject* content = Engine::UI::CreateUIObject("Content", go);
    // One page wider than the pages need. With a 400 wide view this leaves 400 * pages to scroll,
    // so even a single page has a range and a normalized position that means something.
    Rect(content)->SetSizeDelta({400.0f * pages + 400, 300});
    for (int i = 0; i < pages; ++i)
        Engine::UI::CreateUIObject("Page" + std::to_string(i), content);
    c.scroll->SetContent(Rect(content));
    c.view = go->AddComponent<CommonPageView>();
    // InitPage takes no arguments, so the scroll rect and its pages must be in place before it is
    // called.
    c.view->m_ScrollRect = c.scroll;
    c.view->InitPage();
    return c;
}

TEST(CommonPageViewTest, PagesSpreadEvenlyAndALongJumpAnimatesOnlyItsLastPage) {
    Engine::Runtime rt;
    Common c = MakeCommon(5);
    // Page i of n sits at i / (n - 1): with five pages the step is 0.25.
    EXPECT_EQ(c.view->m_PageList, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    rt.StepFrames(1);
    std::vector<int> changed;
    c.view->OnPageChanged = [&](int i) { changed.push_back(i); };
    // From page 0 to 4 the view jumps straight to page 3 at 0.75 and glides over the last quarter.
    // The range below allows for a little of that glide. The pages passed on the way are not
    // reported.
    c.view->TurnToPage(4, false);
    const float afterJump = c.scroll->HorizontalNormalizedPosition();
    EXPECT_GE(afterJump, 0.75f);
    EXPECT_LT(afterJump, 0.8f);
    rt.StepFrames(120);
    EXPECT_NEAR(c.scroll->HorizontalNormalizedPosition(), 1.0f, 1e-3);
    EXPECT_EQ(changed, (std::vector<int>{4}));

    Engine::LogCapture log;
    // Valid indexes end at 4. A request beyond them is logged and leaves the current page alone.
    c.view->TurnToPage(5, false);
    EXPECT_TRUE(log.Contains("Page not exist!!!"));
    EXPECT_EQ(c.view->m_nPageIndex, 4);
}

TEST(CommonPageViewTest, OnePageHasOnePositionAndReleasesStayOnIt) {
    Engine::Runtime rt;
    Common c = MakeCommon(1);
    // Mended: 1 / (1 - 1) would make the distance between pages infinite.
    EXPECT_EQ(c.view->m_PageList, (std::vector<float>{0}));
    EXPECT_EQ(c.view->m_fPagePercent, 0.0f);
    Engine::UI::PointerEventData e;
    // A strong push forward, which with several pages would move on by one; here there is nowhere
    // to go, and the target must stay a finite number.
    e.delta = {-300, 0};
    c.view->OnBeginDrag(e);
    c.view->OnEndDrag(e);
    EXPECT_EQ(c.view->m_nPageIndex, 0);
    EXPECT_TRUE(std::isfinite(c.view->m_fTargetHorizontalPosition));
    c.view->NextPage();
    EXPECT_EQ(c.view->m_nPageIndex, 0);
}

TEST(CommonPageViewTest, AReleaseLandsOnTheNearestPageAfterItsFling) {
    Engine::Runtime rt;
    Common c = MakeCommon(5);
    rt.StepFrames(1);
    c.view->ScrollToStartPos();
    Engine::UI::PointerEventData e;
    e.delta = {-30, 0}; // a push of 0.3 forward, capped at one page (0.25)
    c.view->OnBeginDrag(e);
    c.view->OnEndDrag(e);
    EXPECT_EQ(c.view->m_nPageIndex, 1);
    // 0.25 + 0.12 = 0.37 lies just below 0.375, the midpoint between pages 1 and 2. A slightly
    // stronger push would land on page 2.
    e.delta = {-12, 0}; // 0.12 forward from page 1: page 1 (0.25) is nearer than page 2
    c.view->OnEndDrag(e);
    EXPECT_EQ(c.view->m_nPageIndex, 1);
}

std::vector<Engine::Vector3> Positions(Engine::GameObject* group) {
    std::vector<Engine::Vector3> out;
    for (const auto& child : group->Children())
        out.push_back(child->transform()->LocalPosition());
    return out;
}

// Children are 20 x 20 because their size enters the preferred width: 2 * 100 for the diameter
// plus 20 gives the 220 expected below.
CircleLayoutGroup* MakeCircle(int children) {
    Engine::GameObject* go = Engine::UI::CreateUIObject("Circle", Canvas());
    for (int i = 0; i < children; ++i)
        Rect(Engine::UI::CreateUIObject("c" + std::to_string(i), go))->SetSizeDelta({20, 20});
    return go->AddComponent<CircleLayoutGroup>();
}

TEST(CircleLayoutTest, AFullCircleStartsAtTheInitialAngle) {
    Engine::Runtime rt;
    CircleLayoutGroup* circle = MakeCircle(4);
    circle->radius = 100;
    circle->Recompute();
    // Four children are 360 / 4 = 90 degrees apart, starting on the positive x axis and going
    // counter-clockwise with y up.
    const Engine::Vector3 expected[4] = {{100, 0, 0}, {0, 100, 0}, {-100, 0, 0}, {0, -100, 0}};
    auto got = Positions(circle->gameObject());
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(got[i].x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(got[i].y, expected[i].y, 1e-3) << i;
    }
    EXPECT_FLOAT_EQ(circle->MinWidth(), 100);
    EXPECT_FLOAT_EQ(circle->PreferredWidth(), 220);
}

TEST(CircleLayoutTest, ArcsSpreadOrCentreTheirChildren) {
    // Uncentred arcs put children on both ends, so the step is sector / (n - 1): 90 / 2 = 45. A
    // single child has no step and stays at the start. With clockwise true the angles grow, which
    // with y up runs counter-clockwise; false negates them. The fixed length is measured along the
    // arc, so 17.45 at radius 100 is 10 degrees whatever the sector.
    const struct {
        int n;
        float sector;
        bool centre, fixedLength, clockwise;
        float fixedValue;
        std::vector<float> degrees;
    } cases[] = {
        {3, 90, false, false, true, 0, {0, 45, 90}},
        {3, 90, false, false, false, 0, {0, -45, -90}},
        {1, 90, false, false, true, 0, {0}},
        {3, 90, true, false, true, 0, {22.5f, 45, 67.5f}},                // step 90 / 4, starting one step in
        {3, 90, true, true, true, 100 * 0.017453292f * 10, {35, 45, 55}}, // 10 degrees of arc each, centred
    };
    for (const auto& c : cases) {
        Engine::Runtime rt;
        CircleLayoutGroup* arc = MakeCircle(c.n);
        arc->mode = CircleLayoutGroup::LayoutMode::Sector;
        arc->radius = 100;
        arc->sectorAngle = c.sector;
        arc->sectorAlignCenter = c.centre;
        arc->keepRadLen = c.fixedLength;
        arc->keepRadLenVal = c.fixedValue;
        arc->sectorClockwise = c.clockwise;
        // The settings are plain fields, so the positions are read after an explicit Recompute.
        arc->Recompute();
        auto got = Positions(arc->gameObject());
        for (int i = 0; i < c.n; ++i) {
            const float rad = c.degrees[i] * 0.017453292f;
            EXPECT_NEAR(got[i].x, 100 * std::cos(rad), 1e-2) << c.n << " " << i;
            EXPECT_NEAR(got[i].y, 100 * std::sin(rad), 1e-2) << c.n << " " << i;
        }
    }
}

// An item that records what the fan tells it.
class FanItem : public Engine::Component, public IAnimationItem {
public:
    // Kept in order of arrival, so a test can tell a started item from a landed one.
    std::vector<std::string> events;
    Engine::GameObject* GetGameObject() override { return gameObject(); }
    void OnAnimationEvent(const std::string& e) override { events.push_back(e); }
};

TEST(RadiusLayoutTest, LayerCountsFollowTheTable) {
    // Rows are indexed by the total and hold the two layer counts. The first layer fills to 3, the
    // second to 2, then the first grows to 5 and the second to 3. That makes 8 the limit: a total
    // of 9 gives the same 5 and 3 as 8.
    const int expected[10][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1},
                                 {3, 2}, {4, 2}, {5, 2}, {5, 3}, {5, 3}};
    for (int total = 0; total <= 9; ++total) {
        // Starting at -1 shows that both outputs are written, even for a total of 0.
        int a = -1, b = -1;
        RadiusLayout::CalcLayerCount(total, a, b);
        EXPECT_EQ(a, expected[total][0]) << total;
        EXPECT_EQ(b, expected[total][1]) << total;
    }
}

TEST(RadiusLayoutTest, FiveItemsFanOutInTwoRowsHalfASecondApart) {
    Engine::Runtime rt;
    Engine::GameObject* fan = Engine::UI::CreateUIObject("Fan", Canvas());
    auto* layout = fan->AddComponent<RadiusLayout>();
    std::vector<FanItem*> items;
    // SetItems takes interface pointers, and a vector of FanItem* does not convert to that type,
    // so both lists are filled side by side.
    std::vector<IAnimationItem*> asItems;
    for (int i = 0; i < 5; ++i) {
        items.push_back(Engine::UI::CreateUIObject("i" + std::to_string(i), fan)->AddComponent<FanItem>());
        asItems.push_back(items.back());
    }
    layout->SetItems(asItems);
    EXPECT_EQ(layout->items().size(), 5u);
    bool done = false;
    layout->Play([&] { done = true; });
    // Five items split into 3 and 2. In each row the places lie evenly around 90 degrees: the
    // first row starts in the middle and then goes 30 to either side, the second has no middle and
    // goes 12.5 to either side.
    const float degrees[5] = {90, 120, 60, 102.5f, 77.5f};
    const float radii[5] = {400, 400, 400, 200, 200};
    for (int i = 0; i < 5; ++i) {
        const float rad = degrees[i] / 180.0f * 3.1415927f;
        // Play works out the target positions before any frame runs; the items travel to them
        // later.
        EXPECT_NEAR(layout->_positions[i].x, radii[i] * std::cos(rad), 1e-3) << i;
        EXPECT_NEAR(layout->_positions[i].y, radii[i] * std::sin(rad), 1e-3) << i;
    }
    rt.StepFrames(2);
    EXPECT_EQ(items[0]->events, (std::vector<std::string>{"item_started"}));
    EXPECT_TRUE(items[1]->events.empty());
    rt.StepFrames(30); // 0.53 s: the first has landed, the second started
    EXPECT_EQ(items[0]->events, (std::vector<std::string>{"item_started", "item_completed"}));
    EXPECT_EQ(items[1]->events, (std::vector<std::string>{"item_started"}));
    EXPECT_FALSE(done);
    // Now 152 frames, about 2.5 s, have passed. The fifth item starts after 4 * 0.5 = 2 s and has
    // landed by then, and the callback has fired.
    rt.StepFrames(120);
    EXPECT_TRUE(done);
    EXPECT_NEAR(items[4]->transform()->LocalPosition().x, 200 * std::cos(77.5f / 180.0f * 3.1415927f), 1e-2);
}

TEST(RadiusLayoutTest, NineItemsLogAndTheNinthStays) {
    Engine::Runtime rt;
    UITest::ScopedContent content;
    Engine::GameObject* fan = Engine::UI::CreateUIObject("Fan", Canvas());
    auto* layout = fan->AddComponent<RadiusLayout>();
    std::vector<IAnimationItem*> items;
    for (int i = 0; i < 9; ++i)
        items.push_back(Engine::UI::CreateUIObject("i", fan)->AddComponent<FanItem>());
    Engine::Transform* ninth = fan->GetChild(8)->transform();
    // A position the fan would not give it, so any move of the ninth item shows.
    ninth->SetLocalPosition({5, 5, 0});
    layout->SetItems(items);
    Engine::LogCapture log;
    layout->Play(nullptr);
    // The message says that the layout supports at most 8 elements.
    EXPECT_TRUE(log.Contains("Radius Layout 最大支持8个元素"));
    // Six seconds cover all the half-second starts, including the one at 4 s that a ninth place
    // would have had.
    rt.StepFrames(360);
    EXPECT_EQ(ninth->LocalPosition().x, 5.0f);
    EXPECT_TRUE(static_cast<FanItem*>(items[8])->events.empty());

    // Handles turn false once their object is destroyed, which raw pointers cannot show. They are
    // collected before Clear, while the items are still alive to be asked.
    std::vector<Engine::Handle<Engine::GameObject>> objects;
    for (auto* item : items)
        objects.emplace_back(item->GetGameObject());
    layout->Clear(); // mended: the list is emptied with the objects handed back
    EXPECT_EQ(layout->ItemCount(), 0u);
    rt.StepFrames(1);
    // Objects the loader did not make are destroyed when handed back.
    for (const auto& o : objects)
        EXPECT_FALSE(o);
    layout->Play(nullptr); // nothing left to move
    rt.StepFrames(1);
}

TEST(RadiusLayoutTest, TheItemTemplateComesWithTheFansOwnTemplate) {
    Engine::Runtime rt;
    UITest::ScopedContent content;
    auto fanTemplate = Engine::Assets::Load<Engine::Template>("Prefab/Test/RewardFan");
    ASSERT_TRUE(fanTemplate);
    EXPECT_TRUE(Engine::ValidateTemplate(*fanTemplate, Engine::Assets::Source()).empty());
    Engine::GameObject* fan = Engine::Instantiate(*fanTemplate, Canvas());
    auto* layout = fan->GetComponent<RadiusLayout>();
    ASSERT_NE(layout, nullptr);
    // Loading the same path again has to give the very template the fan refers to, so this checks
    // the reference as well as the name.
    EXPECT_EQ(layout->ItemTemplate, Engine::Assets::Load<Engine::Template>("Prefab/Test/RewardFanItem"));
    EXPECT_FLOAT_EQ(layout->R1, 300);
    // This instantiates a live object instead of a template: the copy shares the reference to the
    // item template. A layout added in code, below, starts without one.
    Engine::GameObject* copy = Engine::Instantiate(*fan, Canvas());
    EXPECT_EQ(copy->GetComponent<RadiusLayout>()->ItemTemplate, layout->ItemTemplate);
    EXPECT_EQ(Engine::UI::CreateUIObject("Bare")->AddComponent<RadiusLayout>()->ItemTemplate, nullptr);
}

} // namespace
