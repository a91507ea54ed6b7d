/*
 * Checks how a Sequence places tweens, intervals and callbacks on its timeline, and how looping,
 * killing and nesting act on them. Tests build the timeline first, then step the Runtime at 60
 * frames a second and compare values, counters or a log of callbacks with the frame they ran in. A
 * time of 0.5 s is thus expected in frame 30. Lambdas write to locals or fixture members by
 * reference, so those must outlive the sequence's run.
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

// Each test gets a new fixture, so the log starts empty and the frame count at 0.
class SequenceTest : public ::testing::Test {
protected:
    Runtime rt;
    std::vector<std::string> log;
    // Builds a callback that logs its label with the frame it runs in, such as "a@30". The label
    // is captured by value because the parameter is gone by then.
    std::function<void()> Mark(std::string what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(Time::FrameCount())); };
    }
};

} // namespace

TEST_F(SequenceTest, CallbacksFireAtTheirTimesOnTheVirtualClock) {
    Transform* t = GameObject::Create("t")->transform();
    Sequence s = Tween::NewSequence();
    s.AppendInterval(0.5f)                                            // 0 .. 0.5
        .AppendCallback(Mark("a"))                                    // 0.5
        .Append(DOLocalMoveX(t, 10, 0.25f).OnComplete(Mark("moved"))) // 0.5 .. 0.75
        .AppendCallback(Mark("b"))                                    // 0.75
        .InsertCallback(0.1f, Mark("c"))                              // 0.1
        .PrependCallback(Mark("first"))                               // 0
        .OnComplete(Mark("done"));
    rt.StepFrames(60);
    // At time 0 the earliest update is frame 1, and 0.1 s is frame 6. Three callbacks share frame
    // 45, and their order matters: the tween's own completion, the callback placed after it, then
    // the completion of the sequence.
    EXPECT_EQ(log, (std::vector<std::string>{"first@1", "c@6", "a@30", "moved@45", "b@45", "done@45"}));
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 10);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, JoinInsertAndPrependPlaceItems) {
    float a = 0, b = 0, c = 0;
    Sequence s = Tween::NewSequence();
    // Join gives b the start of a, and the prepended interval pushes all three back by 0.5 s: a
    // runs 0.5 to 1.5, b 0.5 to 1.0 and c 2.0 to 2.5.
    s.Append(Tween::Float(0, 1, 1, [&](float v) { a = v; }).SetEase(Ease::Linear))
        .Join(Tween::Float(0, 1, 0.5f, [&](float v) { b = v; }).SetEase(Ease::Linear))
        .Insert(1.5f, Tween::Float(0, 1, 0.5f, [&](float v) { c = v; }).SetEase(Ease::Linear))
        .PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    rt.StepFrames(45); // 0.75 s: a and b are a quarter and a half in
    EXPECT_NEAR(a, 0.25f, 1e-3);
    EXPECT_NEAR(b, 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(c, 0);
    // At 135 frames, or 2.25 s, c is halfway through its half second.
    rt.StepFrames(90);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_NEAR(c, 0.5f, 1e-3);
}

TEST_F(SequenceTest, NestedTweensStartFromWhereTheEarlierOneEnded) {
    Transform* t = GameObject::Create("t")->transform();
    Sequence s = Tween::NewSequence();
    // Both tweens are made up front, but the second must read its start value when its turn comes,
    // so that it sets out from 0.9.
    s.Append(DOScale(t, 0.9f, 0.1f).SetEase(Ease::Linear))
        .Append(DOScale(t, 1.2f, 0.1f).SetEase(Ease::Linear));
    rt.StepFrames(9); // 0.15 s: halfway from 0.9 to 1.2
    EXPECT_NEAR(t->LocalScale().x, 1.05f, 1e-3);
    rt.StepFrames(6);
    EXPECT_FLOAT_EQ(t->LocalScale().x, 1.2f);
}

TEST_F(SequenceTest, ItemsMayBeAppendedWhileItPlays) {
    Transform* t = GameObject::Create("button")->transform();
    Sequence press = Tween::NewSequence();
    press.Append(DOScale(t, Vector3{0.9f, 0.9f, 1}, 0.1f));
    rt.StepFrames(3);
    int released = 0;
    // Only 0.05 s of the first 0.1 s have run, so the sequence is still active and grows to 0.2 s
    // while playing.
    press.Append(DOScale(t, Vector3{1, 1, 1}, 0.1f)).AppendCallback([&] { ++released; });
    rt.StepFrames(20);
    EXPECT_EQ(released, 1);
    EXPECT_FLOAT_EQ(t->LocalScale().x, 1);
}

TEST_F(SequenceTest, AStartedTweenCannotJoinASequence) {
    float v = 0;
    Tween running = Tween::Float(0, 1, 1, [&](float x) { v = x; });
    // Two updates are enough to count as started. Append then refuses the tween: it stays
    // independent and the sequence keeps its zero length.
    rt.StepFrames(2);
    Sequence s = Tween::NewSequence();
    s.Append(running);
    EXPECT_FALSE(running.IsNested());
    EXPECT_FLOAT_EQ(s.Duration(), 0);
}

TEST_F(SequenceTest, RestartLoopsReplayCallbacksAndRewindValues) {
    Transform* t = GameObject::Create("t")->transform();
    // Starting from 0 makes the rewind visible: halfway through the second loop the scale is 0.5
    // again, not still 1.
    t->SetLocalScale({0, 0, 0});
    int ticks = 0, steps = 0;
    Sequence s = Tween::NewSequence();
    s.Append(DOScale(t, 1.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++ticks; })
        .SetLoops(3)
        .OnStepComplete([&] { ++steps; });
    rt.StepFrames(45); // a half into the second loop
    EXPECT_EQ(ticks, 1);
    EXPECT_NEAR(t->LocalScale().x, 0.5f, 1e-3);
    // 105 frames are 1.75 s, past the end of three 0.5 s loops, so the counters also show that no
    // fourth loop runs.
    rt.StepFrames(60);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_FLOAT_EQ(t->LocalScale().x, 1);
}

TEST_F(SequenceTest, YoyoSequenceWalksBack) {
    float v = 0;
    Sequence s = Tween::NewSequence();
    s.Append(Tween::Float(0, 1, 1, [&](float x) { v = x; }).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // 1.5 s is halfway through the return pass; at 2 s the value is back at 0.
    rt.StepFrames(90);
    EXPECT_NEAR(v, 0.5f, 1e-3);
    rt.StepFrames(30);
    EXPECT_FLOAT_EQ(v, 0);
}

TEST_F(SequenceTest, OneLongFramePassesEveryItemInOrder) {
    Sequence s = Tween::NewSequence();
    s.AppendCallback(Mark("a"))
        .AppendInterval(0.1f)
        .AppendCallback(Mark("b"))
        .AppendInterval(0.1f)
        .AppendCallback(Mark("c"));
    // A single 0.3 s step jumps over the times 0, 0.1 and 0.2, yet no callback may be dropped or
    // run out of order.
    rt.StepFrames(1, 0.3);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@1", "c@1"}));
}

TEST_F(SequenceTest, KillIsAllOrNothing) {
    int cb = 0, done = 0;
    Sequence s = Tween::NewSequence();
    s.AppendInterval(0.2f).AppendCallback([&] { ++cb; }).OnComplete([&] { ++done; });
    rt.StepFrames(2);
    s.Kill(true);
    EXPECT_EQ(cb, 0); // nested callbacks are not run by completing
    EXPECT_EQ(done, 1);

    Sequence s2 = Tween::NewSequence();
    s2.AppendInterval(0.2f).AppendCallback([&] { ++cb; }).OnComplete([&] { ++done; });
    // Complete(true), unlike Kill(true), also runs the callbacks still ahead on the timeline. The
    // counters are shared with the first sequence, so done reaches 2 with one completion from
    // each.
    s2.Complete(true);
    EXPECT_EQ(cb, 1);
    EXPECT_EQ(done, 2);
}

TEST_F(SequenceTest, NestedSequencesAndKillFromInsideACallback) {
    float v = 0;
    Sequence inner = Tween::NewSequence();
    inner.Append(Tween::Float(0, 1, 0.5f, [&](float x) { v = x; }));
    Sequence outer = Tween::NewSequence();
    int after = 0;
    // The inner sequence fills 0.25 to 0.75 s. Both callbacks then fall due at the same moment,
    // and the kill made by the first must keep the second from running, even within the same
    // update.
    outer.AppendInterval(0.25f).Append(inner).AppendCallback([&] { outer.Kill(); }).AppendCallback([&] {
        ++after;
    });
    rt.StepFrames(60);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, EmptySequenceCompletesAtOnce) {
    int done = 0;
    // The handle is dropped at once, yet the sequence lives on and completes; the second frame
    // shows that it does so only once.
    Tween::NewSequence().OnComplete([&] { ++done; });
    rt.StepFrames(2);
    EXPECT_EQ(done, 1);
}
