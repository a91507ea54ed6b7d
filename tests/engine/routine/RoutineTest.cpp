/*
 * Drives coroutines on a real Runtime, frame by frame, and checks when they resume, in what order,
 * and what ends them. A test builds a Runtime, makes a host component, starts routines on it and
 * calls StepFrames; the routines write frame numbers, flags or tick counts into locals of the
 * test, which it then compares. Those locals are held by reference, so they must stay alive as
 * long as a routine can still run. Starting a routine already runs it up to its first suspension,
 * so counts begin before frame 1.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/routine/Awaitables.h"
#include "engine/routine/Coroutine.h"
#include "engine/routine/RoutineScheduler.h"

using namespace Engine;

namespace {

struct Host : Component {};

Host* MakeHost(const char* name = "host") { return GameObject::Create(name)->AddComponent<Host>(); }

// The tag is taken by value so that the coroutine frame owns a copy: a reference to the caller's
// temporary string would dangle once the routine resumes in a later frame.
Routine Marks(std::vector<std::string>& out, std::string tag) {
    out.push_back(tag + ":first");
    co_await NextFrame{};
    out.push_back(tag + ":second@" + std::to_string(Time::FrameCount()));
}

TEST(Routine, FirstStretchRunsInsideStart) {
    std::vector<std::string> out;
    Runtime rt; // after the journals its components write to
    Coroutine c = MakeHost()->StartCoroutine(Marks(out, "a"));
    ASSERT_EQ(out, std::vector<std::string>{"a:first"});
    EXPECT_TRUE(c.IsRunning());
    rt.StepFrames(1);
    EXPECT_EQ(out.back(), "a:second@1");
    EXPECT_FALSE(c.IsRunning());
}

// The tags start as b, a, c so that the expected order can come only from the order of the starts,
// not from sorting by name.
TEST(Routine, StepsInStartOrder) {
    std::vector<std::string> out;
    Runtime rt; // after the journals its components write to
    Host* h = MakeHost();
    h->StartCoroutine(Marks(out, "b"));
    h->StartCoroutine(Marks(out, "a"));
    h->StartCoroutine(Marks(out, "c"));
    rt.StepFrames(1);
    std::vector<std::string> expected = {"b:first", "a:first", "c:first", "b:second@1", "a:second@1", "c:second@1"};
    EXPECT_EQ(out, expected);
}

Routine WaitScaled(double s, bool& done) {
    co_await WaitForSeconds(s);
    done = true;
}
Routine WaitReal(double s, bool& done) {
    co_await WaitForSecondsRealtime(s);
    done = true;
}

TEST(Routine, TimeScaleZeroStopsScaledWaitsOnly) {
    Runtime rt;
    bool scaled = false, real = false;
    Host* h = MakeHost();
    h->StartCoroutine(WaitScaled(0.5, scaled));
    h->StartCoroutine(WaitReal(0.5, real));
    Time::SetTimeScale(0);
    rt.StepFrames(120);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1);
    // 120 frames at scale 0 must have added nothing to the scaled wait. From here 0.5 s has to
    // take more than 29 and at most 31 frames, a margin of one frame on each side of 30.
    rt.StepFrames(29);
    EXPECT_FALSE(scaled);
    rt.StepFrames(2);
    EXPECT_TRUE(scaled);
}

// With frames = 3 the routine suspends at the start and in frames 1 and 2, then leaves the loop in
// frame 3, so endedAt becomes 3.
Routine Child(int frames, int& endedAt) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    endedAt = Time::FrameCount();
}
Routine AwaitHandle(Coroutine other, int& resumedAt) {
    co_await other;
    resumedAt = Time::FrameCount();
}

TEST(Routine, AwaitingAStartedRoutineResumesTheFrameItEnds) {
    // Both orders: the awaiter stepping before and after the awaited routine.
    for (bool awaiterFirst : {true, false}) {
        Runtime rt;
        int endedAt = -1, resumedAt = -1;
        Host* h = MakeHost();
        if (awaiterFirst) {
            // Start the awaiter on a routine that is started right after it.
            Coroutine slot;
            struct Box {
                Coroutine c;
            };
            // The awaiter is started before the handle it needs exists. Both sides share the box,
            // and the coroutine frame keeps its own shared_ptr to it.
            auto box = std::make_shared<Box>();
            auto waiter = [](std::shared_ptr<Box> b, int& at) -> Routine {
                // This one-frame delay lets the test fill box->c before it is read in frame 1.
                co_await NextFrame{};
                co_await b->c;
                at = Time::FrameCount();
            };
            h->StartCoroutine(waiter(box, resumedAt));
            box->c = h->StartCoroutine(Child(3, endedAt));
        } else {
            Coroutine child = h->StartCoroutine(Child(3, endedAt));
            h->StartCoroutine(AwaitHandle(child, resumedAt));
        }
        rt.StepFrames(5);
        EXPECT_EQ(endedAt, 3);
        // In the awaiter-first order the awaiter's turn in frame 3 comes before the child ends,
        // yet it must still resume in frame 3 and not in frame 4.
        EXPECT_EQ(resumedAt, 3) << (awaiterFirst ? "awaiter first" : "awaiter second");
    }
}

Routine Nested(std::vector<std::string>& out) {
    out.push_back("outer:before");
    // Awaiting a Routine that was never started runs it as part of this one: "inner:first" is
    // written before StartCoroutine returns to the test.
    co_await Marks(out, "inner");
    out.push_back("outer:after@" + std::to_string(Time::FrameCount()));
}

TEST(Routine, NestedRoutineRunsInlineAndOuterGoesOnWhenItEnds) {
    std::vector<std::string> out;
    Runtime rt; // after the journals its components write to
    MakeHost()->StartCoroutine(Nested(out));
    ASSERT_EQ(out, (std::vector<std::string>{"outer:before", "inner:first"}));
    rt.StepFrames(1);
    EXPECT_EQ(out, (std::vector<std::string>{"outer:before", "inner:first", "inner:second@1", "outer:after@1"}));
}

// Counts once inside StartCoroutine and once per stepped frame, so after n frames ticks is n + 1.
Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

TEST(Routine, HostDestroyedOrDeactivatedEndsItsRoutines) {
    Runtime rt;
    int destroyedTicks = 0, deactivatedTicks = 0, otherTicks = 0;
    Host* doomed = MakeHost("doomed");
    Host* sleeper = MakeHost("sleeper");
    Host* other = MakeHost("other");
    Coroutine c1 = doomed->StartCoroutine(Forever(destroyedTicks));
    Coroutine c2 = sleeper->StartCoroutine(Forever(deactivatedTicks));
    other->StartCoroutine(Forever(otherTicks));
    rt.StepFrames(2);
    Object::Destroy(doomed->gameObject());
    sleeper->gameObject()->SetActive(false);
    rt.StepFrames(3);
    // One tick at the start, two from the first two frames, and one more in frame 3, because
    // Destroy lets the host live until that frame ends. The deactivated host stops at once and
    // stays at 3, while the untouched one reaches 1 + 2 + 3 = 6.
    EXPECT_EQ(destroyedTicks, 4) << "the destroy is deferred to the end of the frame";
    EXPECT_EQ(deactivatedTicks, 3);
    EXPECT_EQ(otherTicks, 6);
    EXPECT_FALSE(c1.IsRunning());
    EXPECT_FALSE(c2.IsRunning());
    sleeper->gameObject()->SetActive(true);
    rt.StepFrames(2);
    EXPECT_EQ(deactivatedTicks, 3) << "a stopped routine never resumes";
}

TEST(Routine, RoutineThatDestroysItsOwnHostEndsCleanly) {
    Runtime rt;
    int after = 0;
    Host* h = MakeHost();
    auto selfDestruct = [](Host* host, int& a) -> Routine {
        co_await NextFrame{};
        // The host goes away while its own routine is executing. The body still runs on to the
        // next co_await, and it must not be resumed after that.
        Object::DestroyImmediate(host->gameObject());
        co_await NextFrame{};
        ++a; // never reached
    };
    h->StartCoroutine(selfDestruct(h, after));
    rt.StepFrames(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(rt.Routines().Count(), 0);
}

TEST(Routine, ThrowingRoutineIsLoggedAndOthersGoOn) {
    Runtime rt;
    int ticks = 0;
    Host* h = MakeHost();
    auto thrower = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    };
    LogCapture log;
    // Started first, so it throws in frame 1 before the ticking routine has its turn; that routine
    // must still get all three frames, giving 1 + 3 = 4 ticks.
    Coroutine bad = h->StartCoroutine(thrower());
    h->StartCoroutine(Forever(ticks));
    rt.StepFrames(3);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(log.Contains("routine failed"));
    EXPECT_EQ(ticks, 4);
}

TEST(Routine, WaitUntilWhileAndEndOfFrame) {
    Runtime rt;
    int flag = 0;
    std::vector<std::string> out;
    Host* h = MakeHost();
    auto until = [](int& f, std::vector<std::string>& o) -> Routine {
        co_await WaitUntil([&f] { return f >= 2; });
        o.push_back("until@" + std::to_string(Time::FrameCount()));
    };
    auto whileR = [](int& f, std::vector<std::string>& o) -> Routine {
        co_await WaitWhile([&f] { return f < 3; });
        o.push_back("while@" + std::to_string(Time::FrameCount()));
    };
    auto eof = [](std::vector<std::string>& o) -> Routine {
        co_await WaitForEndOfFrame{};
        o.push_back("eof@" + std::to_string(Time::FrameCount()));
    };
    h->StartCoroutine(until(flag, out));
    h->StartCoroutine(whileR(flag, out));
    h->StartCoroutine(eof(out));
    for (int i = 0; i < 4; ++i) {
        // Raised before the step, so the predicates see flag equal to the frame number: "until"
        // passes at 2 and "while" lets go at 3.
        ++flag;
        rt.StepFrames(1);
    }
    EXPECT_EQ(out, (std::vector<std::string>{"eof@1", "until@2", "while@3"}));
}

TEST(Routine, StartOnInactiveHostIsRefused) {
    Runtime rt;
    int ticks = 0;
    Host* h = MakeHost();
    h->gameObject()->SetActive(false);
    LogCapture log;
    Coroutine c = h->StartCoroutine(Forever(ticks));
    EXPECT_FALSE(c.IsRunning());
    // The refusal comes before the first stretch: not even the tick that normally happens inside
    // StartCoroutine is counted.
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

} // namespace
