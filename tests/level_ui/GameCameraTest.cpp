#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../engine/render/RenderTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/board/BoardLayers.h"
#include "src/board/design/LevelDesign.h"
#include "src/board/field/FieldArea.h"
#include "src/board/field/SlotGeometry.h"
#include "src/level_ui/GameCamera.h"
#include "src/level_ui/booster/BoosterTip.h"

namespace {

// Where the board's centre (the world origin) lands, in viewport units, and how many slot pitches of
// the board fit across and down the field area, for a camera placed by a fit on a W x H screen.
struct Framing {
    Engine::Vector3 origin;
    float columnsAcross;
    float rowsDown;
};
Framing Frame(const GameCamera::FitInput& in, const GameCamera::Fit& fit) {
    Engine::Runtime rt;
    Engine::Screen::SetResolution(static_cast<int>(in.screenWidth), static_cast<int>(in.screenHeight));
    Engine::GameObject* go = Engine::GameObject::Create("cam");
    auto* cam = go->AddComponent<Engine::Camera>();
    cam->SetOrthographicSize(fit.size);
    go->transform()->SetPosition(fit.position);
    const float worldWide = 2 * fit.size * cam->Aspect(), worldHigh = 2 * fit.size;
    // The field area is a share of its parent, which spans the screen.
    const float areaWide = worldWide * in.fieldSize.x / in.fieldScreenSize.x;
    const float areaHigh = worldHigh * in.fieldSize.y / in.fieldScreenSize.y;
    Framing f{cam->WorldToViewportPoint({0, 0, 0}), areaWide / in.slotOffset, areaHigh / in.slotOffset};
    Engine::Screen::SetResolution(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight);
    return f;
}

TEST(GameCameraFit, ShowsTheWholeBoardNeverNarrowerThanNineColumns) {
    struct Case {
        const char* what;
        GameCamera::FitInput in;
        float columnsAcross, rowsDown; // slot pitches the field area shows (0: not checked)
    };
    // A 1280 x 720 interface with the field area 1000 x 500 a little above the centre.
    auto input = [](int w, int h, float screenW, float screenH) {
        GameCamera::FitInput in;
        in.columns = w;
        in.rows = h;
        in.slotOffset = 0.77f;
        in.fieldPosition = {0, 40};
        in.fieldSize = {1000, 500};
        in.fieldScreenSize = {1280, 720};
        in.screenWidth = screenW;
        in.screenHeight = screenH;
        return in;
    };
    const std::vector<Case> cases = {
        // Width-bound: the 12 columns need more room than the 5 rows.
        {"12 x 5 on 16:9", input(12, 5, 1280, 720), 12, 6},
        // A 5-column level on a tall screen is still framed as 9 columns wide.
        {"5 x 4 on a tall screen", input(5, 4, 720, 1600), 9, 0},
        // A tall, narrow area is fitted by its height.
        {"6 x 14 on 16:9", input(6, 14, 1280, 720), 28, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto fit = GameCamera::FitFor(c.in);
        ASSERT_TRUE(fit.has_value());
        EXPECT_FLOAT_EQ(fit->position.z, -10);
        const Framing f = Frame(c.in, *fit);
        // The board's centre sits at the field area's centre.
        EXPECT_NEAR(f.origin.x, 0.5f + c.in.fieldPosition.x / c.in.fieldScreenSize.x, 1e-4);
        EXPECT_NEAR(f.origin.y, 0.5f + c.in.fieldPosition.y / c.in.fieldScreenSize.y, 1e-4);
        // Every column and row shows, and the tighter side fits exactly.
        EXPECT_GE(f.columnsAcross + 1e-3, std::max(c.in.columns, 9));
        EXPECT_GE(f.rowsDown + 1e-3, c.in.rows);
        const bool widthBound = f.columnsAcross <= std::max(c.in.columns, 9) + 1e-3;
        const bool heightBound = f.rowsDown <= c.in.rows + 1e-3;
        EXPECT_TRUE(widthBound || heightBound);
        EXPECT_NEAR(f.columnsAcross, c.columnsAcross, 1e-2);
        if (c.rowsDown > 0) {
            EXPECT_NEAR(f.rowsDown, c.rowsDown, 1e-2);
        }
    }
}

// The level scene's cameras under a GameCamera, a field area in a 1280 x 720 interface and a design.
class LevelCameras : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetResolution(1280, 720);
        design.SetWidth(5);
        design.SetHeight(4);
        Engine::GameObject* ui = Engine::UI::CreateUIObject("canvas");
        ui->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({1280, 720});
        Engine::GameObject* field = Engine::UI::CreateUIObject("FieldArea", ui);
        auto* rect = field->GetComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta({1000, 500});
        rect->SetAnchoredPosition({0, 40});
        area = field->AddComponent<Match3::FieldArea>();
        Match3::FieldArea::setMain(area);

        Engine::GameObject* go = Engine::GameObject::Create("cameras");
        for (int i = 0; i < 5; ++i) {
            Engine::GameObject* c = Engine::GameObject::Create("camera" + std::to_string(i), go);
            c->transform()->SetPosition({1, 2, -10});
            cams[i] = c->AddComponent<Engine::Camera>();
            cams[i]->SetOrthographicSize(3.0f);
        }
        Match3::LevelDesign::selected = &design;
        // Made without cameras (as an empty scene entry would be), then given them.
        gameCamera = go->AddComponent<GameCamera>();
        gameCamera->fightBgCamera = cams[0];
        gameCamera->fieldCamera = cams[1];
        gameCamera->fieldCamera2 = cams[2];
        gameCamera->fightEffectCamera = cams[3];
        gameCamera->fightEffectCamera2 = cams[4];
    }
    void TearDown() override {
        Match3::LevelDesign::selected = nullptr;
        Match3::FieldArea::setMain(nullptr);
        Match3::FieldArea::Valid = false;
        Engine::Screen::SetResolution(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight);
    }
    std::vector<float> Depths() const {
        std::vector<float> d;
        for (Engine::Camera* c : cams) d.push_back(c->Depth());
        return d;
    }
    float Expected() const {
        GameCamera::FitInput in;
        in.columns = design.activeArea().width();
        in.rows = design.activeArea().height();
        in.slotOffset = Match3::CurrentSlotOffset();
        in.fieldPosition = {0, 40};
        in.fieldSize = {1000, 500};
        in.fieldScreenSize = {1280, 720};
        in.screenWidth = static_cast<float>(Engine::Screen::Width());
        in.screenHeight = static_cast<float>(Engine::Screen::Height());
        return GameCamera::FitFor(in)->size;
    }

    Engine::Runtime rt;
    Match3::LevelDesign design;
    Match3::FieldArea* area = nullptr;
    Engine::Camera* cams[5] = {};
    GameCamera* gameCamera = nullptr;
};

TEST_F(LevelCameras, ShowFieldFitsTheFourBoardCamerasAndLeavesTheBackground) {
    EXPECT_EQ(GameCamera::main.Get(), gameCamera);
    gameCamera->ShowField();
    const float size = Expected();
    EXPECT_GT(size, 0);
    EXPECT_FLOAT_EQ(gameCamera->GetTargetSize(), size);
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE("camera " + std::to_string(i));
        EXPECT_FLOAT_EQ(cams[i]->OrthographicSize(), size);
        EXPECT_FLOAT_EQ(cams[i]->transform()->Position().z, -10);
        EXPECT_NEAR(cams[i]->transform()->Position().y, 40 * -2.0f / 720 * size, 1e-5);
    }
    EXPECT_FLOAT_EQ(cams[0]->OrthographicSize(), 3.0f);
    EXPECT_EQ(cams[0]->transform()->Position(), (Engine::Vector3{1, 2, -10}));
    gameCamera->SetBgCameraSize(6.5f);
    EXPECT_FLOAT_EQ(cams[0]->OrthographicSize(), 6.5f);

    // A new window shape is fitted on the next frame.
    Engine::Screen::SetResolution(1024, 768);
    rt.StepFrames(1);
    EXPECT_FLOAT_EQ(cams[1]->OrthographicSize(), Expected());
    EXPECT_NE(Expected(), size);
}

// After the level has ended there is no selected design, and the level menu with its field area may be
// gone or not laid out yet: a resize then leaves the cameras as they are instead of reading a design or
// an area that is not there, or dividing by an area of no size.
TEST_F(LevelCameras, NoDesignOrNoFieldAreaLeavesTheCamerasAlone) {
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Case> cases = {
        {"level ended", [] { Match3::LevelDesign::selected = nullptr; }},
        {"field area of no size", [this] { area->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({0, 0}); }},
        {"no field area", [this] {
             Engine::GameObject::Destroy(area->gameObject());
             rt.StepFrames(1);
             Match3::FieldArea::setMain(nullptr);
         }},
    };
    int width = 1280;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        for (Engine::Camera* cam : cams) cam->SetOrthographicSize(3.0f);
        width += 100;
        Engine::Screen::SetResolution(width, 720);
        rt.StepFrames(1);
        gameCamera->OnScreenResize();
        gameCamera->ShowField();
        EXPECT_FLOAT_EQ(gameCamera->GetTargetSize(), 0.0f);
        for (Engine::Camera* cam : cams) EXPECT_FLOAT_EQ(cam->OrthographicSize(), 3.0f);
    }
}

TEST_F(LevelCameras, TheBoardRisesAboveTheTipsMaskAndComesBackUnlessTheTipStillShows) {
    const std::vector<float> normal = {0, 2, 7, 12, 22}, raised = {0, 102, 107, 112, 122};
    gameCamera->ResetRank();
    EXPECT_EQ(Depths(), normal);
    gameCamera->BoosterTipRank();
    EXPECT_EQ(Depths(), raised);
    gameCamera->ResetRank();
    EXPECT_EQ(Depths(), normal);

    // A selected tip keeps the raised order against a reset (the guides end, the field is rebuilt).
    Engine::GameObject* tipObject = Engine::UI::CreateUIObject("BoosterTip");
    auto* tip = tipObject->AddComponent<BoosterTip>();
    BoosterTip::live = tip;
    tip->selected = true;
    gameCamera->BoosterTipRank();
    gameCamera->ResetRank();
    EXPECT_EQ(Depths(), raised);
    tip->selected = false;
    gameCamera->ResetRank();
    EXPECT_EQ(Depths(), normal);
    gameCamera->BonusRank();
    EXPECT_EQ(Depths(), normal);
    BoosterTip::live = nullptr;
}

TEST_F(LevelCameras, OnlyTheLiveCameraIsMain) {
    Engine::GameObject::Destroy(gameCamera->gameObject());
    rt.StepFrames(1);
    EXPECT_EQ(GameCamera::main.Get(), nullptr);
}

// The interface has its own camera, between the board camera's two orders: the board's pieces are drawn
// under the interface normally, over the tip's mask while the tip shows, and under it again after.
TEST(GameCameraDrawOrder, TheRaisedBoardDrawsOverTheInterfaceAndGoesBack) {
    Engine::Runtime rt;
    Engine::Screen::SetResolution(1280, 720);
    auto camera = [](const char* name, int layer, float depth) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->transform()->SetPosition({0, 0, -10});
        auto* c = go->AddComponent<Engine::Camera>();
        c->SetCullingMask(1 << layer);
        c->SetClearFlags(Engine::CameraClearFlags::Nothing);
        c->SetDepth(depth);
        return c;
    };
    Engine::Camera* field = camera("field", Match3::BoardLayers::kSlot, 0);
    Engine::Camera* ui = camera("ui", Engine::LayerMask::kUI, 50);
    auto* gameCamera = Engine::GameObject::Create("cameras")->AddComponent<GameCamera>();
    gameCamera->fieldCamera = field;

    Engine::GameObject* piece = Engine::GameObject::Create("piece");
    piece->SetLayer(Match3::BoardLayers::kSlot);
    piece->AddComponent<Engine::SpriteRenderer>()->SetSprite(
        Engine::Sprite::Create(NamedTexture("piece", Engine::Color::White(), 10, 10)));
    Engine::GameObject* canvasObject = Engine::UI::CreateUIObject("Canvas");
    canvasObject->SetLayer(Engine::LayerMask::kUI);
    auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    canvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(ui);
    Engine::GameObject* mask = Engine::UI::CreateUIObject("mask", canvasObject);
    mask->SetLayer(Engine::LayerMask::kUI);
    mask->AddComponent<Engine::UI::Image>()->SetSprite(
        Engine::Sprite::Create(NamedTexture("mask", Engine::Color::White(), 10, 10)));

    auto drawn = [] {
        RecordingDevice device;
        Engine::RenderPipeline::Render(device);
        return device.journal;
    };
    gameCamera->ResetRank();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"piece", "mask"}));
    gameCamera->BoosterTipRank();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"mask", "piece"}));
    gameCamera->ResetRank();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"piece", "mask"}));
}

} // namespace
