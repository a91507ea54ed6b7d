/*
 * Checks single tweens: timing, loops, easing, callbacks, killing, target lifetime and manual
 * control. Most tests start a tween that writes to a local or a Transform, step the Runtime and
 * compare the value. Frames last 1/60 s, so a tween made before the first frame with a duration of
 * 1 s ends in frame 60. Tweens end themselves on completion unless SetAutoKill(false) is set,
 * after which handles report inactive and further calls do nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace {

// Each test gets its own Runtime, so frame numbers in the expectations count from the start of
// that test.
class TweenTest : public ::testing::Test {
protected:
    Runtime rt;
    Transform* MakeTransform(const char* name = "t") { return GameObject::Create(name)->transform(); }
    void Frames(int n) { rt.StepFrames(n); }
};

// Creates a tween from inside a component's Update, as game code does.
struct StartsTweenInUpdate : Component {
    float value = 0;
    // Holds -1 until the first Update, and so also guards against starting a second tween.
    int startFrame = -1;
    void Update() override {
        if (startFrame >= 0) return;
        startFrame = Time::FrameCount();
        Tween::Float(0, 1, 1.0f, [this](float v) { value = v; }).SetEase(Ease::Linear);
    }
};

} // namespace

TEST_F(TweenTest, OneSecondTweenEndsOnTheSixtiethFrame) {
    Transform* t = MakeTransform();
    int completedAt = -1;
    DOMove(t, {6, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completedAt = Time::FrameCount(); });
    Frames(30);
    EXPECT_NEAR(t->Position().x, 3, 1e-4);
    // Frame 59 is checked on its own to catch a completion that comes one frame early.
    Frames(29);
    EXPECT_EQ(completedAt, -1);
    Frames(1);
    EXPECT_EQ(completedAt, 60);
    EXPECT_FLOAT_EQ(t->Position().x, 6);
}

TEST_F(TweenTest, TweenMadeDuringAFrameFirstMovesInTheNext) {
    auto* c = GameObject::Create("c")->AddComponent<StartsTweenInUpdate>();
    Frames(1);
    // The tween is made during frame 1 and gains no time from it, so its halfway point is frame 31
    // and its end frame 61.
    EXPECT_EQ(c->startFrame, 1);
    EXPECT_FLOAT_EQ(c->value, 0);
    Frames(30);
    EXPECT_NEAR(c->value, 0.5f, 1e-4);
    Frames(30);
    EXPECT_FLOAT_EQ(c->value, 1);
}

TEST_F(TweenTest, DelayStartAndCallbacksInOrder) {
    std::vector<std::string> log;
    float v = -1;
    Tween::Float(0, 10, 0.5f, [&](float x) { v = x; })
        .SetDelay(0.5f)
        .OnStart([&] { log.push_back("start@" + std::to_string(Time::FrameCount())); })
        .OnComplete([&] { log.push_back("complete@" + std::to_string(Time::FrameCount())); })
        .OnKill([&] { log.push_back("kill"); });
    // The 0.5 s delay covers 30 frames, so nothing may be logged after 29. OnStart waits for the
    // delay to pass, and OnKill follows the completion because the tween then ends itself.
    Frames(29);
    EXPECT_TRUE(log.empty());
    Frames(31);
    EXPECT_EQ(log, (std::vector<std::string>{"start@30", "complete@60", "kill"}));
    EXPECT_FLOAT_EQ(v, 10);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
    struct Case {
        LoopType type;
        float afterOneAndAHalf, atEnd;
    };
    // Halfway through the second pass, Restart is at 5 on the way up and Yoyo at 5 on the way
    // down, while Incremental adds the 10 of the first pass to reach 15. Three passes end at 10,
    // 10 and 30.
    for (Case c :
         {Case{LoopType::Restart, 5, 10}, Case{LoopType::Yoyo, 5, 10}, Case{LoopType::Incremental, 15, 30}}) {
        float v = 0;
        int steps = 0;
        Tween::Float(0, 10, 1.0f, [&](float x) { v = x; })
            .SetEase(Ease::Linear)
            .SetLoops(3, c.type)
            .OnStepComplete([&] { ++steps; });
        Frames(90);
        EXPECT_NEAR(v, c.afterOneAndAHalf, 1e-3) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 1);
        // This finishes all 3 s, so the tween has ended before v and steps, which it holds by
        // reference, go out of scope.
        Frames(90);
        EXPECT_NEAR(v, c.atEnd, 1e-4) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 3);
    }
}

TEST_F(TweenTest, YoyoPlaysTheEaseBackwards) {
    float v = 0;
    Tween::Float(0, 1, 1.0f, [&](float x) { v = x; }).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
    Frames(75); // a quarter into the way back: the value is the ease at 0.75
    // OutQuad at 0.75 is 1 - 0.25 * 0.25 = 0.9375. Easing the return as a forward pass of its own
    // would give 1 - 0.4375 = 0.5625 instead.
    EXPECT_NEAR(v, EaseFunctions::Evaluate(Ease::OutQuad, 0.75f), 1e-3);
}

TEST_F(TweenTest, EndlessLoopsKeepRunningAndCountSteps) {
    float v = 0;
    int steps = 0;
    Tween tw =
        Tween::Float(0, 1, 0.25f, [&](float x) { v = x; }).SetLoops(-1).OnStepComplete([&] { ++steps; });
    Frames(600);
    EXPECT_TRUE(tw.IsActive());
    // A pass of 0.25 s takes 15 frames, and 600 / 15 = 40.
    EXPECT_EQ(steps, 40);
    tw.Kill();
    EXPECT_FALSE(tw);
}

TEST_F(TweenTest, IndependentTweensRunWhileTimeScaleIsZero) {
    float scaled = 0, unscaled = 0;
    Tween::Float(0, 1, 1.0f, [&](float x) { scaled = x; });
    // SetUpdate(true) puts the tween on unscaled time, so it finishes while the other stands
    // still.
    Tween::Float(0, 1, 1.0f, [&](float x) { unscaled = x; }).SetUpdate(true);
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 1);
    // The scale is set through a static call and not through rt, so it is put back before the test
    // ends.
    Time::SetTimeScale(1);
}

TEST_F(TweenTest, KillWithoutCompletingNeverRunsTheCompletion) {
    int completes = 0, kills = 0;
    // A null setter is allowed: the tween then only keeps time and runs its callbacks.
    Tween tw = Tween::Float(0, 1, 1.0f, nullptr).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Frames(10);
    tw.Kill();
    Frames(120);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tw.IsActive());
    tw.Kill(true); // an ended tween ignores everything
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, KillWithCompletionRunsItOnceAndLandsOnTheEnd) {
    Transform* t = MakeTransform();
    int completes = 0;
    Tween tw = DOLocalMoveY(t, 150, 1.8f).OnComplete([&] { ++completes; });
    Frames(5);
    // Only 5 of 108 frames have run; completing has to jump to 150 before the tween ends. The
    // second call finds it ended and does nothing.
    tw.Kill(true);
    tw.Kill(true);
    Frames(200);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(t->LocalPosition().y, 150);

    // A tween that already completed (kept alive) does not complete again when killed.
    int again = 0;
    Tween kept = Tween::Float(0, 1, 0.1f, nullptr).SetAutoKill(false).OnComplete([&] { ++again; });
    Frames(10);
    // After 10 frames the 0.1 s tween is complete, but without auto-kill its handle is still
    // usable.
    EXPECT_TRUE(kept.IsComplete());
    kept.Kill(true);
    EXPECT_EQ(again, 1);
}

TEST_F(TweenTest, KillBeforeTheFirstFrameStillCompletesWhenAsked) {
    Transform* t = MakeTransform();
    t->SetLocalScale({0, 0, 0});
    int completes = 0;
    DOScale(t, 1.0f, 0.5f).OnComplete([&] { ++completes; });
    // No frame has run, so the tween has not yet moved, and completing must still write the end
    // value. The result is the number of tweens killed.
    EXPECT_EQ(DOKill(t, true), 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(t->LocalScale().x, 1);
}

TEST_F(TweenTest, TweenOnADestroyedObjectStopsWithoutTouchingIt) {
    GameObject* go = GameObject::Create("doomed");
    Transform* t = go->transform();
    int completes = 0, kills = 0;
    Tween tw = DOMove(t, {10, 0, 0}, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Frames(10);
    // Destroy takes effect at the end of the next frame, so the tween still has a valid target
    // until then. Afterwards it is dropped silently: neither OnComplete nor OnKill runs.
    Object::Destroy(go);
    Frames(1); // destroyed at the end of this frame
    Frames(100);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 0);

    // Destroyed right away, between frames.
    GameObject* go2 = GameObject::Create("doomed2");
    Tween tw2 = DOScale(go2->transform(), 2.0f, 1.0f);
    Object::DestroyImmediate(go2);
    Frames(2);
    EXPECT_FALSE(tw2.IsActive());
}

TEST_F(TweenTest, DestroyedTargetEndsItsWholeSequence) {
    GameObject* go = GameObject::Create("button");
    int clicked = 0;
    Sequence s = Tween::NewSequence();
    // The callback would be due in frame 6. Losing the target of one nested tween ends the
    // sequence as a whole, so the callback must not run on behalf of a button that is gone.
    s.Append(DOScale(go->transform(), 0.9f, 0.1f)).AppendCallback([&] { ++clicked; });
    Frames(2);
    Object::DestroyImmediate(go);
    Frames(20);
    EXPECT_EQ(clicked, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, TargetKillAndQueries) {
    Transform* a = MakeTransform("a");
    Transform* b = MakeTransform("b");
    DOMove(a, {1, 1, 1}, 1);
    DOScale(a, 2.0f, 1);
    DOScale(b, 2.0f, 1);
    EXPECT_TRUE(Tween::IsTweening(a));
    EXPECT_EQ(DOKill(a), 2);
    EXPECT_FALSE(Tween::IsTweening(a));
    EXPECT_TRUE(Tween::IsTweening(b));
    // The two tweens on a are already gone, so only the one on b is left to count.
    EXPECT_EQ(Tween::KillAll(), 1);
    EXPECT_EQ(DOKill(nullptr), 0);
    // A null target yields an inactive handle, not a failure, so callers can chain on it.
    EXPECT_FALSE(DOMove(nullptr, {}, 1).IsActive());
}

TEST_F(TweenTest, RotateTakesTheShortWayRound) {
    Transform* t = MakeTransform();
    t->SetLocalEulerAngles({0, 0, 350});
    DOLocalRotate(t, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    float z = t->LocalEulerAngles().z;
    // From 350 to 10 the short way is 20 degrees through 360. Halfway the angle may read as just
    // above 0 or just below 360, so both are accepted; the long way would show 180.
    EXPECT_TRUE(std::abs(z) < 0.05f || std::abs(z - 360) < 0.05f) << z;
    Frames(30);
    EXPECT_NEAR(t->LocalEulerAngles().z, 10, 1e-3);
}

TEST_F(TweenTest, IntTweenRoundsAndEndsExactly) {
    std::vector<int> seen;
    Tween::Int(3, 17, 0.5f, [&](int v) { seen.push_back(v); }).SetEase(Ease::OutSine);
    Frames(40);
    // Stops the test here if nothing was recorded, since back() on an empty vector is undefined.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 17);
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_LE(seen[i - 1], seen[i]);
}

TEST_F(TweenTest, FromAppliesTheStartAtOnce) {
    Transform* t = MakeTransform();
    t->SetLocalScale({1, 1, 1});
    // From() with no argument swaps the ends: the given 0 becomes the start, written at once, and
    // the current scale of 1 becomes the target.
    DOScale(t, 0.0f, 0.5f).From();
    EXPECT_FLOAT_EQ(t->LocalScale().x, 0);
    Frames(30);
    EXPECT_FLOAT_EQ(t->LocalScale().x, 1);

    float v = 0;
    // From(2) replaces only the start and keeps 4 as the end, so halfway is 3.
    Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 4.0f, 1.0f).From(2.0f).SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(v, 2);
    Frames(30);
    EXPECT_NEAR(v, 3, 1e-4);
}

TEST_F(TweenTest, RelativeMoveAddsToTheStart) {
    Transform* t = MakeTransform();
    t->SetLocalPosition({0, 40, 0});
    // The 70 is taken as an offset, giving 40 + 70 = 110; as an absolute target it would end at
    // 70.
    DOLocalMoveY(t, 70, 0.8f).SetRelative();
    Frames(60);
    EXPECT_FLOAT_EQ(t->LocalPosition().y, 110);
}

TEST_F(TweenTest, CurveEaseStretchesOverTheDuration) {
    float v = 0;
    // A curve authored over [0, 2] seconds that reaches 1 at its end.
    Tween::Float(0, 10, 1.0f, [&](float x) { v = x; }).SetEase(AnimationCurve::Linear(0, 0, 2, 1));
    // Halfway through the 1 s tween the curve is read at the middle of its own range, time 1,
    // where it is 0.5.
    Frames(30);
    EXPECT_NEAR(v, 5, 1e-3);
}

TEST_F(TweenTest, PauseRestartRewindAndGoto) {
    float v = 0;
    // Auto-kill is off because Restart, Goto and Rewind are used after the tween has completed.
    Tween tw = Tween::Float(0, 1, 1.0f, [&](float x) { v = x; }).SetEase(Ease::Linear).SetAutoKill(false);
    Frames(30);
    tw.Pause();
    Frames(30);
    EXPECT_NEAR(v, 0.5f, 1e-3);
    EXPECT_FALSE(tw.IsPlaying());
    tw.Play();
    Frames(30);
    EXPECT_TRUE(tw.IsComplete());
    // Restart writes the start value straight away and plays on, whereas Goto below jumps and
    // leaves the tween paused.
    tw.Restart();
    EXPECT_FLOAT_EQ(v, 0);
    Frames(15);
    EXPECT_NEAR(v, 0.25f, 1e-3);
    tw.Goto(0.75f);
    EXPECT_NEAR(v, 0.75f, 1e-4);
    EXPECT_FALSE(tw.IsPlaying());
    tw.Rewind();
    EXPECT_FLOAT_EQ(v, 0);
}

TEST_F(TweenTest, DelayedCallRunsOnTime) {
    int at = -1;
    Tween::DelayedCall(0.25f, [&] { at = Time::FrameCount(); });
    // Five frames more than the 15 that 0.25 s takes would expose a late or repeated call, as at
    // holds the last frame.
    Frames(20);
    EXPECT_EQ(at, 15);
}

TEST_F(TweenTest, WaitForCompletionInARoutine) {
    struct Host : Component {
        int doneAt = -1;
        void Start() override {
            // The lambda object is a temporary that dies with this statement, while the coroutine
            // lives on. Passing self as a parameter copies the pointer into the coroutine's own
            // frame; a capture would dangle after the first suspension.
            StartCoroutine([](Host* self) -> Routine {
                Tween tw = Tween::Float(0, 1, 0.5f, nullptr);
                co_await tw.WaitForCompletion();
                self->doneAt = Time::FrameCount();
            }(this));
        }
    };
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    Frames(40);
    // Started in frame 1, the tween ends in frame 31; the routine sees it in that frame's pass.
    EXPECT_EQ(h->doneAt, 31);
}
