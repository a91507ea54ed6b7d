/*
 * Checks how an Animator runs the states of a controller: when clip events fire, how triggers,
 * conditions and exit times move it on, and what Play does with a state that has no clip or does
 * not exist. The fixture builds one object with an Animator and a probe whose registered methods
 * note each call with its frame number. A test plays a state or sets a parameter, advances the
 * runtime by whole frames, then reads back the state info, the noted calls and the captured log.
 * The expected times follow from sixty frames to the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace {

// A component with named methods that clip events call.
struct EventProbe : Component {
    std::vector<std::string> calls;
    std::function<void(const std::string&)> onEvent;
    // The frame number in the record lets a test check when an event fired, not just that it did.
    // The callback runs last because it may destroy the object this probe sits on, after which no
    // member may be touched.
    void OnAnimateEvent(const std::string& name) {
        calls.push_back(name + "@" + std::to_string(Time::FrameCount()));
        if (onEvent) onEvent(name);
    }
    void Act0() { calls.push_back("Act0@" + std::to_string(Time::FrameCount())); }
};

// The lambda runs while globals are initialised, so the function names in the controller's events
// are known before a test plays a state.
const bool kRegistered = [] {
    AnimationEventMethods::Register<EventProbe>("OnAnimateEvent", &EventProbe::OnAnimateEvent);
    AnimationEventMethods::Register<EventProbe>("Act0", &EventProbe::Act0);
    return true;
}();

// The states cover separate cases: open leaves by its exit time, shut has no transition out, click
// has events but no length, and ghost names a clip that the clip list lacks. The level condition
// is a strict comparison, so with threshold 2 a level of 3 passes and 2 does not.
constexpr const char* kController = R"({
  "name": "Panel",
  "defaultState": "idle",
  "parameters": [{"name": "close", "type": "Trigger"}, {"name": "rate", "type": "Float", "default": 1},
                 {"name": "level", "type": "Int", "default": 0}],
  "clips": [{"name": "open_clip", "length": 1.0, "events": [{"time": 0.75, "function": "OnAnimateEvent", "string": "completed"}]}],
  "states": [
    {"name": "idle", "length": 1.0, "loop": true,
     "events": [{"normalizedTime": 0.5, "function": "OnAnimateEvent", "string": "half"}]},
    {"name": "open", "clip": "open_clip", "speedParameter": "rate"},
    {"name": "shut", "length": 0.5},
    {"name": "click", "events": [{"normalizedTime": 0.2, "function": "Act0"},
                                 {"normalizedTime": 0.9, "function": "OnAnimateEvent", "string": "clicked"}]},
    {"name": "ghost", "clip": "no_such_clip"}
  ],
  "transitions": [
    {"from": "open", "to": "idle", "hasExitTime": true, "exitTime": 1},
    {"from": "Any", "to": "shut", "conditions": [{"parameter": "close", "mode": "If"}]},
    {"from": "idle", "to": "open", "conditions": [{"parameter": "level", "mode": "Greater", "threshold": 2}]}
  ]
})";

class AnimatorTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the runtime exists and the log is being
    // captured before the object is created and the controller is parsed.
    Runtime rt;
    LogCapture logs;
    GameObject* go = GameObject::Create("panel");
    EventProbe* probe = go->AddComponent<EventProbe>();
    Animator* animator = go->AddComponent<Animator>(AnimatorController::FromText(kController));
};

} // namespace

TEST_F(AnimatorTest, EventAtANormalisedTimeFiresOncePerLoop) {
    ASSERT_TRUE(animator->HasController());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("idle"));
    rt.StepFrames(200); // 3.33 loops of the one-second idle state, entered before the first frame
    // Half of a 60-frame loop is 30 frames, so the event comes at 30, 90 and 150; the next would
    // be frame 210.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"half@30", "half@90", "half@150"}));
    auto info = animator->GetCurrentAnimatorStateInfo();
    // The normalised time counts finished loops instead of wrapping back to 0, hence 3.33 here.
    EXPECT_NEAR(info.normalizedTime, 200.0f / 60, 1e-3);
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.length, 1);
}

TEST_F(AnimatorTest, PlayedStateStartsNextFrameAndExitTimeLeadsOn) {
    rt.StepFrames(1);
    animator->Play("open");
    auto info = animator->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("open"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0);
    rt.StepFrames(45);
    // Play was called after frame 1 and 0.75 s is 45 frames, which puts the event on frame 46.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"completed@46"}));
    // With these 15 frames the clip reaches its full second, and the transition at exit time 1 is
    // taken within the same step.
    rt.StepFrames(15);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("idle"));
    EXPECT_EQ(animator->AnimationClips().size(), 4u); // open_clip plus the inline clips
}

TEST_F(AnimatorTest, PlayOfTheCurrentStateGoesOnUnlessATimeIsGiven) {
    animator->Play("shut");
    rt.StepFrames(15);
    // After 15 frames a half-second state is half done. Playing it again must not reset that,
    // while the explicit time 0 below does restart it.
    animator->Play("shut");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-3);
    animator->Play("shut", 0, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0);
}

TEST_F(AnimatorTest, StateWithoutClipCompletesNextFrameWithItsEvents) {
    rt.StepFrames(2);
    animator->Play("click");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0);
    rt.StepFrames(1);
    auto info = animator->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("click"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 1);
    // With no length the state is over in one step, so the events at 0.2 and 0.9 share frame 3 but
    // keep the order of their times.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Act0@3", "clicked@3"}));
    rt.StepFrames(5);
    EXPECT_EQ(probe->calls.size(), 2u); // once, not every frame

    // Logged once, however often it is played.
    animator->Play("idle");
    // Going through idle makes this a fresh entry into click, since playing the current state
    // would merely continue it.
    animator->Play("click");
    rt.StepFrames(2);
    int lines = 0;
    for (const auto& l : logs.Lines())
        lines += l.text.find("state 'click'") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(AnimatorTest, UndefinedStateAndMissingClipComplete) {
    for (const char* name : {"nowhere", "ghost"}) {
        // A caller that waits for the normalised time to reach 1 must not wait forever, so even a
        // name without a state is reported as current and then complete.
        animator->Play(name);
        rt.StepFrames(1);
        auto info = animator->GetCurrentAnimatorStateInfo();
        EXPECT_TRUE(info.IsName(name));
        EXPECT_FLOAT_EQ(info.normalizedTime, 1) << name;
    }
    EXPECT_TRUE(logs.Contains("has no state 'nowhere'"));
    EXPECT_TRUE(logs.Contains("state 'ghost'"));
}

TEST(AnimatorNoController, AnswersNoStateAndNeverHangsAPlay) {
    Runtime rt;
    LogCapture logs;
    auto* a = GameObject::Create("bare")->AddComponent<Animator>();
    EXPECT_FALSE(a->GetCurrentAnimatorStateInfo().valid);
    EXPECT_TRUE(a->AnimationClips().empty());
    a->Play("click");
    a->Play("click", 0, 0);
    rt.StepFrames(1);
    auto info = a->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("click"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 1);
    // Two plays without a controller give one warning between them.
    EXPECT_EQ(logs.Count(LogType::Warning), 1);
}

TEST_F(AnimatorTest, TriggersAndConditionsDriveTransitions) {
    animator->SetInteger("level", 2);
    rt.StepFrames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("idle"));
    animator->SetInteger("level", 3);
    rt.StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("open"));
    animator->SetTrigger("close");
    rt.StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("shut"));
    EXPECT_FALSE(animator->GetBool("close")); // consumed
    rt.StepFrames(60);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("shut")); // nothing leaves it
    animator->SetTrigger("missing");
    EXPECT_TRUE(logs.Contains("parameter 'missing' does not exist"));
}

TEST_F(AnimatorTest, SpeedParameterAndUnscaledTime) {
    animator->SetFloat("rate", 2);
    animator->Play("open");
    // At rate 2, 15 frames cover 0.5 s of the one-second clip.
    rt.StepFrames(15);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-3);

    animator->Play("shut");
    // Scaled time now stands still, so the state stays at 0. After the switch to unscaled time the
    // same 15 frames count as 0.25 s of 0.5 s.
    Time::SetTimeScale(0);
    rt.StepFrames(15);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0);
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    rt.StepFrames(15);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-3);
    // The time scale is static state and is put back here. The checks above are non-fatal, so this
    // line is reached even when one of them fails.
    Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, ReceiverThatPlaysOrDestroysStopsTheRest) {
    probe->onEvent = [this](const std::string& name) {
        if (name == "clicked") animator->Play("idle");
    };
    std::vector<std::string> heard;
    animator->AddEventListener([&](const AnimationEvent& e) { heard.push_back(e.functionName); });
    animator->Play("click");
    rt.StepFrames(1);
    // The listener notes function names, not string arguments, so the event whose string is
    // "clicked" appears as OnAnimateEvent.
    EXPECT_EQ(heard, (std::vector<std::string>{"Act0", "OnAnimateEvent"}));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("idle"));

    probe->onEvent = [this](const std::string&) { Object::DestroyImmediate(go); };
    rt.StepFrames(40); // the "half" event destroys the object from inside the animator's step
    // The fixture's pointers to the object and its components no longer point to anything live, so
    // the object is looked up by name.
    EXPECT_EQ(GameObject::Find("panel"), nullptr);
}

TEST(AnimatorController, RejectsNonControllers) {
    LogCapture logs;
    EXPECT_EQ(AnimatorController::FromText("not json"), nullptr);
    EXPECT_EQ(AnimatorController::FromText("[1,2]"), nullptr);
    auto c = AnimatorController::FromText(R"({"states":[{"name":"a","length":2}]})");
    ASSERT_NE(c, nullptr);
    // The text gives no default state, and its only state takes that place.
    EXPECT_EQ(c->defaultState, "a");
    EXPECT_EQ(logs.Count(LogType::Error), 2);
}
