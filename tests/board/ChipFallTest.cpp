/*
 * Checks how chips fall, first through the plain motion functions and then on a real board in a
 * stepped clock. Gravity assigns the chip to its lowest free slot at once, while its transform
 * travels there over many frames. The tests therefore look at two places: the slot's chip() for
 * the logical position and the transform for the one on screen. Landings are collected in the
 * chip's landings list, one speed per landing. Tests that change global hooks or tables put them
 * back before they end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/routine/Awaitables.h"
#include "src/board/ChipMotion.h"
#include "src/tables/Table.h"
#include "tests/board/TestPieces.h"

using namespace SlotTest;

namespace {

// --- the motion steps ---------------------------------------------------------------------------

TEST(ChipMotion, SpeedStartsAcceleratesAndIsCapped) {
    // Start speed 4.5, acceleration 32, top speed 27. From rest, half a second gives 4.5 + 32 *
    // 0.5 = 20.5; from 10, a quarter second gives 10 + 8 = 18; from 26, a tenth would give 29.2
    // and is cut to 27.
    const FallTunables t{4.5f, 32.0f, 27.0f};
    struct Case {
        float v, dt, expected;
    };
    for (const Case& c : {Case{0, 0.5f, 20.5f}, Case{10, 0.25f, 18}, Case{26, 0.1f, 27}, Case{27, 1, 27}})
        EXPECT_FLOAT_EQ(AccelerateFall(c.v, c.dt, t), c.expected) << c.v << " " << c.dt;
}

TEST(ChipMotion, FarOffInBothAxesMovesAtFortyFiveDegrees) {
    struct Case {
        Engine::Vector3 offset, expected;
    };
    const float d = 1.0f / std::sqrt(2.0f);
    // The step is 0.1 * 10 = 1 unit towards the slot at zero. An axis counts for at most 1 in the
    // direction, so (3, 2) acts like (1, 1) and moves diagonally. (0.05, 2) acts like (0.05, 1),
    // whose length is the sqrt(1.0025) in the expected values.
    for (const Case& c : {Case{{3, 2, 0}, {3 - d, 2 - d, 0}},      // both axes far: diagonal
                          Case{{0, 2, 0}, {0, 1, 0}},              // straight down
                          Case{{0.05f, 2, 0}, {0.05f - 0.05f / std::sqrt(1.0025f), 2 - 1 / std::sqrt(1.0025f), 0}},
                          Case{{-1, 0, 0}, {0, 0, 0}}}) {          // from the left
        const Engine::Vector3 got = GravityMove(c.offset, 0.1f, 10.0f);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5) << c.offset.x << "," << c.offset.y;
    }
    // A step longer than the distance left stops at exactly zero instead of passing it.
    EXPECT_EQ(MoveTowardsZero({0, 0.3f, 0}, 0.5f), Engine::Vector3{});
    EXPECT_NEAR(MoveTowardsZero({0, 0.3f, 0}, 0.1f).y, 0.2f, 1e-6);
    // One frame at speed 10 covers 10 / 60 = 0.167, so 0.1 is within reach of the slot and 0.2 is
    // not.
    EXPECT_TRUE(NearSlot({0, 0.1f, 0}, 1.0f / 60, 10));
    EXPECT_FALSE(NearSlot({0, 0.2f, 0}, 1.0f / 60, 10));
}

TEST(ChipMotion, LandingClipBySpeed) {
    struct Case {
        float v;
        const char* clip;
    };
    // Both thresholds belong to the upper side: 1.0 already plays "Landing" and 10.7 already plays
    // "Landing2". Below 1 there is no clip.
    for (const Case& c : {Case{0, nullptr}, Case{0.99f, nullptr}, Case{1.0f, "Landing"}, Case{10.69f, "Landing"},
                          Case{10.7f, "Landing2"}, Case{27, "Landing2"}}) {
        const char* got = LandingClip(c.v);
        // Null is turned into an empty string first, because std::string must not be built from a
        // null pointer.
        EXPECT_EQ(got ? std::string(got) : "", c.clip ? std::string(c.clip) : "") << c.v;
    }
}

// --- the falling routine in the headless clock ---------------------------------------------------

constexpr float kSpacing = 0.77f;

class ChipFall : public ::testing::Test {
protected:
    // A column of slots placed as the field places them, 0.77 apart.
    void MakeColumn(int height) {
        board = std::make_unique<Board>(Column(height));
        for (int y = 0; y < height; ++y) (*board)(0, y)->transform()->SetPosition(Engine::Vector3(0, y * kSpacing, 0));
    }
    // The chip is attached to the slot at row y, and gravity may take it away from there as soon
    // as frames are stepped.
    TestChip* ChipAt(int y) {
        auto* chip = MakePiece<TestChip>("chip");
        chip->Setup((*board)(0, y), nullptr);
        return chip;
    }
    // Steps until `done` or `limit` frames; answers the frames stepped.
    int StepUntil(const std::function<bool()>& done, int limit = 600) {
        int frames = 0;
        while (!done() && frames < limit) {
            rt.StepFrames(1);
            ++frames;
        }
        return frames;
    }

    // Declared before the board, so it is destroyed after it and the board's objects never outlive
    // the runtime.
    Engine::Runtime rt;
    std::unique_ptr<Board> board;
};

TEST_F(ChipFall, APlainChipFallsToTheBottomAndLandsOnce) {
    MakeColumn(4);
    TestChip* chip = ChipAt(3);
    rt.StepFrames(2);
    EXPECT_EQ((*board)(0, 0)->chip(), chip) << "gravity takes the chip as far as it goes at once";
    EXPECT_TRUE(chip->prepareFalling);
    // Local position is relative to the new slot at row 0, so the chip starts near 3 * 0.77 = 2.31
    // above it.
    EXPECT_GT(chip->transform()->LocalPosition().y, 2.0f) << "but on screen it is still up there";

    const int frames = StepUntil([&] { return !chip->landings.empty(); });
    // 2.31 units from a start of 4.5 with 32 per second squared: about 0.3 s.
    EXPECT_GT(frames, 10);
    EXPECT_LT(frames, 40);
    ASSERT_EQ(chip->landings.size(), 1u);
    // Speed at the bottom follows from 4.5 * 4.5 + 2 * 32 * 2.31 = 168, whose root is about 13,
    // above the 10.7 of the hard clip.
    EXPECT_GT(chip->landings[0], 10.7f) << "a fall of three rows lands hard";
    EXPECT_EQ(chip->transform()->LocalPosition(), Engine::Vector3{});
    EXPECT_NEAR(chip->transform()->Position().y, 0, 1e-5);
    EXPECT_FALSE(chip->falling);
    EXPECT_FALSE(chip->toLand);
    EXPECT_EQ(chip->velocity, 0);
    // These extra frames also show that resting on the slot does not count as a second landing.
    rt.StepFrames(2);
    EXPECT_FALSE(chip->prepareFalling) << "cleared at the next idle check";
    EXPECT_EQ(chip->landings.size(), 1u);
}

TEST_F(ChipFall, AChipThatGravityKeepsMovingDoesNotLandInBetween) {
    MakeColumn(4);
    // Blocks the bottom cell, so gravity first sends the chip to row 1.
    Slot::occupy(int2(0, 0));
    TestChip* chip = ChipAt(3);
    // Four frames cover well under the 1.54 units down to row 1, so the cell is released while the
    // chip is still in the air. Its target changes in mid-fall, and one landing must come of it.
    rt.StepFrames(4);
    EXPECT_EQ((*board)(0, 1)->chip(), chip);
    Slot::release(int2(0, 0));
    StepUntil([&] { return !chip->landings.empty(); });
    EXPECT_EQ((*board)(0, 0)->chip(), chip);
    EXPECT_EQ(chip->landings.size(), 1u);
    EXPECT_NEAR(chip->transform()->Position().y, 0, 1e-5);
}

TEST_F(ChipFall, NothingFallsWhileTheBoardMayNotMove) {
    struct Case {
        const char* name;
        std::function<void(BoardHooks&, TestChip*)> hold;
    };
    // Each entry puts one single condition in the way, so a failure names the check that was lost.
    const std::vector<Case> cases = {
        {"not playing", [](BoardHooks& h, TestChip*) { h.isPlaying = [] { return false; }; }},
        {"gravity not begun", [](BoardHooks& h, TestChip*) { h.beginGravity = [] { return false; }; }},
        {"shuffling", [](BoardHooks& h, TestChip*) { h.shuffling = [] { return true; }; }},
        {"combining", [](BoardHooks& h, TestChip*) { h.combinating = [] { return true; }; }},
        {"moved by another", [](BoardHooks&, TestChip* c) { c->otherMoving = true; }},
    };
    for (const Case& c : cases) {
        MakeColumn(2);
        TestChip* chip = ChipAt(1);
        c.hold(BoardHooks::Get(), chip);
        // Falling one row of 0.77 takes about 0.12 s, or 7 frames, so 30 frames would show a chip
        // that was not held.
        rt.StepFrames(30);
        EXPECT_EQ((*board)(0, 1)->chip(), chip) << c.name;
        EXPECT_FALSE(chip->prepareFalling) << c.name;
        // Resetting the hooks frees the first four cases; the last one is held by the chip's own
        // flag, which is cleared below.
        BoardHooks::Reset();
        chip->otherMoving = false;
        StepUntil([&] { return !chip->landings.empty(); }, 120);
        EXPECT_EQ((*board)(0, 0)->chip(), chip) << c.name << ": falls once released";
        chip->Hide();
        board.reset();
    }
}

TEST_F(ChipFall, MovingBackOntoItsOwnSlotPlaysNoLanding) {
    MakeColumn(1);
    TestChip* chip = ChipAt(0);
    // Moves the chip on screen without changing its slot, as when a piece returns to where it
    // belongs. It must glide back to zero without a landing.
    chip->transform()->SetLocalPosition(Engine::Vector3(0, 0.5f, 0));
    StepUntil([&] { return chip->transform()->LocalPosition() == Engine::Vector3{}; }, 120);
    rt.StepFrames(2);
    EXPECT_EQ(chip->transform()->LocalPosition(), Engine::Vector3{});
    EXPECT_TRUE(chip->landings.empty());
}

// A chip that is destroyed slowly.
class SlowChip : public TestChip, public IDestroyable {
public:
    // Ten seconds is far more than the frames the test steps, so the chip stays in the middle of
    // being destroyed throughout.
    Engine::Routine Destroying() override { co_await Engine::WaitForSeconds(10); }
    int destroyReward() const override { return 1; }
    // This and Hit pass straight on to ISlotContent, so the class differs from TestChip in its
    // slow destruction and its reward.
    bool destroying() const override { return ISlotContent::destroying(); }
    int Hit(HitReason reason, ILiveContent* from, bool ancestor) override {
        return ISlotContent::Hit(reason, from, ancestor);
    }
};

// Runs with an empty MatchElement table marked as loaded, which is cleared again at the end so
// that later tests do not find it.
TEST_F(ChipFall, AChipThatBeginsDestroyingStopsWhereItIs) {
    ::Table::MatchElement.Clear();
    ::Table::MatchElement.Init("[]");
    ::Table::MatchElement.Inited = true;
    MakeColumn(4);
    auto* chip = MakePiece<SlowChip>("slow");
    chip->Setup((*board)(0, 3), nullptr);
    rt.StepFrames(5);
    const float midway = chip->transform()->Position().y;
    // If the chip had already arrived, standing still afterwards would prove nothing.
    ASSERT_GT(midway, 0.5f);
    // The hit goes to the bottom slot although the chip is still high on screen, because the slot
    // has owned it since gravity ran.
    EXPECT_EQ((*board)(0, 0)->Hit(HitReason::Matching, nullptr), 1);
    rt.StepFrames(30);
    // After five frames the speed is about 7, or 0.12 per frame, so the tolerance of 0.2 leaves
    // room for one more step and no second one.
    EXPECT_NEAR(chip->transform()->Position().y, midway, 0.2f) << "at most the frame it was already in";
    EXPECT_TRUE(chip->landings.empty());
    ::Table::MatchElement.Clear();
}

TEST_F(ChipFall, APieceWithoutASlotGoesBackToThePool) {
    MakeColumn(1);
    TestChip* chip = ChipAt(0);
    (*board)(0, 0)->SetChip(nullptr);
    rt.StepFrames(2);
    // The chip pointer is just compared here and not dereferenced, since the piece has been given
    // back.
    const auto& live = ILiveContent::all();
    EXPECT_EQ(std::count(live.begin(), live.end(), chip), 0);
}

} // namespace
