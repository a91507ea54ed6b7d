/*
 * Drives the two tutorial overlays, the one fed with table rows and the simple one, and checks
 * what they show and where they let taps through. A test builds a row by hand and passes it to
 * Show; the panel then places cells through the static cellWorld hook, while ScreenOf finds the
 * same cells through the board's camera, so a hole is right only when both ways agree. Simulated
 * taps are counted in belowClicks and continues, which tell who received them. A row is built one
 * frame after SetData, so frames must be stepped before its parts are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/level_ui/LevelScreens.h"
#include "src/tutorial/UITutorialPanel.h"
#include "src/tutorial/UITutorialSimplePanel.h"
#include "support/PanelTestSupport.h"

namespace {

using Match3::int2;
using Row = Framework::Tables::TableLevelTutorial;

// Packs cells the way the row's cell columns hold them: x and y first, the third number left at 0.
Framework::Tables::TriangleList Triples(std::initializer_list<int2> cells) {
    Framework::Tables::TriangleList list;
    for (int2 c : cells)
        list.emplace_back(Framework::Tables::IntTriangle(c.x, c.y, 0));
    return list;
}

// The level overlay over a 9 x 9 board seen by its own camera, at the screen size of the test.
class TutorialPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui = PanelTest::MakeUIManager(rt);
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        // The camera sits off the board's centre, so a conversion that ignored its position would
        // put the holes in the wrong place.
        cameraObject->transform()->SetPosition({0, 0.4f, -10});
        field = cameraObject->AddComponent<Engine::Camera>();
        // Half the visible height: 10 world units fill the screen, so at 720 pixels a unit is 72
        // pixels and a 0.9 cell is 64.8; at 768 pixels a cell is about 69.
        field->SetOrthographicSize(5.f);
        UITutorialPanel::cellWorld = [](int2 cell) { return LevelScreens::BoardToScreenPlane(Board(cell)); };
        UITutorialPanel::fieldSize = [] { return int2(9, 9); };
        UITutorialPanel::onContinue = [this] { ++continues; };
    }
    void TearDown() override {
        UITutorialPanel::cellWorld = nullptr;
        UITutorialPanel::fieldSize = nullptr;
        UITutorialPanel::onContinue = nullptr;
        // The resolution is global and one test changes it, so the next test would otherwise start
        // on the tablet screen.
        Engine::Screen::SetResolution(1280, 720);
    }
    // Cell (4, 4) lies at the origin, cells are 0.9 apart and y grows upwards: (0, 0) is at (-3.6,
    // -3.6) and (3, 5) at (-0.9, 0.9).
    static Engine::Vector3 Board(int2 cell) {
        return {(static_cast<float>(cell.x) - 4.f) * 0.9f, (static_cast<float>(cell.y) - 4.f) * 0.9f, 0};
    }
    // Goes from the board to the screen without the overlay's own conversion, which makes it an
    // independent check of the holes. At 1280 x 720, cell (3, 3) lies 64.8 pixels left of the
    // screen's centre and (-0.9 - 0.4) * 72 = 93.6 below it.
    Engine::Vector2 ScreenOf(int2 cell) const {
        const Engine::Vector3 s = field->WorldToScreenPoint(Board(cell));
        return {s.x, s.y};
    }
    // Steps past the frame in which the row is built, so callers can read holes and tiles at once.
    // Returns null when the overlay does not open.
    UITutorialPanel* Show(const Row& row) {
        auto* panel = dynamic_cast<UITutorialPanel*>(ui->ShowUI(UITutorialPanel::Path));
        if (!panel) return nullptr;
        panel->SetData(row);
        rt.StepFrames(3);
        return panel;
    }
    // Move, press and release each get a frame of their own, all at the same point, so that the
    // interface sees them as separate events.
    void Tap(Engine::Vector2 at) {
        Engine::Input::SimulateMouseMove(at);
        rt.StepFrames(1);
        Engine::Input::SimulateMouseDown(at);
        rt.StepFrames(1);
        Engine::Input::SimulateMouseUp(at);
        rt.StepFrames(1);
    }
    // A full-screen button under the overlay: what a tap through a hole reaches.
    Engine::UI::Button* BelowButton() {
        Engine::GameObject* below = Engine::UI::CreateUIObject("Below", ui->GetCommonLayer()->gameObject());
        auto* rect = below->GetComponent<Engine::UI::RectTransform>();
        // Anchors at opposite corners with no extra size stretch the button over its whole parent.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        // The button needs a graphic that takes raycasts, or no tap could reach it.
        below->AddComponent<Engine::UI::Image>()->SetRaycastTarget(true);
        auto* button = below->AddComponent<Engine::UI::Button>();
        // The first sibling is drawn and hit last, which keeps the button underneath the overlay.
        below->SetAsFirstSibling();
        button->OnClick().AddListener([this] { ++belowClicks; });
        return button;
    }
    // Counts tiles whose name starts with the prefix. The prefix cell_ also matches the
    // cell_bottomleft_ corner tiles, so callers wanting only the lit cells must subtract those.
    static int Tiles(const UITutorialPanel* panel, const std::string& prefix) {
        int n = 0;
        for (const auto& tile : panel->cellMasks)
            if (tile && tile->Name().rfind(prefix, 0) == 0) ++n;
        return n;
    }

    PanelTest::ScopedGameContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
    // The board's camera, not the one that draws the interface: hole checks take a screen point
    // from this one and pass ui->UICamera along with it.
    Engine::Camera* field = nullptr;
    int continues = 0;
    int belowClicks = 0;
};

TEST_F(TutorialPanelTest, TheOverlayTemplateValidates) {
    auto t = Engine::Assets::Load<Engine::Template>(UITutorialPanel::Path);
    ASSERT_NE(t, nullptr);
    for (const auto& issue : Engine::ValidateTemplate(*t, Engine::Assets::Source()))
        ADD_FAILURE() << issue.node << ": " << issue.message;
}

// A tap at each open cell's screen point reaches what lies below; one cell off, the overlay takes it;
// on the wide screen and on the tablet screen alike.
TEST_F(TutorialPanelTest, TapsAtTheOpenCellsPassAndOneCellOffIsTaken) {
    struct Screen {
        int w, h;
    };
    // No open cell has another open cell directly below it, which the one cell off check relies
    // on: it probes (3, 2), (4, 2) and (2, 4).
    const std::vector<int2> open = {{3, 3}, {4, 3}, {2, 5}};
    for (Screen s : {Screen{1280, 720}, Screen{1024, 768}}) {
        // Set before the panel is shown, with frames in between for the layout to follow the new
        // size.
        Engine::Screen::SetResolution(s.w, s.h);
        rt.StepFrames(2);
        BelowButton();
        Row row;
        row.Id = 101;
        row.ClickCells = Triples({open[0], open[1], open[2]});
        row.HLCells = row.ClickCells;
        UITutorialPanel* panel = Show(row);
        ASSERT_NE(panel, nullptr);
        HoleCanvasGroup* holes = panel->holeCanvasGroup.Get();
        ASSERT_NE(holes, nullptr);
        ASSERT_EQ(holes->cellPositions.size(), open.size());
        for (int2 cell : open) {
            const std::string at = std::to_string(s.w) + "x" + std::to_string(s.h) + " cell " +
                                   std::to_string(cell.x) + "," + std::to_string(cell.y);
            // A valid location is one the overlay takes for itself, so an open cell has to answer
            // false.
            EXPECT_FALSE(holes->IsRaycastLocationValid(ScreenOf(cell), ui->UICamera.Get())) << at;
            const int before = belowClicks;
            Tap(ScreenOf(cell));
            EXPECT_EQ(belowClicks, before + 1) << at;
            const int2 off{cell.x, cell.y - 1};
            EXPECT_TRUE(holes->IsRaycastLocationValid(ScreenOf(off), ui->UICamera.Get())) << at << " one below";
            Tap(ScreenOf(off));
            // Still one more than before, not two: the second tap stopped at the overlay.
            EXPECT_EQ(belowClicks, before + 1) << at << " one below";
        }
        EXPECT_EQ(continues, 0) << "the mask only continues on rows that ask for it";
        ui->Clear(0);
        rt.StepFrames(30);
        // Each pass makes its own button, so the old one has to go before the next is created.
        if (Engine::GameObject* below = ui->GetCommonLayer()->gameObject()->FindChild("Below"))
            Engine::Object::DestroyImmediate(below);
    }
}

// The simple overlay: its circle hole takes the larger of width and height, a highlight shown without
// `canThrough` opens no hole, and its clearing closes every hole of the last opener.
TEST_F(TutorialPanelTest, TheSimpleOverlaysHolesFollowItsHighlights) {
    struct Case {
        std::string name;
        bool circle, through;
        float w, h;
        float radius, rectW;
    };
    // The radius is half the larger side: 80 x 40 gives 40 and 30 x 90 gives 45. A radius or width
    // of 0 stands for no hole.
    const std::vector<Case> cases = {
        {"circle, wide", true, true, 80, 40, 40, 0},
        {"circle, tall", true, true, 30, 90, 45, 0},
        {"circle without a hole", true, false, 80, 40, 0, 0},
        {"rectangle", false, true, 120, 60, 0, 120},
        {"rectangle without a hole", false, false, 120, 60, 0, 0},
    };
    for (const Case& c : cases) {
        auto* overlay = dynamic_cast<UITutorialSimplePanel*>(ui->ShowUI(UITutorialSimplePanel::Path));
        ASSERT_NE(overlay, nullptr) << c.name;
        // The loop may get an overlay used by the case before, so it starts by closing whatever
        // that left open.
        overlay->Clear();
        HoleCanvasGroup* holes = overlay->_holeCanvasGroup.Get();
        ASSERT_NE(holes, nullptr);
        if (c.circle)
            overlay->ShowCircle({0, 0, 0}, c.w, c.h, c.through);
        else
            overlay->ShowRect({0, 0, 0}, c.w, c.h, c.through);
        EXPECT_FLOAT_EQ(holes->_circle.z, c.radius) << c.name;
        EXPECT_FLOAT_EQ(holes->_rect.width, c.rectW) << c.name;
        Engine::UI::RectTransform* shown = c.circle ? overlay->_circle.Get() : overlay->_rect.Get();
        // The picture is larger than the area it marks, by 80 for a circle and 26 for a rectangle,
        // and its width follows the given width: the tall circle is 30 + 80 = 110 wide. This holds
        // with or without a hole.
        EXPECT_FLOAT_EQ(shown->SizeDelta().x, c.w + (c.circle ? 80.f : 26.f)) << c.name;
        overlay->Clear();
        EXPECT_FLOAT_EQ(holes->_circle.z, 0.f) << c.name;
        EXPECT_FLOAT_EQ(holes->_rect.width, 0.f) << c.name;
        EXPECT_FALSE(shown->gameObject()->ActiveSelf()) << c.name;
    }
}

// Corner tiles by the outlined cells around each corner point.
TEST_F(TutorialPanelTest, CornerCodesOfTheOutline) {
    struct Case {
        std::string name;
        std::vector<int2> cells;
        int2 corner;
        int code;
    };
    // Corner (x, y) is the lower left point of cell (x, y). The code adds up the outlined cells
    // around it: 1 for the cell up left, 2 up right, 4 down right and 8 down left. The diagonal
    // pair (0, 0) and (1, 1) around corner (1, 1) is down left and up right, so 8 + 2 = 10.
    const std::vector<Case> cases = {
        {"single cell, its lower left", {{2, 2}}, {2, 2}, 2},
        {"single cell, its lower right", {{2, 2}}, {3, 2}, 1},
        {"single cell, its upper left", {{2, 2}}, {2, 3}, 4},
        {"single cell, its upper right", {{2, 2}}, {3, 3}, 8},
        {"far from the cell", {{2, 2}}, {5, 5}, 0},
        {"diagonal pair", {{0, 0}, {1, 1}}, {1, 1}, 10},
        {"other diagonal", {{1, 0}, {0, 1}}, {1, 1}, 5},
        {"2 x 2 centre", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {1, 1}, 15},
        {"side of a pair", {{0, 0}, {1, 0}}, {1, 0}, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UITutorialPanel::CornerCode(c.cells, c.corner.x, c.corner.y), c.code) << c.name;
}

// The outline of a 2 x 2 block and a lone cell: a lit tile per cell, a corner tile at every corner
// but the block's centre, each with its corner's picture.
TEST_F(TutorialPanelTest, OutlinedCellsGetTheirTilesAndNoTileInsideABlock) {
    Row row;
    row.Id = 102;
    row.HLCells = Triples({{1, 1}, {2, 1}, {1, 2}, {2, 2}, {6, 6}});
    UITutorialPanel* panel = Show(row);
    ASSERT_NE(panel, nullptr);
    // The block has 3 x 3 = 9 corner points, less its centre, whose code is 15 because all four
    // cells around it are outlined. The lone cell adds its 4.
    EXPECT_EQ(Tiles(panel, "cell_bottomleft_"), 8 + 4);
    EXPECT_EQ(Tiles(panel, "cell_") - Tiles(panel, "cell_bottomleft_"), 5);
    Engine::GameObject* cells = panel->BorderRoot->gameObject();
    EXPECT_EQ(cells->FindChild("cell_bottomleft_2_2"), nullptr) << "the block's centre";
    ASSERT_NE(cells->FindChild("cell_bottomleft_1_1"), nullptr);
    ASSERT_NE(cells->FindChild("cell_bottomleft_7_7"), nullptr);
    // Corner (7, 7) is the upper right of cell (6, 6), so its only outlined neighbour is down
    // left: code 8, which is also the picture's name.
    auto* image = cells->FindChild("cell_bottomleft_7_7")->GetComponent<Engine::UI::Image>();
    ASSERT_NE(image->Sprite(), nullptr);
    EXPECT_EQ(image->Sprite(), UIRes::Load<Engine::Sprite>("Texture/CellBorder/8"));
}

// A reused overlay starts from nothing: the last row's rectangle, circle, cells, tiles, dialog and
// arrows are gone before the next row is built.
TEST_F(TutorialPanelTest, HolesAndPartsResetOnReuse) {
    Row first;
    first.Id = 1401;
    first.ClickCells = Triples({{4, 4}});
    first.HLCells = first.ClickCells;
    first.Text = "Tap the hammer";
    first.TipDrop = true;
    UITutorialPanel* panel = Show(first);
    ASSERT_NE(panel, nullptr);
    // Opened by hand, so that the rectangle and circle holes have something to lose when the next
    // row comes.
    panel->ShowHighlightRect({0, 0, 0}, 100, 100);
    panel->ShowHighlightCircle({1, 1, 0}, 80, 40);
    HoleCanvasGroup* holes = panel->holeCanvasGroup.Get();
    ASSERT_GT(holes->_rect.width, 0.f);
    ASSERT_GT(holes->_circle.z, 0.f);
    EXPECT_FLOAT_EQ(holes->_circle.z, 40.f) << "the level overlay's circle hole is half its width";
    EXPECT_TRUE(PanelTest::Shown(panel, "dialog"));
    EXPECT_TRUE(PanelTest::Shown(panel, "arrow3"));

    Row second;
    second.Id = 1402;
    second.ClickCells = Triples({{6, 2}});
    // Called on a panel that is already shown: the old parts go at once and the new ones come a
    // frame later. The checks before StepFrames look at the gap between, when no hole is open.
    panel->SetData(second);
    EXPECT_EQ(holes->_rect.width, 0.f);
    EXPECT_EQ(holes->_circle.z, 0.f);
    EXPECT_TRUE(holes->cellPositions.empty());
    EXPECT_TRUE(panel->cellMasks.empty());
    rt.StepFrames(2);
    ASSERT_EQ(holes->cellPositions.size(), 1u);
    // Holes are stored in the panel's own coordinates, the ones CellPoint returns, not in screen
    // pixels.
    EXPECT_NEAR(holes->cellPositions[0].x, panel->CellPoint({6, 2}).x, 0.01f);
    EXPECT_FALSE(holes->IsRaycastLocationValid(ScreenOf({6, 2}), ui->UICamera.Get()));
    // This cell was open in the first row and must take taps again.
    EXPECT_TRUE(holes->IsRaycastLocationValid(ScreenOf({4, 4}), ui->UICamera.Get()));
    for (const char* part : {"dialog", "arrow1", "arrow2", "arrow3", "rect", "circle", "swipFinger"})
        EXPECT_FALSE(PanelTest::Shown(panel, part)) << part;
    EXPECT_TRUE(PanelTest::Shown(panel, "clickFinger"));
}

// What a row shows: a dialog only with a text, at its offset; the mask continues only when the row
// asks for it; the drop arrows point up; an already shown panel builds a new row one frame later.
TEST_F(TutorialPanelTest, ARowShowsItsPartsAndTheMaskContinuesOnlyWhenAsked) {
    Row plain;
    plain.Id = 501;
    plain.ClickCells = Triples({{4, 4}});
    UITutorialPanel* panel = Show(plain);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(PanelTest::Shown(panel, "dialog"));
    EXPECT_FALSE(panel->continueBtn->Interactable());
    // The mask is found and pressed, but its button is not interactable on this row, so the count
    // stays at 0.
    ASSERT_TRUE(PanelTest::Press(panel, "mask"));
    EXPECT_EQ(continues, 0);

    // This row has no click cells, so the overlay has no hole and a tap anywhere on the board
    // lands on the mask.
    Row talk;
    talk.Id = 502;
    talk.Text = "Pieces drop from the top";
    talk.TextYOffset = -200;
    talk.HasContiueBtn = true;
    talk.TipDrop = true;
    panel->SetData(talk);
    EXPECT_FALSE(PanelTest::Shown(panel, "dialog")) << "built one frame later";
    rt.StepFrames(2);
    EXPECT_TRUE(PanelTest::Shown(panel, "dialog"));
    EXPECT_EQ(PanelTest::TextAt(panel, "dialog/Bg/Text"), "Pieces drop from the top");
    EXPECT_FLOAT_EQ(panel->dialog->LocalPosition().y, -200.f);
    EXPECT_TRUE(panel->continueBtn->Interactable());
    for (const char* arrow : {"arrow1", "arrow2", "arrow3"}) {
        ASSERT_TRUE(PanelTest::Shown(panel, arrow)) << arrow;
        auto* rect = PanelTest::Child(panel, arrow)->GetComponent<Engine::UI::RectTransform>();
        // Adding a full turn before the remainder makes both forms of the angle equal: -90 and 270
        // each come out as 270.
        EXPECT_NEAR(std::fmod(rect->LocalEulerAngles().z + 360.f, 360.f), 270.f, 0.1f) << arrow << " points up";
    }
    auto* second = PanelTest::Child(panel, "arrow2")->GetComponent<Engine::UI::RectTransform>();
    // The middle arrow stands 130 below the point of cell (4, 7), in the centre column of the
    // nine.
    EXPECT_NEAR(second->LocalPosition().y, panel->CellPoint({4, 7}).y - 130.f, 0.5f);
    // A real tap on the dimmed board continues.
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(PanelTest::TextAt(panel, "dialogWithBtn/Button/Text"), "Continue");
    // A row waiting for its mask is not closed by the back key: only the guide closes the overlay.
    EXPECT_FALSE(panel->CanCloseByBgMask);
    // Tries both ways a back key can arrive, through the manager and on the panel itself, then
    // leaves enough frames for a closing to show.
    ui->Back();
    panel->OnEscape();
    rt.StepFrames(30);
    // Compares with the same pointer, so a panel closed and opened anew would not pass as the old
    // one.
    EXPECT_EQ(ui->GetUI(UITutorialPanel::Path), panel);
    EXPECT_FALSE(panel->IsCloseing());
}

} // namespace
