/*
 * Checks the flights that carry something to a target, first the path functions alone and then
 * whole effects stepped frame by frame. A flight counts a clock from 1 at its start down to 0 at
 * its target, or follows a move animator or path tween. The cases watch two things the board
 * depends on: the arrival callback and the gravity lock, which must be released however a flight
 * ends. The fixture records the state inside the callback, because the effect may be gone
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "src/board/ISlotContent.h"
#include "src/board/effects/CollectionEffect.h"
#include "src/board/effects/FlightPath.h"
#include "src/board/effects/NodeEffect.h"
#include "tests/board/effects/EffectTestSupport.h"

using namespace Match3;
using Engine::Vector3;

namespace {

// Only compares addresses and never reads through the pointer.
bool HoldsGravity(const ILiveContent* fx) {
    const auto& lockers = ISlotContent::gravityLockers();
    return std::find(lockers.begin(), lockers.end(), fx) != lockers.end();
}

struct NodeCase {
    const char* name;
    Vector3 start, target, offset;
};

// The last argument is the clock: 1 gives the start and 0 the target. The start is compared with a
// tolerance, but the target must be met exactly, since any remainder would show as an offset on
// arrival.
TEST(FlightPathTest, ANodePathStartsOnItsStartAndEndsExactlyOnItsTargetWhateverItsBend) {
    const NodeCase cases[] = {
        {"straight", {0, 0, 0}, {3, 4, 0}, {0, 0, 0}},
        {"bent right", {-2, 1, 0}, {5, -3, 0}, {3, 4, 0}},
        {"large bend, UI units", {120, -400, 0}, {-300, 520, 0}, {-80, 60, 0}},
    };
    for (const NodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 atStart = FlightPath::NodePosition(c.start, c.target, c.offset, 1.0f);
        EXPECT_NEAR(Vector3::Distance(atStart, c.start), 0.0f, 1e-4f);
        const Vector3 atEnd = FlightPath::NodePosition(c.start, c.target, c.offset, 0.0f);
        EXPECT_EQ(atEnd.x, c.target.x);
        EXPECT_EQ(atEnd.y, c.target.y);
        // Half-way it is bent by a quarter of the offset away from the straight line.
        const Vector3 half = FlightPath::NodePosition(c.start, c.target, c.offset, 0.5f);
        const Vector3 straight = Vector3::Lerp(c.target, c.start, 0.5f);
        // For the offset (3, 4, 0) of length 5 the distance is 1.25; for (-80, 60, 0) of length
        // 100 it is 25.
        EXPECT_NEAR(Vector3::Distance(half, straight), c.offset.Magnitude() * 0.25f, 1e-3f);
    }
}

// The clock falls by step times speed: 1 - 0.1 * 2 = 0.8. From 0.05 the same step would give
// -0.15, which is held at 0, and a speed of 0 is raised to kMinNodeSpeed.
TEST(FlightPathTest, TheNodeClockNeverStopsAndNeverGoesBelowZero) {
    struct Case {
        float time, dt, speed, expected;
    };
    const Case cases[] = {
        {1.0f, 0.1f, 2.0f, 0.8f},                                    // as drawn
        {1.0f, 0.1f, 0.0f, 1.0f - 0.1f * FlightPath::kMinNodeSpeed}, // a template speed of 0 still moves
        {0.05f, 0.1f, 2.0f, 0.0f},                                   // clamped at the target
    };
    for (const Case& c : cases)
        EXPECT_NEAR(FlightPath::NodeTime(c.time, c.dt, c.speed), c.expected, 1e-6f);
    // The third value is the time in the air. A gap of 0.0005 counts as landed and one of 0.01
    // does not, but once the flight limit is reached the distance no longer matters.
    EXPECT_TRUE(FlightPath::Landed({1, 1, 0}, {1.0005f, 1, 0}, 0.0f));
    EXPECT_FALSE(FlightPath::Landed({1, 1, 0}, {1.01f, 1, 0}, 2.9f));
    EXPECT_TRUE(FlightPath::Landed({1, 1, 0}, {9, 9, 0}, FlightPath::kMaxFlightSeconds));
}

// Flights made as their templates would make them: inactive until played.
class FlightTest : public ::testing::Test, public EffectTest::EffectFixture {
protected:
    // Both lists are static, so a flight or gravity lock left by one case would otherwise be seen
    // by the next.
    void TearDown() override {
        ILiveContent::Clear();
        ISlotContent::Clear();
    }

    // Builds a flight of type T from (-1, -2) to (4, 3) that does not move until Play. The effect
    // is registered before its target is set, and its callback writes into the fixture, so a case
    // that makes several flights must reset reached itself.
    template <class T> T* Make(float speedMin, float speedMax, float bend) {
        auto* go = Engine::GameObject::Create("flight");
        go->SetActive(false);
        auto* fx = go->AddComponent<T>();
        fx->speed = Engine::MinMaxFloat(speedMin, speedMax);
        // Equal ends fix the size of the bend, while its angle may be anything from 0 to 360
        // degrees. The checks must therefore hold for each direction.
        fx->offsetDistace = Engine::MinMaxFloat(bend, bend);
        fx->offsetAngle = Engine::MinMaxFloat(0, 360);
        ILiveContent::Add(fx);
        go->transform()->SetPosition({-1, -2, 0});
        fx->SetTarget(Vector3{4, 3, 0});
        // The lock and position are read during the callback, the last moment at which the flight
        // is certain to exist.
        fx->onReach = [this, fx] {
            ++reached;
            lockedOnReach = HoldsGravity(fx);
            landedAt = fx->transform()->Position();
        };
        return fx;
    }
    // Steps until the flight is gone or `frames` have passed; answers the frames stepped.
    template <class T> int Fly(T* fx, int frames) {
        // The handle turns false when the object is destroyed, so the loop can test it safely
        // after each step. A flight that is complete but still exists also ends the loop.
        Engine::Handle<T> held = fx;
        for (int i = 0; i < frames; ++i) {
            if (!held || held->isComplete) return i;
            runtime.StepFrames(1);
        }
        // Reached also when the flight ends in the very last step, so this value alone does not
        // prove that it is still in the air.
        return frames;
    }

    int reached = 0;
    bool lockedOnReach = false;
    Vector3 landedAt;
};

} // namespace

TEST_F(FlightTest, ANodeFlightHoldsGravityUntilItHasCalledBackAndLandsExactlyOnItsTarget) {
    for (float bend : {0.0f, 1.5f, 6.0f}) {
        SCOPED_TRACE(bend);
        reached = 0;
        // At these speeds the clock needs between 1 / 2.0 = 0.5 s and 1 / 1.6 = 0.625 s, far less
        // than the 120 frames allowed.
        auto* fx = Make<NodeEffect>(1.6f, 2.0f, bend);
        fx->Play();
        fx->Play(); // played twice: one flight, one arrival
        EXPECT_TRUE(HoldsGravity(fx));
        // The second Play must not add a second lock, as one release would then leave gravity
        // held.
        EXPECT_EQ(ISlotContent::gravityLockers().size(), 1u);
        Fly(fx, 120);
        EXPECT_EQ(reached, 1);
        EXPECT_TRUE(lockedOnReach) << "the board waits until the arrival has been handled";
        EXPECT_EQ(landedAt.x, 4.0f);
        EXPECT_EQ(landedAt.y, 3.0f);
        EXPECT_TRUE(ISlotContent::gravityLockers().empty());
        runtime.StepFrames(2);
    }
}

// A template whose speed is 0 would never arrive and hold gravity for ever; it flies at the slowest
// clock instead, and nothing stays in the air past the flight limit.
TEST_F(FlightTest, AFlightAuthoredWithoutSpeedStillLandsWithinTheLimit) {
    auto* fx = Make<NodeEffect>(0.0f, 0.0f, 2.0f);
    fx->Play();
    const int frames = Fly(fx, 400);
    EXPECT_EQ(reached, 1);
    // The limit in frames at 60 a second, with half a second to spare for the steps around
    // landing.
    EXPECT_LE(frames, static_cast<int>(FlightPath::kMaxFlightSeconds * 60) + 30);
    EXPECT_TRUE(ISlotContent::gravityLockers().empty());
}

TEST_F(FlightTest, AFlightEndedFromOutsideReleasesGravityAndNeverCallsBack) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "object destroyed" : "killed to its pool");
        reached = 0;
        // At speed 0.5 the flight takes 2 s, so after five frames it is still far from its target.
        auto* fx = Make<NodeEffect>(0.5f, 0.5f, 1.0f);
        fx->Play();
        runtime.StepFrames(5);
        ASSERT_EQ(ISlotContent::gravityLockers().size(), 1u);
        if (destroy)
            Engine::Object::Destroy(fx->gameObject());
        else
            fx->Kill();
        // Longer than the rest of the flight would have taken, so a late callback would show up
        // here.
        runtime.StepFrames(200);
        EXPECT_TRUE(ISlotContent::gravityLockers().empty());
        EXPECT_EQ(reached, 0);
    }
}

// Every collection flight lands exactly on its target and calls back once, also when its path tween
// is authored slower than the flight limit (it is then put on its target at the limit).
TEST_F(FlightTest, EachCollectionFlightLandsOnItsTargetWithinTheLimit) {
    struct Case {
        const char* name;
        bool common;
        // Given to the tween as its duration. At 5 s the tween alone would arrive too late, so
        // that row depends on the flight limit.
        float pathSeconds; // 0: no path tween
    };
    const Case cases[] = {
        {"common, no path tween: the move animator's flight", true, 0.0f},
        {"common, path tween", true, 0.4f},
        {"common, path tween slower than the limit", true, 5.0f},
        {"lantern stack", false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reached = 0;
        auto* go = Engine::GameObject::Create("flight");
        go->SetActive(false);
        // The tween is added before the effect, which has to find it on the object; the check of
        // PathTween below shows whether it did.
        if (c.pathSeconds > 0)
            go->AddComponent<Tavrin::Scripts::Animation::UGUICurvePathTween>()->duration = c.pathSeconds;
        // Both kinds are held by their common base, so the target, callback and checks below are
        // written once.
        StrikeEffect* fx = nullptr;
        if (c.common) {
            auto* common = go->AddComponent<CommonCollectionEffect>();
            ILiveContent::Add(common);
            EXPECT_FALSE(common->isUseSelfEffect);
            EXPECT_EQ(static_cast<bool>(common->PathTween), c.pathSeconds > 0);
            fx = common;
        } else {
            Engine::GameObject::Create("lanterns", go);
            auto* tower = go->AddComponent<CollectionEffectCanTower>();
            // Set by hand for this kind, while the common one already has it false, as checked
            // above.
            tower->isUseSelfEffect = false;
            ILiveContent::Add(tower);
            fx = tower;
        }
        fx->SetTarget(Vector3{2, 5, 0});
        fx->onReach = [this, fx] {
            ++reached;
            landedAt = fx->transform()->Position();
        };
        fx->Play();
        const int frames = Fly(fx, 400);
        EXPECT_EQ(reached, 1);
        EXPECT_LE(frames, static_cast<int>(FlightPath::kMaxFlightSeconds * 60) + 30);
        // These flights are allowed a gap of kArriveDistance on each axis, unlike the node flight,
        // whose landing is compared exactly.
        EXPECT_NEAR(landedAt.x, 2.0f, FlightPath::kArriveDistance);
        EXPECT_NEAR(landedAt.y, 5.0f, FlightPath::kArriveDistance);
    }
}

TEST_F(FlightTest, TheIconTakesItsSpriteAtItsOwnSizeAndIsClearedWhenTheFlightIsKilled) {
    auto* go = Engine::GameObject::Create("flight");
    go->SetActive(false);
    auto* head = Engine::GameObject::Create("Head");
    head->transform()->SetParent(go->transform(), false);
    auto* image = head->AddComponent<Engine::UI::Image>();
    auto* fx = go->AddComponent<CollectionEffectNormal>();
    ILiveContent::Add(fx);
    // Null is ignored and does not clear the icon; clearing is left to the kill.
    fx->SetIcon(nullptr);
    EXPECT_FALSE(image->Sprite()) << "no sprite, nothing changes";
    auto sprite = Engine::Sprite::Create(Engine::Texture::Solid(Engine::Color::White()));
    fx->SetIcon(sprite);
    EXPECT_EQ(fx->Icon.Get(), image) << "found as the child Head";
    EXPECT_EQ(image->Sprite(), sprite);
    // The kill removes the sprite, so a flight that is used again does not begin with the icon of
    // the last one.
    fx->Kill();
    EXPECT_FALSE(image->Sprite());
}
