#include "engine/app/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "rules/SessionFixture.h"
#include "src/board/Abilities.h"
#include "src/board/IChip.h"
#include "src/rules/ControlAssistant.h"
#include "src/tables/Table.h"
#include "src/tables/TableTool.h"
#include "support/ShippedTablesScope.h"

namespace {

using namespace Match3;

// A plain coloured chip as the tap rule groups it.
class TestChip : public IChip, public IColored, public IDefaultSlotContent {
public:
    ItemColor color() const override { return m_color; }
    void SetColor(ItemColor value) override { m_color = value; }
    bool CanBeSetInNewSlot(const LevelDesign*, const SlotSettings*) override { return true; }

private:
    ItemColor m_color = ItemColor::Red;
};

// The tap rule, noting what touch control hands it each frame a press begins or is held, and the
// slot of the last tap that reached it.
class RecordingRule : public MatchClickRule {
public:
    struct Frame {
        bool began, pressed, overUi;
    };
    std::vector<Frame> frames;
    int2 lastTapped{-1, -1};
    void Control(bool isBegan, bool isPress, bool IsOverUI, Engine::Vector2 point) override {
        if (isBegan || isPress) frames.push_back({isBegan, isPress, IsOverUI});
        const int before = taps;
        MatchClickRule::Control(isBegan, isPress, IsOverUI, point);
        if (taps != before && hit.collider)
            if (Slot* slot = hit.collider->gameObject()->GetComponent<Slot>()) lastTapped = slot->position;
    }
    using MatchClickRule::Control;
};

// A row of slots 0.77 apart around the origin with a chip each, seen by an orthographic camera, a
// session of the tap rule playing, and touch control feeding it.
class TouchControlTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        auto* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(3.6f);
        control = Engine::GameObject::Create("Control")->AddComponent<ControlAssistant>();
        control->controlCamera = camera;

        RuleLoader::load = [] { return Engine::GameObject::Create("MatchClick")->AddComponent<RecordingRule>(); };
        LevelDesign design;
        design.SetWidth(3);
        design.SetHeight(1);
        SessionInfo::current = std::make_unique<SessionInfo>(design);
        rule = dynamic_cast<RecordingRule*>(SessionInfo::current->rule.Get());
        ASSERT_TRUE(rule);
        rule->RemainMoves = 5;
        const ItemColor colors[] = {ItemColor::Red, ItemColor::Red, ItemColor::Blue};
        for (int x = 0; x < 3; ++x) {
            auto* object = Engine::GameObject::Create("Slot_" + std::to_string(x) + "x0");
            object->transform()->SetPosition({(x - 1) * 0.77f, 0, 0});
            Slot* slot = object->AddComponent<Slot>();
            slot->position = {x, 0};
            slot->Initialize();
            Slot::all.Set(slot->position, slot);
            auto* chip = Engine::GameObject::Create("SimpleChip")->AddComponent<TestChip>();
            chip->SetColor(colors[x]);
            chip->Setup(slot, nullptr);
        }
        Slot::InitializeAll();
        rule->mode = PlayingMode::Wait;
        SessionInfo::current->isPlaying = true;
        rule->StartCoroutine(control->ControlRoutine(rule));
    }

    void TapSlot(int x) {
        const Engine::Vector3 screen = camera->WorldToScreenPoint({(x - 1) * 0.77f, 0, 0});
        // A press held over a frame and then released, as a finger or the mouse does it.
        Engine::Input::SimulateMouseDown({screen.x, screen.y});
        rt.StepFrames(1);
        Engine::Input::SimulateMouseUp({screen.x, screen.y});
        rt.StepFrames(1);
    }

    Engine::Camera* camera = nullptr;
    ControlAssistant* control = nullptr;
    RecordingRule* rule = nullptr;
};

TEST_F(TouchControlTest, ATapReachesTheRuleAsTheTappedSlot) {
    rt.StepFrames(20); // input reaches the rule only after 0.2 s of play
    TapSlot(0);
    EXPECT_EQ(rule->taps, 1);
    EXPECT_EQ(rule->lastTapped, int2(0, 0));
    // The two red chips were one group: one move spent, the mode handed to the pipeline.
    EXPECT_EQ(rule->RemainMoves, 4);
    EXPECT_NE(rule->GetMode(), PlayingMode::Wait);

    // A tap beside every slot reaches no slot.
    Engine::Input::SimulateClick({5, 5});
    rt.StepFrames(2);
    EXPECT_EQ(rule->taps, 1);
}

TEST_F(TouchControlTest, ALoneChipSpendsNoMove) {
    rt.StepFrames(20);
    TapSlot(2);
    EXPECT_EQ(rule->taps, 1);
    EXPECT_EQ(rule->lastTapped, int2(2, 0));
    EXPECT_EQ(rule->RemainMoves, 5);
    EXPECT_EQ(rule->GetMode(), PlayingMode::Wait);
}

TEST_F(TouchControlTest, NoInputWhilePausedAndForAMomentAfter) {
    rt.StepFrames(20);
    Engine::Time::SetTimeScale(0);
    TapSlot(0);
    EXPECT_EQ(rule->taps, 0);
    Engine::Time::SetTimeScale(1);
    rt.StepFrames(3); // well under 0.2 s since play resumed
    TapSlot(0);
    EXPECT_EQ(rule->taps, 0);
    rt.StepFrames(20);
    TapSlot(0);
    EXPECT_EQ(rule->taps, 1);
}

TEST_F(TouchControlTest, APressOnTheInterfaceIsOverItInItsFirstFrameOnly) {
    // An interface panel over the right part of the screen, the third slot under it.
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    Engine::GameObject* canvas = Engine::UI::CreateUIObject("Canvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    canvas->AddComponent<Engine::UI::GraphicRaycaster>();
    Engine::GameObject* panel = Engine::UI::CreateUIObject("Panel", canvas);
    static_cast<Engine::UI::RectTransform*>(panel->transform())->Set({0.55f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    panel->AddComponent<Engine::UI::Image>();
    Engine::UI::Canvas::ForceUpdateCanvases();
    rt.StepFrames(20);

    const Engine::Vector3 screen = camera->WorldToScreenPoint({0.77f, 0, 0});
    Engine::Input::SimulateMouseDown({screen.x, screen.y});
    rt.StepFrames(3);
    Engine::Input::SimulateMouseUp({screen.x, screen.y});
    rt.StepFrames(1);
    ASSERT_GE(rule->frames.size(), 2u);
    EXPECT_TRUE(rule->frames[0].began);
    EXPECT_TRUE(rule->frames[0].overUi);
    for (size_t i = 1; i < rule->frames.size(); ++i) EXPECT_FALSE(rule->frames[i].overUi) << i;
    // The rule saw the press start over the interface and took no tap.
    EXPECT_EQ(rule->taps, 0);

    // A press beside the panel is not over it.
    rule->frames.clear();
    TapSlot(0);
    ASSERT_FALSE(rule->frames.empty());
    EXPECT_FALSE(rule->frames[0].overUi);
}

TEST_F(TouchControlTest, ClickModeHandsSlotsToListeners) {
    rt.StepFrames(20);
    control->ChangeMode(ControlAssistant::ControlMode::Click);
    std::vector<int2> clicked;
    control->onClick.AddListener([&clicked](Slot* slot) { clicked.push_back(slot->position); });
    TapSlot(1);
    Engine::Input::SimulateClick({5, 5});
    rt.StepFrames(2);
    EXPECT_EQ(clicked, (std::vector<int2>{{1, 0}}));
    EXPECT_EQ(rule->taps, 0) << "the rule gets no tap in Click mode";
}

TEST_F(TouchControlTest, TheAutopilotMovesEveryInterval) {
    // The move finder reads the element table.
    TestSupport::ShippedTablesScope tables;
    control->ChangeMode(ControlAssistant::ControlMode::Autopilot);
    rt.StepFrames(20);
    EXPECT_EQ(rule->taps, 0);
    rt.StepFrames(90); // 1.5 s: the first automatic move
    EXPECT_EQ(rule->taps, 1);
    EXPECT_EQ(rule->RemainMoves, 4) << "the autopilot taps the one group there is";
}

} // namespace
