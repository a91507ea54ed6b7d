/*
 * Checks the in-game guide views from their templates up to the manager that runs them. The
 * fixture builds a UI manager and two containers, then replaces the static seams of GuideView, so
 * views can be made without a board and each request for the next step just raises a counter. Most
 * cases create one view through GuideViewHost and inspect its public state. The manager test drops
 * the seams again and drives the real sequence, in which time passes only through StepFrames. The
 * frame counts work at 60 frames a second, so 6 frames are 0.1 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "engine/ui/RectTransform.h"
#include "src/tutorial/Guide7_0.h"
#include "src/tutorial/GuideManager.h"
#include "src/tutorial/GuideHand.h"
#include "src/tutorial/GuideViewFamily.h"
#include "src/tutorial/GuideViewHost.h"
#include "support/PanelTestSupport.h"

namespace {

using Match3::int2;

// The seams are static and outlive a single test, so SetUp and TearDown must stay a pair. The
// objects under `world` and `uiContainer` are held by plain pointers and the fixture never deletes
// them itself.
class GuideViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui = PanelTest::MakeUIManager(rt);
        world = Engine::GameObject::Create("GuideElements");
        uiContainer = Engine::UI::CreateUIObject("GuideUI", ui->GetCommonLayer()->gameObject());
        // Stands in for the board's layout: cell (3, 3) lands at (-0.8, -0.8) and cell (4, 4) at
        // the origin. The hole position expected further down is computed with the same figures.
        GuideView::seams().cellPosition = [](int2 c) -> std::optional<Engine::Vector3> {
            return Engine::Vector3{static_cast<float>(c.x) * 0.8f - 3.2f, static_cast<float>(c.y) * 0.8f - 3.2f, 0};
        };
        // The click cell expected of view 2_1 below is this same (6, 1), so the two must change
        // together.
        GuideView::seams().clickSlotPosition = [] { return int2(6, 1); };
        GuideView::seams().nextStep = [this] { ++nextSteps; };
    }
    // The nextStep seam captures this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override { GuideView::seams() = {}; }
    // Returns null when the host makes no view, so callers assert on the result first. The two
    // frames let the view start before a test looks at it.
    GuideView* Make(int id, int step) {
        GuideView* view = GuideViewHost::Create(GuideType::InGame, id, step, world, uiContainer);
        rt.StepFrames(2);
        return view;
    }

    // Members are destroyed in reverse order, so the runtime goes before the content declared
    // ahead of it.
    PanelTest::ScopedGameContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
    Engine::GameObject* world = nullptr;
    Engine::GameObject* uiContainer = nullptr;
    int nextSteps = 0;
};

// Each key is a guide id and a step joined by an underscore, the tail of a template's name. A new
// view needs its key here and a higher count in the test below.
const std::vector<std::string>& ViewKeys() {
    static const std::vector<std::string> keys = {
        "1_0",  "1_1",  "2_0",  "2_1",  "3_0",  "3_1",  "4_0",  "4_1",   "5_0",  "6_0",  "7_0",  "8_0",
        "81_0", "9_0",  "9_1",  "10_0", "10_1", "11_0", "12_0", "12_1",  "13_0", "13_1", "14_0", "141_0",
        "15_0", "16_0", "17_0", "18_0", "181_0", "19_0", "20_0", "21_0", "22_0", "23_0", "24_0", "25_0"};
    return keys;
}

TEST_F(GuideViewTest, EveryViewTemplateAndTheHandValidate) {
    std::vector<std::string> paths = {GuideView::HandPath};
    for (const std::string& key : ViewKeys())
        paths.push_back(std::string(GuideViewHost::Folder) + "GuideInGame" + key);
    // The hand's template plus 36 view keys. The fixed count catches a key dropped from the list,
    // which would otherwise just go untested.
    ASSERT_EQ(paths.size(), 37u);
    for (const std::string& path : paths) {
        auto t = Engine::Assets::Load<Engine::Template>(path);
        // A template that fails to load ends the test at once, while validation issues are added
        // one by one so that a single run lists them all.
        ASSERT_NE(t, nullptr) << path;
        for (const auto& issue : Engine::ValidateTemplate(*t, Engine::Assets::Source()))
            ADD_FAILURE() << path << " " << issue.node << ": " << issue.message;
    }
}

// Each view is made by its guide id and step, under the container of its kind, with the cells its
// class sets; a view that opens no cell has the continue button.
TEST_F(GuideViewTest, ViewsAreMadeByNameInTheirContainerWithTheirCells) {
    struct Case {
        int id, step;
        bool ui;
        std::vector<int2> click, occupied;
        int booster;
    };
    // The cell lists are compared as vectors, so their order counts too. A booster of -1 is what
    // views without a booster report.
    const std::vector<Case> cases = {
        {1, 0, false, {{3, 3}}, {{3, 3}, {3, 4}}, -1},
        {2, 0, false, {{3, 3}}, {{2, 3}, {2, 4}, {3, 3}, {3, 4}, {4, 3}}, -1},
        {2, 1, false, {{6, 1}}, {}, -1},
        {5, 0, false, {{4, 4}}, {{3, 4}, {4, 4}}, -1},
        {9, 0, true, {}, {}, 200},
        {13, 0, true, {}, {}, 203},
        {14, 0, false, {}, {}, -1},
    };
    for (const Case& c : cases) {
        const std::string at = std::to_string(c.id) + "_" + std::to_string(c.step);
        GuideView* view = Make(c.id, c.step);
        ASSERT_NE(view, nullptr) << at;
        EXPECT_EQ(view->gameObject()->Parent(), c.ui ? uiContainer : world) << at;
        EXPECT_EQ(dynamic_cast<GuideUIView*>(view) != nullptr, c.ui) << at;
        EXPECT_EQ(view->guideClickPos, c.click) << at;
        EXPECT_EQ(view->guideOccupiedPos, c.occupied) << at;
        EXPECT_EQ(view->guideBoosterId, c.booster) << at;
        // Ties the button to the click list in both directions: 1_0 opens (3, 3) and must have no
        // button, 14_0 opens nothing and must have one.
        EXPECT_EQ(view->ContinueButton.Get() != nullptr, c.click.empty()) << at;
        // Removes the view at once, so the child count after the loop shows only what was left
        // behind by mistake.
        Engine::Object::DestroyImmediate(view->gameObject());
    }
    // An unknown guide id and a guide type without such a view both give null, and neither may
    // leave a half-made object in the world container.
    EXPECT_EQ(GuideViewHost::Create(GuideType::InGame, 99, 0, world, uiContainer), nullptr);
    EXPECT_EQ(GuideViewHost::Create(GuideType::InHome, 1, 0, world, uiContainer), nullptr);
    EXPECT_EQ(world->ChildCount(), 0);
}

// A started view darkens the board outside its hole on the guides' layer, with the hand on top; a
// press on continue plays the back sound and moves the guide on.
TEST_F(GuideViewTest, AStartedViewShowsItsHoleShadowAndHandAndContinues) {
    GuideView* view = Make(1, 0);
    ASSERT_NE(view, nullptr);
    Engine::GameObject* hole = view->holeObj.Get();
    ASSERT_NE(hole, nullptr);
    ASSERT_NE(hole->GetComponent<Engine::SpriteMask>(), nullptr);
    EXPECT_NEAR(hole->transform()->Position().x, 3 * 0.8f - 3.2f, 1e-4f);
    // The hole sits 0.3 above the cell's centre: for row 3 that is -0.8 + 0.3 = -0.5.
    EXPECT_NEAR(hole->transform()->Position().y, 3 * 0.8f - 3.2f + 0.3f, 1e-4f);
    auto* shadow = view->bgObj.Get()->GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->SortingLayerName(), "Guide2");
    EXPECT_EQ(shadow->MaskInteraction(), Engine::SpriteMaskInteraction::VisibleOutsideMask);
    EXPECT_NE(shadow->Sprite(), nullptr) << "the default shadow";
    Engine::GameObject* hand = view->hand.Get();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->Name(), "guide_hand");
    auto* guideHand = hand->GetComponent<GuideHand>();
    ASSERT_NE(guideHand, nullptr);
    EXPECT_EQ(guideHand->hand->SortingLayerName(), "Top");
    // Back is reported as handled even though this view has nothing to continue, so the guide
    // stays where it is.
    EXPECT_TRUE(view->OnBack());
    EXPECT_EQ(nextSteps, 0) << "no continue button on a view that opens a cell";

    GuideView* overlay = Make(8, 0);
    ASSERT_NE(overlay, nullptr);
    int elements = 0;
    // With no group the count stays 0 and the check below fails with its message instead of
    // dereferencing null.
    if (Engine::GameObject* group = overlay->group_elements.Get()) elements = group->ChildCount();
    EXPECT_EQ(elements, 3) << "one sprite per overlaid cell";
    EXPECT_EQ(overlay->holeObj.Get(), nullptr);
    ASSERT_NE(overlay->ContinueButton.Get(), nullptr);
    ASSERT_TRUE(PanelTest::Press(overlay, GuideView::ContinuePath));
    EXPECT_EQ(nextSteps, 1);
    // Back takes the same route as the button here, so the counter goes from 1 to 2.
    EXPECT_TRUE(overlay->OnBack());
    EXPECT_EQ(nextSteps, 2);
}

// The manager's next-step routine: each step ends the open view, records how far the guides got and
// opens the next step's view by name 0.2 s later; the open view answers the board's questions; a
// step without a template ends the guiding.
TEST_F(GuideViewTest, TheManagerStepsThroughTheViewsAndAStepWithoutATemplateEndsGuiding) {
    // Drops the counting seam, so that a press on continue reaches the manager, as the step check
    // after the press shows.
    GuideView::seams() = {};
    GuideManager* manager = GuideManager::Inst();
    ASSERT_NE(manager, nullptr);
    manager->guideElementContainer = world;
    manager->guideUiContainer = uiContainer;
    manager->currType = static_cast<int>(GuideType::InGame);
    manager->currentGuideID = 1;
    // NextGuide raises the step before it opens anything, so -1 leads to step 0.
    manager->guideStep = -1;
    manager->NextGuide();
    EXPECT_EQ(manager->guideStep, 0);
    rt.StepFrames(6); // 0.1 s
    EXPECT_EQ(manager->guideView.Get(), nullptr) << "the view comes 0.2 s after the step";
    // 18 frames in all, 0.3 s after the step, which is past the 0.2 s delay.
    rt.StepFrames(12);
    ASSERT_NE(manager->guideView.Get(), nullptr);
    EXPECT_NE(dynamic_cast<Guide1_0View*>(manager->guideView.Get()), nullptr);
    EXPECT_TRUE(manager->IsGuiding);
    EXPECT_EQ(manager->finishLevel, 2);
    struct Ask {
        int2 cell;
        bool canTap, occupied;
    };
    // One cell of each kind for view 1_0: opened for the tap, merely occupied, and untouched by
    // the guide.
    for (const Ask& a : {Ask{{3, 3}, true, true}, Ask{{3, 4}, false, true}, Ask{{4, 4}, false, false}}) {
        EXPECT_EQ(manager->CanInteractive(a.cell), a.canTap) << a.cell.x << "," << a.cell.y;
        EXPECT_EQ(manager->isBeenOccupied(a.cell), a.occupied) << a.cell.x << "," << a.cell.y;
    }
    // While this view is open, the question without a cell and the one for a booster are both
    // refused.
    EXPECT_FALSE(manager->CanInteractive());
    EXPECT_FALSE(manager->CanInteractive(200));

    // The view's continue is the manager's next step (the UI view of step 1 has one).
    manager->NextGuide();
    rt.StepFrames(15);
    ASSERT_NE(dynamic_cast<Guide1_1View*>(manager->guideView.Get()), nullptr);
    EXPECT_EQ(manager->guideView->gameObject()->Parent(), uiContainer);
    EXPECT_EQ(world->ChildCount(), 0) << "the world view of step 0 is gone";
    ASSERT_TRUE(PanelTest::Press(manager->guideView.Get(), GuideView::ContinuePath));
    // The step number moves with the press itself; the missing template only shows once the delay
    // has run out.
    EXPECT_EQ(manager->guideStep, 2);
    rt.StepFrames(15);
    EXPECT_EQ(manager->guideView.Get(), nullptr);
    EXPECT_FALSE(manager->IsGuiding) << "no template for step 2";
    // With guiding over, the cell (4, 4) refused above can be tapped and (3, 3) is no longer
    // occupied.
    EXPECT_TRUE(manager->CanInteractive());
    EXPECT_TRUE(manager->CanInteractive(int2{4, 4}));
    EXPECT_FALSE(manager->isBeenOccupied({3, 3}));
    EXPECT_FALSE(manager->Back());
    // The manager still points at this test's containers, so it must not live on into the next
    // test.
    Engine::Object::DestroyImmediate(manager->gameObject());
}

// The world container's fit to the field.
TEST(GuideViewHost, AdjustContainerFigures) {
    struct Case {
        float s, w, h;
        int fw, fh;
        float d;
        Engine::Vector2 min, max;
    };
    // First row: 720 / (2 * 5) = 72 pixels a unit, so 9 cells of 0.8 span 518.4. The side margin
    // is (1280 - 518.4) / 2 = 380.8. The vertical margin of 100.8 is shifted by 15, giving 85.8
    // and -115.8. The second row follows the same sums with 64 pixels a unit.
    const std::vector<Case> cases = {
        {5, 1280, 720, 9, 9, 0.8f, {380.8f, 85.8f}, {-380.8f, -115.8f}},
        {6, 1024, 768, 8, 10, 0.9f, {281.6f, 81.f}, {-281.6f, -111.f}},
    };
    for (const Case& c : cases) {
        const GuideViewHost::Offsets o = GuideViewHost::AdjustContainer(c.s, c.w, c.h, c.fw, c.fh, c.d);
        EXPECT_NEAR(o.min.x, c.min.x, 0.01f);
        EXPECT_NEAR(o.min.y, c.min.y, 0.01f);
        EXPECT_NEAR(o.max.x, c.max.x, 0.01f);
        EXPECT_NEAR(o.max.y, c.max.y, 0.01f);
    }
    EXPECT_FLOAT_EQ(GuideViewHost::Scale(1020), 1.5f);
    EXPECT_EQ(GuideViewHost::TemplatePath(GuideType::InGame, 81, 0), "Match3Submodule/Export/guide/GuideInGame81_0");
}

// Guide 7's text waits a second, then slides to x 0 in half a second.
TEST_F(GuideViewTest, GuideSevenSlidesItsTextIn) {
    GuideView* view = Make(7, 0);
    ASSERT_NE(view, nullptr);
    auto* slide = view->GetComponent<Guide7_0>();
    ASSERT_NE(slide, nullptr);
    ASSERT_NE(slide->desText.Get(), nullptr);
    // Starts the text at a known place, so that the slide shows in x and an unwanted change shows
    // in y.
    slide->desText->SetLocalPosition({300, 40, 0});
    rt.StepFrames(54); // 0.9 s
    EXPECT_FLOAT_EQ(slide->desText->LocalPosition().x, 300.f);
    // 114 frames in all, 1.9 s, well past the 1.5 s at which the slide is over.
    rt.StepFrames(60);
    EXPECT_FLOAT_EQ(slide->desText->LocalPosition().x, 0.f);
    EXPECT_FLOAT_EQ(slide->desText->LocalPosition().y, 40.f);
}

} // namespace
