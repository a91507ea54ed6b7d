/*
 * Feeds pointer events and value changes straight into the button, toggle and listener components,
 * then steps the runtime to let delays and animations pass. WidgetTest provides a clean sound
 * system on a null backend, and ButtonExTest adds a button that logs the frame number of its
 * clicks. Timing is therefore checked in frames, at 60 to the second. Sounds are checked by the
 * number of playing effects or by the ids asked of the sound table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "app/PrefsFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "src/ui/AnimButton.h"
#include "src/ui/ButtonEx.h"
#include "src/ui/SoundPlay.h"
#include "src/ui/UIEventListener.h"

namespace {

// Sound on the null backend, so what was played can be counted.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SoundPlay keeps static state, so it is reset first, and the backend is swapped before
        // Init runs.
        SoundPlay::internal_Reset();
        audio = Engine::AudioManager::Instance();
        audio->UseBackend(
            std::make_unique<Engine::NullAudioBackend>(Engine::AudioManager::kEffectVoices + 1));
        SoundPlay::Init();
    }
    void TearDown() override {
        SoundPlay::internal_Reset();
        // The table is static too. The toggle test installs one that captures a local vector by
        // reference, so it must not stay installed for a later test.
        SoundPlay::SetSoundTable(nullptr);
    }
    Engine::UI::PointerEventData Pointer(Engine::UI::InputButton b = Engine::UI::InputButton::Left) {
        Engine::UI::PointerEventData e;
        e.button = b;
        return e;
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (const auto& line : played)
            out.push_back(line);
        return out;
    }

    // Members are built in this order and destroyed in reverse, so config, content and prefs are
    // there before the runtime and outlast it.
    UITest::ScopedConfig config;
    UITest::ScopedContent content;
    ScopedPrefs prefs;
    Engine::Runtime rt;
    Engine::AudioManager* audio = nullptr;
    std::vector<std::string> played;
};

class ButtonExTest : public WidgetTest {
protected:
    // This hides the base SetUp, so it has to call it; without that call the sound checks would
    // run on whatever backend was there before.
    void SetUp() override {
        WidgetTest::SetUp();
        Engine::GameObject* go = Engine::UI::CreateUIObject("Button");
        go->AddComponent<Engine::UI::Image>();
        button = go->AddComponent<ButtonEx>();
        button->OnClick().AddListener([this] { clicks.push_back(Engine::Time::FrameCount()); });
        rt.StepFrames(40); // past the first half second of the run
    }
    // Sends the events of a full tap: press, two frames held, then release and click in the same
    // frame. release keeps that frame number, from which the click delay is measured.
    void Tap() {
        auto e = Pointer();
        button->OnPointerDown(e);
        rt.StepFrames(2);
        button->OnPointerUp(e);
        button->OnPointerClick(e);
        release = Engine::Time::FrameCount();
    }
    ButtonEx* button = nullptr;
    std::vector<int> clicks;
    int release = 0;
};

TEST_F(ButtonExTest, TapsCloserThanHalfASecondGiveOneClick) {
    const struct {
        // The gap runs from one release to the next press. Tap holds for two frames, so the
        // releases are 20 and 38 frames apart, 0.33 s and 0.63 s, still on either side of the half
        // second.
        int gapFrames;
        size_t clicks;
    } cases[] = {{18, 1}, {36, 2}}; // 0.3 s and 0.6 s
    for (const auto& c : cases) {
        clicks.clear();
        // A full second of rest keeps the last tap of one case from blocking the first tap of the
        // next.
        rt.StepFrames(60);
        Tap();
        // The second Tap overwrites release, so the first value is saved for the delay check.
        const int firstRelease = release;
        rt.StepFrames(3);
        EXPECT_TRUE(clicks.empty()); // not before it springs back
        // Three frames of the gap have already been stepped, so for 18 another 15 remain.
        rt.StepFrames(c.gapFrames - 3);
        Tap();
        rt.StepFrames(20);
        // Fatal on a mismatch, because the lines below index into clicks.
        ASSERT_EQ(clicks.size(), c.clicks) << c.gapFrames;
        // Each click comes 0.1 s (six frames) after its release.
        EXPECT_NEAR(clicks[0] - firstRelease, 6, 1);
        if (c.clicks == 2) {
            EXPECT_NEAR(clicks[1] - release, 6, 1);
        }
        // Mended: a refused tap springs back too instead of leaving the button small.
        EXPECT_FLOAT_EQ(button->transform()->LocalScale().x, 1.0f);
    }
}

TEST_F(ButtonExTest, APrimaryPressShrinksAndSoundsASecondaryOneDoesNeither) {
    auto secondary = Pointer(Engine::UI::InputButton::Right);
    button->OnPointerDown(secondary);
    rt.StepFrames(10);
    EXPECT_FLOAT_EQ(button->transform()->LocalScale().x, 1.0f);
    EXPECT_EQ(audio->PlayingEffectCount(), 0);
    EXPECT_FALSE(button->_isPointerDown);

    auto primary = Pointer();
    button->OnPointerDown(primary);
    // No frame has been stepped since the press: the sound starts inside OnPointerDown, while the
    // shrink to 0.9 needs time.
    EXPECT_EQ(audio->PlayingEffectCount(), 1);
    rt.StepFrames(10);
    EXPECT_NEAR(button->transform()->LocalScale().x, 0.9f, 1e-4);
}

TEST_F(ButtonExTest, DraggingOffSpringsBackWithoutAClick) {
    auto e = Pointer();
    button->OnPointerDown(e);
    rt.StepFrames(12); // the shrink has finished
    button->OnPointerExit(e);
    rt.StepFrames(12);
    // OnPointerClick is not sent, so this shows that a release after leaving the button does not
    // make a click by itself.
    button->OnPointerUp(e);
    rt.StepFrames(12);
    EXPECT_FLOAT_EQ(button->transform()->LocalScale().x, 1.0f);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonExTest, ADisabledButtonIgnoresEverything) {
    button->SetInteractable(false);
    auto e = Pointer();
    button->OnPointerDown(e);
    button->OnPointerClick(e);
    rt.StepFrames(12);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(audio->PlayingEffectCount(), 0);
    EXPECT_FLOAT_EQ(button->transform()->LocalScale().x, 1.0f);
}

TEST_F(WidgetTest, AnAnimButtonRunsItsCallbackOnceTheClickStateHasPlayed) {
    Engine::GameObject* go = Engine::UI::CreateUIObject("AnimButton");
    go->AddComponent<Engine::UI::Image>();
    // The click state lasts 0.5 s, or 30 frames, and the callback waits for it. The checks fall 20
    // frames after the first click, when nothing has run, and at 35 frames, when it has run once.
    auto controller = Engine::AnimatorController::FromJson(
        {{"defaultState", "idle"},
         {"states",
          {{{"name", "idle"}, {"length", 1}, {"loop", true}}, {{"name", "click"}, {"length", 0.5}}}}});
    go->AddComponent<Engine::Animator>(controller);
    auto* button = go->AddComponent<AnimButton>();
    int runs = 0;
    button->AddClickListener([&] { ++runs; });
    button->AddClickListener({}); // ignored
    rt.StepFrames(2);
    button->OnClick().Invoke();
    rt.StepFrames(10);
    // If this click restarted the state, just 25 of its 30 frames would have played by the check
    // that expects one run. The 40 extra frames at the end show that it was not queued either.
    button->OnClick().Invoke(); // while the click plays: ignored
    rt.StepFrames(10);
    EXPECT_EQ(runs, 0);
    rt.StepFrames(15);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(button->_start_click);
    rt.StepFrames(40);
    EXPECT_EQ(runs, 1);
}

TEST_F(WidgetTest, AToggleWithClickAudioPlaysItsOnAndOffRows) {
    std::vector<int> asked;
    // Stands in for the sound table and notes the ids in the order they are asked for: 100107 for
    // switching off, then 100106 for switching on.
    SoundPlay::SetSoundTable([&](int id) -> std::optional<std::string> {
        asked.push_back(id);
        return std::string(id == 100106 ? "Audio/Sound/ui_click" : "Audio/Sound/ui_back");
    });
    Engine::GameObject* go = Engine::UI::CreateUIObject("Toggle");
    auto* toggle = go->AddComponent<Engine::UI::Toggle>();
    go->AddComponent<ButtonClickAudio>();
    rt.StepFrames(1);
    // The toggle starts on, so switching it off comes first and both calls are real changes. No
    // frame passes between them, which is why both effects still count as playing.
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    EXPECT_EQ(asked, (std::vector<int>{100107, 100106}));
    EXPECT_EQ(audio->PlayingEffectCount(), 2);
}

TEST_F(WidgetTest, TheListenerIsAddedOnceAndPassesItsObject) {
    Engine::GameObject* go = Engine::UI::CreateUIObject("Item");
    UIEventListener* l = UIEventListener::Get(go);
    // Get adds the component on the first call and returns the same one afterwards, so handlers
    // added through separate calls end up on one listener.
    EXPECT_EQ(UIEventListener::Get(go), l);
    EXPECT_EQ(go->GetComponents<UIEventListener>().size(), 1u);
    std::vector<std::string> seen;
    l->onClick.Add([&](Engine::GameObject* o) { seen.push_back("click " + o->Name()); });
    l->onDown.Add([&](Engine::GameObject* o) { seen.push_back("down " + o->Name()); });
    auto e = Pointer();
    l->OnPointerDown(e);
    l->OnPointerUp(e); // nobody listens
    l->OnPointerClick(e);
    EXPECT_EQ(seen, (std::vector<std::string>{"down Item", "click Item"}));
}

TEST_F(WidgetTest, TheListenerWiresTheControlsOnItsObject) {
    Engine::GameObject* go = Engine::UI::CreateUIObject("Controls");
    UIEventListener* l = UIEventListener::Get(go);
    int clicks = 0;
    // Kept in a variable so that the same delegate can be handed to RemoveButtonListener later.
    Engine::Delegate<void()> onClick = [&] { ++clicks; };
    l->AddButtonListener(onClick); // adds the missing button
    ASSERT_NE(go->GetComponent<Engine::UI::Button>(), nullptr);
    go->GetComponent<Engine::UI::Button>()->OnClick().Invoke();
    l->RemoveButtonListener(onClick);
    go->GetComponent<Engine::UI::Button>()->OnClick().Invoke();
    EXPECT_EQ(clicks, 1);

    // Without the control the value-change wiring does nothing.
    bool toggled = false;
    l->AddToggleOnValueChanged([&](bool) { toggled = true; });
    // The toggle arrives after the wiring call, which is not remembered: the change below reaches
    // no handler.
    auto* toggle = go->AddComponent<Engine::UI::Toggle>();
    toggle->SetIsOn(false);
    EXPECT_FALSE(toggled);
    // The handler stores the opposite of the value. Switching on leaves toggled false and
    // switching off makes it true, so the final check proves that the last event carried false.
    l->AddToggleOnValueChanged([&](bool v) { toggled = !v; });
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    EXPECT_TRUE(toggled);

    // Starts at a value the slider is never set to, so 0.25 can have come from the listener alone.
    float value = -1;
    auto* slider = go->AddComponent<Engine::UI::Slider>();
    l->AddSliderOnValueChanged([&](float v) { value = v; });
    slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

} // namespace
