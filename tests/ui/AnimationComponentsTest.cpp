/*
 * Steps UI motion components through a simulated runtime and checks where objects stand, which
 * callbacks have run and what was logged. Each test has its own Engine::Runtime, in place before
 * its first game object is created, then sets a component's fields, steps frames and reads the
 * result. A second of game time is 60 frames, so many step counts are chosen to land just short of
 * or just past a length: 0.5 s is 30 frames. The AnimatorPlus tests mostly share one fixture and
 * controller; the others build their own objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "src/ui/AnimatorPlus.h"
#include "src/ui/CurvePathTween.h"
#include "src/ui/MotionComponents.h"
#include "src/ui/SpineInstance.h"

namespace {

using Tavrin::Scripts::Animation::AnimatorPlus;
using Tavrin::Scripts::Animation::UGUICurvePathTween;

// Lengths and event times are in seconds: A lasts 30 frames and B 60, with B's events due at
// frames 15 and 30. The frame counts stepped by the fixture's tests rest on these values, so
// change both together.
std::shared_ptr<Engine::AnimatorController> Controller() {
    return Engine::AnimatorController::FromJson(Engine::Json::parse(R"({
        "defaultState": "idle",
        "states": [
            {"name": "idle", "length": 1, "loop": true},
            {"name": "A", "length": 0.5},
            {"name": "B", "length": 1.0,
             "events": [{"time": 0.25, "function": "OnAnimateEvent", "string": "hit"},
                        {"time": 0.5, "function": "Act0"}]}
        ]})"));
}

// Puts an Animator and an AnimatorPlus on one object. The runtime is a member, so it already
// exists when SetUp creates that object; go and plus are plain pointers that the fixture never
// deletes.
class AnimatorPlusTest : public ::testing::Test {
protected:
    void SetUp() override {
        go = Engine::GameObject::Create("Figure");
        go->AddComponent<Engine::Animator>(Controller());
        plus = go->AddComponent<AnimatorPlus>();
    }
    Engine::Runtime rt;
    Engine::GameObject* go = nullptr;
    AnimatorPlus* plus = nullptr;
};

// A would end at frame 30. B starts at frame 10 and needs 60 frames of its own, so at frame 60
// neither action has run, and by frame 75 only B's has. A's action is dropped, not postponed.
TEST_F(AnimatorPlusTest, ALaterPlayReplacesTheEarlierActionAndTakesItsOwnLength) {
    std::vector<int> done;
    EXPECT_FLOAT_EQ(plus->GetDuration("A"), 0.5f);
    plus->Play("A", [&] { done.push_back(1); });
    rt.StepFrames(10);
    plus->Play("B", [&] { done.push_back(2); });
    rt.StepFrames(50);
    EXPECT_TRUE(done.empty());
    EXPECT_TRUE(plus->IsPlaying("B"));
    rt.StepFrames(15);
    EXPECT_EQ(done, (std::vector<int>{2}));
    EXPECT_FALSE(plus->IsPlaying("B"));
}

// Sixty frames are twice A's length, so the state has run out long before the check. With a null
// action, running out does not end the state as far as IsPlaying is concerned.
TEST_F(AnimatorPlusTest, WithoutAnActionTheStateStaysCurrent) {
    plus->Play("A", nullptr);
    rt.StepFrames(60);
    EXPECT_TRUE(plus->IsPlaying("A"));
}

// A's action starts B while A's own completion is still being handled, so clearing the stored
// action after calling it would lose B's. The two lengths add up to 90 frames, inside the 100
// stepped.
TEST_F(AnimatorPlusTest, AnActionMayPlayTheNextStateWithItsOwnAction) {
    std::vector<std::string> done;
    plus->Play("A", [&] {
        done.push_back("A");
        plus->Play("B", [&] { done.push_back("B"); });
    });
    rt.StepFrames(100);
    // Mended: the action of the state played from inside an action is kept.
    EXPECT_EQ(done, (std::vector<std::string>{"A", "B"}));
}

// A state with nothing to wait for must not hang the flow chained on it: it completes on the next
// frame, and the reason is written once however long the game runs afterwards.
TEST(AnimatorPlusInstantStateTest, AStateWithoutAClipOrLengthCompletesOnTheNextFrame) {
    struct Case {
        // The state to play, and the log line expected exactly once for it. A null line means the
        // log is not checked for that case.
        const char* state;
        const char* line;
    };
    const Case cases[] = {
        {"missing", "not found stateName:missing in Figure"},
        {"noLength", "state 'noLength' of controller 'c' has no clip length"},
        {"zeroLength", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // A fresh runtime and log capture for each case keep one case's objects and messages out
        // of the next one's count.
        Engine::Runtime rt;
        Engine::LogCapture log;
        auto* go = Engine::GameObject::Create("Figure");
        // Two ways to have no length: the clip noLength leaves the key out, while zeroLength
        // states 0. The third case, missing, names a state the controller does not have.
        go->AddComponent<Engine::Animator>(
            Engine::AnimatorController::FromJson(Engine::Json::parse(R"({
            "name": "c", "defaultState": "idle",
            "clips": [{"name": "noLength"}, {"name": "zeroLength", "length": 0}],
            "states": [{"name": "idle", "length": 1, "loop": true},
                       {"name": "noLength", "clip": "noLength"},
                       {"name": "zeroLength", "clip": "zeroLength"}]})")));
        auto* plus = go->AddComponent<AnimatorPlus>();
        rt.StepFrames(1);
        int done = 0;
        plus->Play(c.state, [&] { ++done; });
        // Completion must wait for a frame even with nothing to play, so that a caller can finish
        // its own work after Play returns before the action runs.
        EXPECT_EQ(done, 0) << "completed inside Play";
        rt.StepFrames(1);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(plus->IsPlaying(c.state));
        // Further frames must neither run the action again nor repeat the message, which is why
        // the log is counted only after them.
        rt.StepFrames(30);
        EXPECT_EQ(done, 1);
        if (c.line) {
            const auto& lines = log.Lines();
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                    [&](const auto& l) { return l.text.find(c.line) != std::string::npos; }),
                      1);
        }
    }
}

// Two frames are enough for the missing state to complete and for its action to start A, but not
// for A's 30 frames. The 40 that follow cover those.
TEST_F(AnimatorPlusTest, AnInstantStateChainsIntoTheNextPlay) {
    std::vector<std::string> done;
    plus->Play("missing", [&] {
        done.push_back("missing");
        plus->Play("A", [&] { done.push_back("A"); });
    });
    rt.StepFrames(2);
    EXPECT_EQ(done, (std::vector<std::string>{"missing"}));
    EXPECT_TRUE(plus->IsPlaying("A"));
    rt.StepFrames(40);
    EXPECT_EQ(done, (std::vector<std::string>{"missing", "A"}));
}

// B's first event carries the string "hit" and reaches the listener of that name, then the one
// registered without a name; "other" stays silent. The second event calls Act0, which ends in the
// relay's Action0. Forty frames cover both events, at 15 and 30, without reaching B's end.
TEST_F(AnimatorPlusTest, ClipEventsReachTheListenersAndTheRelay) {
    std::vector<std::string> heard;
    plus->AddEventListener("hit", [&] { heard.push_back("named hit"); });
    plus->AddEventListener("other", [&] { heard.push_back("other"); });
    plus->AddEventListener([&](const std::string& e) { heard.push_back("any " + e); });
    auto* relay = go->AddComponent<AnimEnd>();
    relay->Action0 = [&] { heard.push_back("act0"); };
    Engine::LogCapture log;
    plus->Play("B", nullptr);
    rt.StepFrames(40);
    EXPECT_EQ(heard, (std::vector<std::string>{"named hit", "any hit", "act0"}));
    EXPECT_TRUE(log.Contains("OnAnimateEvent|hit"));
}

// The callback is appended behind the state, so it shows how much time PlayIn reserved in the
// sequence. After 27 frames A's 30 are not over and the callback is still waiting; after 37 it has
// run.
TEST_F(AnimatorPlusTest, PlayInAppendsTheStateAndItsLength) {
    Engine::Sequence seq = Engine::Tween::NewSequence();
    plus->PlayIn(seq, "A");
    bool after = false;
    seq.AppendCallback([&] { after = true; });
    rt.StepFrames(2);
    EXPECT_TRUE(plus->IsPlaying("A"));
    rt.StepFrames(25);
    EXPECT_FALSE(after);
    rt.StepFrames(10);
    EXPECT_TRUE(after);
    EXPECT_EQ(
        Tavrin::Scripts::Common::AnimatorUtils::GetClipLength(go->GetComponent<Engine::Animator>(), "B"),
        1.0f);
    // A null animator is a permitted argument here and gives a null clip.
    EXPECT_EQ(Tavrin::Scripts::Common::AnimatorUtils::GetClip(nullptr, "B"), nullptr);
}

// Six cycles in 1.2 s make 12 frames each. The amplitude drops by a sixth of the full 10 per
// cycle: 10 in the first, 8.33 in the second, 1.67 in the sixth.
TEST(ShakeTest, SixFadingCyclesThenBackAndOff) {
    Engine::Runtime rt;
    Engine::GameObject* go = Engine::GameObject::Create("Shaken");
    go->transform()->SetLocalPosition({3, 0, 0});
    auto* shake = go->AddComponent<ShakeMonobehaviour>();
    shake->positionShake = {10, 0, 0};
    // Switching off and on again starts the shake with positionShake already set.
    shake->SetEnabled(false);
    shake->SetEnabled(true);
    std::vector<float> xs;
    for (int i = 0; i < 80; ++i) {
        rt.StepFrames(1);
        // Store the offset from the starting x of 3, so that the peaks compare directly with the
        // shake distance.
        xs.push_back(go->transform()->LocalPosition().x - 3);
    }
    // Largest distance from the start, to either side, over the frames from..to-1. The ranges used
    // below stay inside a single cycle, so a neighbouring cycle's larger swing cannot leak in.
    auto peak = [&](int from, int to) {
        float m = 0;
        for (int i = from; i < to; ++i)
            m = std::max(m, std::fabs(xs[static_cast<size_t>(i)]));
        return m;
    };
    EXPECT_NEAR(peak(0, 11), 10.0f, 0.05f);
    EXPECT_NEAR(peak(13, 23), 10.0f * 5 / 6, 0.05f); // the second cycle
    EXPECT_NEAR(peak(61, 71), 10.0f / 6, 0.05f);     // the sixth
    EXPECT_NEAR(xs[73], 0.0f, 1e-4);                 // back at the start after 1.2 s
    // The component switches itself off once the cycles are done; Restart switches it on again
    // with the cycle count at zero.
    EXPECT_FALSE(shake->Enabled());
    shake->Restart();
    EXPECT_TRUE(shake->Enabled());
    EXPECT_EQ(shake->curCycle, 0);
}

// A distance of 0 is replaced by 10 on enabling, so it has to be set while the component is off.
// The first target is 0.71 of that distance on each axis; the tolerance is tight enough to tell
// 7.1 from the 7.071 of an exact 45 degree point.
TEST(ShakeTest, TheCentreShakeStartsAtItsFirstOffsetWithTheDefaultDistance) {
    Engine::Runtime rt;
    Engine::GameObject* go = Engine::GameObject::Create("Shaken");
    auto* shake = go->AddComponent<ShakeCenterMonobehaviour>();
    shake->SetEnabled(false);
    shake->shakeDistance = 0;
    shake->SetEnabled(true);
    EXPECT_EQ(shake->shakeDistance, 10.0f);
    ASSERT_EQ(shake->shakeTargets.size(), 8u);
    EXPECT_NEAR(shake->shakeTargets[0].x, -7.1f, 1e-4);
    EXPECT_NEAR(shake->shakeTargets[0].y, 7.1f, 1e-4);
    rt.StepFrames(6);
    // Disabled after 6 frames, in the middle of the shake: switching off must put the object back
    // at its start.
    shake->SetEnabled(false);
    EXPECT_EQ(go->transform()->LocalPosition().x, 0.0f);
}

TEST(ShakeTest, TheRoutinePutsTheTargetBack) {
    Engine::Runtime rt;
    // A fixed seed makes the random offsets the same on each run.
    Engine::Random::InitState(3);
    Engine::GameObject* go = Engine::GameObject::Create("Board");
    go->transform()->SetLocalPosition({1, 2, 0});
    // An empty component whose only job is to run the coroutine.
    struct Host : Engine::Component {};
    auto* host = go->AddComponent<Host>();
    host->StartCoroutine(ShakeAnimator::ShakeObject(go->transform(), 0.3f, 0.5f, 1));
    rt.StepFrames(5);
    const Engine::Vector3 shaken = go->transform()->LocalPosition();
    EXPECT_LE((shaken - Engine::Vector3{1, 2, 0}).Magnitude(), 0.5f);
    // That makes 35 frames in all, well past 0.3 s, which is 18.
    rt.StepFrames(30);
    EXPECT_EQ(go->transform()->LocalPosition(), (Engine::Vector3{1, 2, 0}));
}

// Ten seconds of frames give the swing time to reach both ends. The extremes are measured from the
// starting x of 100, so they also show that the swing is centred on the start and not on the
// origin.
TEST(CompMoveTest, SwingsAboutItsStartTurningPastTheLimits) {
    Engine::Runtime rt;
    Engine::GameObject* go = Engine::GameObject::Create("Cloud");
    go->transform()->SetLocalPosition({100, 0, 0});
    go->AddComponent<Comp_Move>();
    float lo = 0, hi = 0;
    for (int i = 0; i < 600; ++i) {
        rt.StepFrames(1);
        float x = go->transform()->LocalPosition().x - 100;
        lo = std::min(lo, x), hi = std::max(hi, x);
    }
    EXPECT_NEAR(hi, 7.0f, 0.1f);
    EXPECT_NEAR(lo, -7.0f, 0.1f);
}

TEST(CurvePathTweenTest, AtASpeedTheFlightTakesDistanceOverSpeed) {
    Engine::Runtime rt;
    Engine::GameObject* go = Engine::GameObject::Create("Coin");
    auto* fly = go->AddComponent<UGUICurvePathTween>();
    fly->speedType = UGUICurvePathTween::SppeedType::Speed;
    fly->speed = 100;
    // The bend is zero at both ends and full at half time, so offDistance shows completely at the
    // middle of the flight and not at all on landing.
    fly->pathCurve = Engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    fly->offDistance = 20;
    bool landed = false;
    fly->OnComplete = [&] { landed = true; };
    fly->Play({150, 200});
    // From the origin to (150, 200) is 250 units, and 250 / 100 gives 2.5 s, or 150 frames.
    EXPECT_FLOAT_EQ(fly->duration, 2.5f);
    rt.StepFrames(75); // half way: bent off the line to the left (not mirrored)
    const Engine::Vector3 mid = go->transform()->Position();
    // The straight line's middle is (75, 100) and its direction (0.6, 0.8). The left normal is
    // (-0.8, 0.6), which times 20 gives the offset (-16, 12).
    EXPECT_NEAR(mid.x, 75 - 16, 0.5);
    EXPECT_NEAR(mid.y, 100 + 12, 0.5);
    // Frame 145 is just before the landing at 150, and the next ten steps pass it.
    rt.StepFrames(70);
    EXPECT_FALSE(landed);
    rt.StepFrames(10);
    EXPECT_TRUE(landed);
    EXPECT_NEAR(go->transform()->Position().x, 150, 1e-3);
    EXPECT_FLOAT_EQ(fly->duration, 2.5f);
}

TEST(FlowLightTest, ADurationLongerThanTheIntervalIsCorrectedWithAWarning) {
    Engine::Runtime rt;
    auto* light = Engine::GameObject::Create("Shine")->AddComponent<FlowLight>();
    light->material = std::make_shared<ShaderParams>();
    light->Duration = 2;
    light->Interval = 1;
    Engine::LogCapture log;
    rt.StepFrames(1);
    EXPECT_FLOAT_EQ(light->Interval, 2.5f);
    EXPECT_TRUE(log.Contains("ImageFlashEffect.UpdateParam:Duration need less Interval"));
    EXPECT_FLOAT_EQ(light->material->GetFloat("_LightInterval"), 2.5f);
    EXPECT_FLOAT_EQ(light->material->GetFloat("_DirFactor"), -1.0f);
    log.Clear();
    // The corrected interval is written back to the component, so the next frame finds 2 below 2.5
    // and has nothing to warn about.
    rt.StepFrames(1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0);
}

// The camera the parallax layers are placed against: 7.2 units high on a 1280 x 720 screen.
Engine::Camera* ParallaxCamera() {
    Engine::Screen::SetResolution(1280, 720);
    Engine::GameObject* camGo = Engine::GameObject::Create("Cam");
    camGo->transform()->SetLocalPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Engine::Camera>();
    // The orthographic size is half the view's height, so the screen runs from y = -3.6 to 3.6. A
    // pivot at y is (y + 3.6) / 7.2 of the way up: 0 gives 0.5 and 1.8 gives 0.75.
    cam->SetOrthographicSize(3.6f);
    return cam;
}

TEST(ParallaxTweenTest, FollowsThePivotUpTheScreen) {
    Engine::Runtime rt;
    Engine::Camera* cam = ParallaxCamera();
    Engine::GameObject* pivot = Engine::GameObject::Create("Pivot");
    Engine::GameObject* go = Engine::GameObject::Create("Layer");
    auto* para = go->AddComponent<ParallaxTweenAnimator>();
    para->SetCamera(cam);
    para->pivot = pivot->transform();
    para->lastPosition = {99, 99, 99};
    para->position = true;
    para->endPosition = {0, 10, 0};
    para->rotation = true;
    // From 350 to 10 the short way is 20 degrees through 0, so half way is 0. Plain interpolation
    // of the numbers would give 180.
    para->startRotation = 350;
    para->endRotation = 10;
    rt.StepFrames(1); // the pivot at the screen's middle: half way
    EXPECT_NEAR(go->transform()->LocalPosition().y, 5.0f, 1e-3);
    EXPECT_NEAR(go->transform()->LocalEulerAngles().z, 0.0f, 1e-2); // the short way round
    pivot->transform()->SetPosition({0, 3.6f, 0});                  // the top: clamped at the end
    rt.StepFrames(1);
    EXPECT_NEAR(go->transform()->LocalPosition().y, 10.0f, 1e-3);
}

// The parallax places its object's default clip at how far the pivot has come up the screen, and
// that clip's curves move the layer (the animation itself stays off).
TEST(ParallaxAnimatorTest, TheDefaultClipMovesTheLayerWithThePivot) {
    Engine::Runtime rt;
    Engine::Camera* cam = ParallaxCamera();
    Engine::GameObject* pivot = Engine::GameObject::Create("Pivot");
    Engine::GameObject* go = Engine::GameObject::Create("Layer");
    Engine::GameObject* cloud = Engine::GameObject::Create("Cloud");
    // The clip's curve finds its target by the path "Cloud" below the object that holds the
    // animation, so the cloud must be a child of that name.
    cloud->transform()->SetParent(go->transform(), false);
    auto* anim = go->AddComponent<Engine::Animation>();
    anim->AddClip(std::make_shared<Engine::AnimationClip>(Engine::AnimationClip::FromJson(
        Engine::Json::parse(R"({"name": "drift", "length": 2, "curves": [
            {"path": "Cloud", "property": "localPosition.x", "interpolation": "linear",
             "keys": [{"time": 0, "value": -4}, {"time": 2, "value": 4}]}]})"))));
    auto* para = go->AddComponent<ParallaxAnimator>();
    para->SetCamera(cam);
    para->pivot = pivot->transform();
    rt.StepFrames(1); // the pivot at the screen's middle: half way through the clip
    EXPECT_EQ(para->clipName, "drift");
    EXPECT_FALSE(anim->Enabled());
    EXPECT_NEAR(cloud->transform()->LocalPosition().x, 0.0f, 1e-3);
    pivot->transform()->SetPosition({0, 1.8f, 0}); // three quarters up
    rt.StepFrames(1);
    // _time is a fraction of the clip, not seconds: 0.75 of 2 s is 1.5 s, where the line from -4
    // to 4 has reached 2.
    EXPECT_NEAR(para->_time, 0.75f, 1e-3);
    EXPECT_NEAR(cloud->transform()->LocalPosition().x, 2.0f, 1e-3);
    pivot->transform()->SetPosition({0, 7.2f, 0}); // beyond the top: the clip holds its end
    rt.StepFrames(1);
    EXPECT_NEAR(cloud->transform()->LocalPosition().x, 4.0f, 1e-3);
}

TEST(SpineInstanceTest, SkinsAreSetOnABoundSkeletonOnly) {
    Engine::Runtime rt;
    Engine::GameObject* go = Engine::GameObject::Create("Cell");
    auto* spine = go->AddComponent<Framework::Common::SpineInstance>();
    // No skeleton component exists yet, so this Init has nothing to bind and SetSkin must fail
    // with a message naming the object.
    spine->Init();
    {
        Engine::LogCapture log;
        EXPECT_FALSE(spine->SetSkin("15"));
        EXPECT_TRUE(log.Contains("failed to set skin ,because the spineObje is null::Cell"));
    }
    auto data = Engine::SkeletonData::FromJson(Engine::Json::parse(
        R"({"name": "cell", "defaultSkin": "1", "skins": [{"name": "1", "sprite": "a"}, {"name": "15", "sprite": "b"}]})"));
    auto* anim = go->AddComponent<Engine::SkeletonAnimation>(data);
    anim->Initialize(true);
    // Init has to be called again once the skeleton is there, since that is when the component
    // binds to it.
    spine->Init();
    EXPECT_TRUE(spine->SetSkin("15"));
    EXPECT_EQ(anim->GetSkeleton()->SkinName(), "15");
    Engine::LogCapture log;
    // The result tells whether a skeleton was bound, not whether the skin was found, so callers
    // cannot use it to detect a wrong name.
    EXPECT_TRUE(spine->SetSkin("99")); // the runtime refuses: logged, still true
    EXPECT_TRUE(log.Contains("Skin not found"));
}

} // namespace

namespace {

// A third of a second is 20 frames. Ten frames into the second glide the marker is still on its
// way; after 22 it has arrived, with nothing of the first glide pulling it towards 30.
TEST(PositionSetterTest, WritesGlideThereInAThirdOfASecondTheLatestWinning) {
    Engine::Runtime rt;
    Engine::GameObject* go = Engine::GameObject::Create("Marker");
    auto* setter = go->AddComponent<PositionSetter>();
    setter->SetLocalPosition({30, 0, 0});
    rt.StepFrames(6);
    setter->SetLocalPosition({-30, 0, 0}); // the earlier glide stops
    rt.StepFrames(10);
    EXPECT_GT(go->transform()->LocalPosition().x, -30.0f);
    rt.StepFrames(12);
    EXPECT_FLOAT_EQ(go->transform()->LocalPosition().x, -30.0f);
}

TEST(LinearAnimatorTest, SwingsAboutWhereItWasWhenFirstActive) {
    Engine::Runtime rt;
    Engine::GameObject* go = Engine::GameObject::Create("Bob");
    go->transform()->SetLocalPosition({0, 4, 0});
    auto* bob = go->AddComponent<LinearAnimatior>();
    bob->localTime = true;
    bob->realTime = false;
    bob->posY = true;
    bob->posYampl = 2;
    // The frequency is in radians per second: 2 pi / pi gives a period of 2 s, so the 120 frames
    // below hold one full swing of 2 either side of the starting y of 4.
    bob->posYfreq = 3.14159265f; // one swing every two seconds
    // Both start outside the swing's range, so the first sample replaces them.
    float lo = 100, hi = -100;
    for (int i = 0; i < 120; ++i) {
        rt.StepFrames(1);
        lo = std::min(lo, go->transform()->LocalPosition().y);
        hi = std::max(hi, go->transform()->LocalPosition().y);
    }
    EXPECT_NEAR(hi, 6.0f, 0.01f);
    EXPECT_NEAR(lo, 2.0f, 0.01f);
}

} // namespace
