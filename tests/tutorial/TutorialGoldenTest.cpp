#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/Instantiate.h"
#include "src/level_ui/LevelScreens.h"
#include "src/tutorial/TestGuidePanel.h"
#include "src/tutorial/UITutorialPanel.h"
#include "support/PanelTestSupport.h"

namespace {

using Match3::int2;

// The level overlay drawn over a 9 x 9 board of lanterns and the level menu, the panel manager where
// the first scene keeps it, with the shipped rows of level 1 and level 8.
class TutorialGolden : public ::testing::Test {
protected:
    void SetUp() override {
        ui = PanelTest::MakeUIManager(rt);
        Engine::GameObject* controller = Engine::GameObject::Create("GameController");
        Engine::GameObject* manager = Engine::GameObject::Create("Manager", controller);
        ui->gameObject()->SetParent(manager, false);
        // Named as the first scene names it.
        ui->gameObject()->SetName("UIManager");
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0, 0.3f, -10});
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(5.f);
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Engine::Color::FromBytes(19, 33, 61));
        const char* chips[] = {"chip_blue", "chip_green", "chip_orange"};
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y) {
                Engine::GameObject* cell = Engine::GameObject::Create("cell", nullptr);
                cell->transform()->SetPosition(Board({x, y}));
                auto* r = cell->AddComponent<Engine::SpriteRenderer>();
                r->SetSprite(UIRes::Load<Engine::Sprite>(std::string("Match3Submodule/Export/Texture/Chip/") +
                                                         chips[(x * 7 + y * 3 + x * y) % 3]));
            }
        UITutorialPanel::cellWorld = [](int2 cell) { return LevelScreens::BoardToScreenPlane(Board(cell)); };
        UITutorialPanel::fieldSize = [] { return int2(9, 9); };
        ui->ShowUI("Prefab/PlayUI/Panel/UILevelMenu");
        rt.StepFrames(30);
    }
    void TearDown() override {
        UITutorialPanel::cellWorld = nullptr;
        UITutorialPanel::fieldSize = nullptr;
    }
    static Engine::Vector3 Board(int2 cell) {
        return {(static_cast<float>(cell.x) - 4.f) * 0.85f, (static_cast<float>(cell.y) - 4.f) * 0.85f, 0};
    }
    UITutorialPanel* Show(int rowId) {
        const auto* row = Table::LevelTutorial.Get(rowId);
        if (!row) return nullptr;
        auto* panel = dynamic_cast<UITutorialPanel*>(ui->ShowUI(UITutorialPanel::Path));
        if (panel) panel->SetData(*row);
        rt.StepFrames(40);
        return panel;
    }

    PanelTest::ScopedGameContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
};

// Level 1's first step: three outlined lanterns open for a tap, the finger on the first, the dialog.
TEST_F(TutorialGolden, LevelOneFirstStep) {
    UITutorialPanel* panel = Show(101);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->holeCanvasGroup->cellPositions.size(), 3u);
    EXPECT_TRUE(PanelTest::Shown(panel, "clickFinger"));
    EXPECT_TRUE(PanelTest::Shown(panel, "dialog"));
    PanelTest::ExpectGolden("tutorial", "level1_step1");
}

// Level 8's first step: the hammer's button open for a tap inside its highlight, the arrow above it.
TEST_F(TutorialGolden, LevelEightFirstStep) {
    ASSERT_NE(UITutorialPanel::FindPath(std::string(UITutorialPanel::BoosterItemPath) + "1/border"), nullptr)
        << "the overlay's path to the first booster button resolves";
    UITutorialPanel* panel = Show(801);
    ASSERT_NE(panel, nullptr);
    EXPECT_GT(panel->holeCanvasGroup->_rect.width, 0.f);
    EXPECT_TRUE(PanelTest::Shown(panel, "rect"));
    EXPECT_TRUE(PanelTest::Shown(panel, "arrow1"));
    PanelTest::ExpectGolden("tutorial", "level8_step1");
}

// The test stand: the dialog with its button at (0, 200), a circle over the level menu's goals whose
// hole is half its width, four outlined cells and the finger on (3, 4).
TEST_F(TutorialGolden, TheTestStandShowsItsDialogCircleCellsAndFinger) {
    auto* stand = dynamic_cast<TestGuidePanel*>(ui->ShowUI("Prefab/Tutorial/TestGuidePanel"));
    ASSERT_NE(stand, nullptr);
    rt.StepFrames(10);
    EXPECT_TRUE(PanelTest::Shown(stand, "dialogWithBtn"));
    EXPECT_EQ(PanelTest::TextAt(stand, "dialogWithBtn/Bg/Text"), TestGuidePanel::Text);
    EXPECT_FLOAT_EQ(stand->dialogWithBtn->LocalPosition().y, 200.f);
    ASSERT_TRUE(PanelTest::Shown(stand, "circle"));
    Engine::GameObject* goals = UITutorialPanel::FindPath(TestGuidePanel::GoalsPath);
    ASSERT_NE(goals, nullptr);
    const float w = goals->GetComponent<Engine::UI::RectTransform>()->Size().x;
    EXPECT_NEAR(stand->holeCanvasGroup->_circle.z, w / 2, 0.5f);
    int cells = 0;
    for (const auto& tile : stand->cellMasks)
        if (tile && tile->Name().rfind("cell_bottomleft_", 0) != 0) ++cells;
    EXPECT_EQ(cells, 4);
    EXPECT_TRUE(PanelTest::Shown(stand, "clickFinger"));
    EXPECT_NEAR(stand->clickFinger->LocalPosition().x, stand->CellPoint({3, 4}).x, 0.5f);
}

// The overlay's scene paths resolve where the first scene keeps the panel manager: the goal area and
// every booster button of the level menu, and the start panel's booster row.
TEST_F(TutorialGolden, TheOverlaysScenePathsResolve) {
    std::ifstream in(PanelTest::SourceDir() + "/content/builtin/Scenes/InitScene.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    const nlohmann::json* node = &scene;
    for (const char* part : {"GameController", "Manager", "UIManager"}) {
        const nlohmann::json* next = nullptr;
        for (const auto& child : (*node)["children"])
            if (child.value("name", "") == part) next = &child;
        ASSERT_NE(next, nullptr) << part;
        node = next;
    }
    EXPECT_EQ(node->value("template", ""), "Prefab/Framework/UIManager");

    EXPECT_NE(UITutorialPanel::FindPath(UITutorialPanel::GoalsBorderPath), nullptr);
    for (int n = 1; n <= 4; ++n)
        for (const char* tail : {"/border", "/BaseBoard"})
            EXPECT_NE(UITutorialPanel::FindPath(std::string(UITutorialPanel::BoosterItemPath) + std::to_string(n) + tail),
                      nullptr)
                << n << tail;
    Engine::GameObject* start = Engine::InstantiateTemplate("Prefab/GameUI/Panel/GameStartPanel");
    ASSERT_NE(start, nullptr);
    start->SetName("GameStartPanel");
    start->SetParent(ui->GetCommonLayer()->gameObject(), false);
    EXPECT_NE(UITutorialPanel::FindPath(UITutorialPanel::FrontBoosterPath), nullptr);
}

} // namespace
