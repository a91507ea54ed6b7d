/*
 * Sends simulated pointer input through the static Gestures hub and checks what TouchGestureEvents
 * components pass on to their own listeners. A component's switches decide at creation which
 * gestures it hooks, and destroying it must unhook them. Because the hub's handlers and its world
 * conversion are shared, the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "src/app/TouchGestureEvents.h"

namespace {

using namespace Engine::Touch;

class TouchGestureEventsTest : public ::testing::Test {
protected:
    void SetUp() override { Gestures::internal_Reset(); }
    void TearDown() override { Gestures::internal_Reset(); }
    // The switches travel with AddComponent because they must be known when the component is
    // created; setting them on the returned pointer is too late.
    TouchGestureEvents* Make(const char* name, TouchGestureEvents::Switches s) {
        return Engine::GameObject::Create(name)->AddComponent<TouchGestureEvents>(s);
    }
    static void Tap(Engine::Vector2 at) {
        Gestures::PointerDown(at);
        Gestures::PointerUp(at);
    }
    // Pressing at the origin and moving 50 to the right before the frame gives a single drag of
    // {50, 0}.
    static void Drag() {
        Gestures::PointerDown({0, 0});
        Gestures::PointerMove({50, 0});
        Gestures::Frame();
        Gestures::PointerUp({50, 0});
    }
    Engine::Runtime rt;
};

TEST_F(TouchGestureEventsTest, OnlyTheSwitchedOnGesturesAreRelayedAndTapsCarryZero) {
    auto* relay = Make("relay", {.isSimpleTapOn = true});
    std::vector<Engine::Vector3> taps;
    int other = 0;
    relay->onSimpleTap.AddListener([&](Engine::Vector3 p) { taps.push_back(p); });
    relay->onTouchStart.AddListener([&](Engine::Vector3) { ++other; });
    relay->onDrag.AddListener([&](Engine::Vector2) { ++other; });
    Tap({300, 200});
    Drag();
    // The tap at {300, 200} arrives as a zero vector, so listeners cannot read a position from it.
    // The drag adds no second tap.
    EXPECT_EQ(taps, std::vector<Engine::Vector3>{Engine::Vector3(0, 0, 0)});
    EXPECT_EQ(other, 0);
}

TEST_F(TouchGestureEventsTest, TwoInstancesEachRaiseTheirOwnEvents) {
    auto* a = Make("a", {.isTouchStartOn = true, .isDragOn = true});
    auto* b = Make("b", {.isTouchStartOn = true});
    std::vector<Engine::Vector3> startsA, startsB;
    std::vector<Engine::Vector2> drags;
    a->onTouchStart.AddListener([&](Engine::Vector3 p) { startsA.push_back(p); });
    b->onTouchStart.AddListener([&](Engine::Vector3 p) { startsB.push_back(p); });
    a->onDrag.AddListener([&](Engine::Vector2 d) { drags.push_back(d); });
    // Dividing by ten makes converted positions recognisable: a press at {40, 20} arrives as {4,
    // 2, 0}. The drag offset is not converted and stays {50, 0}.
    Gestures::SetWorldConversion(
        [](Engine::Vector2 s, Engine::Vector3) { return Engine::Vector3(s.x / 10, s.y / 10, 0); });
    Tap({40, 20});
    Drag();
    EXPECT_EQ(startsA, (std::vector<Engine::Vector3>{{4, 2, 0}, {0, 0, 0}}));
    EXPECT_EQ(startsB, startsA);
    EXPECT_EQ(drags, (std::vector<Engine::Vector2>{Engine::Vector2{50, 0}}));
}

TEST_F(TouchGestureEventsTest, DestroyedInstanceNeverRaisesAndUnhooksEverything) {
    auto* relay = Make("relay", {true, true, true, true, true});
    EXPECT_EQ(Gestures::HandlerCount(GestureType::TouchStart), 1);
    int raised = 0;
    relay->onTouchUp.AddListener([&](Engine::Vector3) { ++raised; });
    Engine::Object::Destroy(relay->gameObject());
    // The frame lets the destruction take effect before the tap is sent.
    rt.StepFrames(1);
    Tap({1, 1});
    EXPECT_EQ(raised, 0);
    // Five gesture values for the five switches turned on above; a further gesture type would need
    // a higher bound here.
    for (int t = 0; t < 5; ++t)
        EXPECT_EQ(Gestures::HandlerCount(static_cast<GestureType>(t)), 0);
}

TEST_F(TouchGestureEventsTest, SwitchesChangedAfterCreationHaveNoEffect) {
    auto* relay = Make("relay", {});
    relay->isTouchUpOn = true;
    int raised = 0;
    relay->onTouchUp.AddListener([&](Engine::Vector3) { ++raised; });
    Tap({1, 1});
    EXPECT_EQ(raised, 0);
}

} // namespace
