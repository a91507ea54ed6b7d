/*
 * Plays bells and a glow frog on small boards drawn as text, by matching chips beside them or
 * hitting their slots directly, then checks layers, goal counts and animation state. Much of what
 * is checked is static and shared by the whole process: the ring flag, the pot flag, the bubbles
 * left and the cells aimed at. The board classes therefore clear what they depend on when
 * constructed, and a test sets up its goal before building the board. Effects of a touch are read
 * at once; `Seconds` then runs the clock so that flights and animations can finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "pieces/BlockBoard.h"
#include "src/app/EventManager.h"
#include "src/board/IChip.h"
#include "src/pieces/BubbleFishTriggerChip.h"
#include "src/pieces/FlowerPot.h"
#include "src/pieces/PieceSeams.h"
#include "src/pieces/TriggerChip.h"
#include "src/rules/RuleSeams.h"

using namespace Match3;
using namespace PieceTest;

namespace {

// ---------------------------------------------------------------- bells

class BellTest : public BlockBoard {
public:
    BellTest() {
        // The flag is static and outlives a board, so a ring left by an earlier test would make
        // the checks here pass or fail wrongly.
        TriggerChip::TriggerdInThisMove = false;
        PieceSeams::Install();
    }
    ~BellTest() { RuleSeams::Reset(); }
};

struct BellCase {
    const char* what;
    std::vector<int2> matched;
    // Summed over both bells, while `layersLeft` is read from the bell at (1, 1) alone. A chip
    // between the two announces 2 but takes one layer from that bell: 1000 to 999.
    int announced;
    int layersLeft;
};

class BellCases : public ::testing::TestWithParam<BellCase> {};

// The bell at (1, 1); a second bell at (3, 1).
TEST_P(BellCases, EveryTouchingMatchedChipRingsAndCountsOnce) {
    BellTest board;
    ASSERT_TRUE(board.BuildBlocks({"g r g r", "r Q b Q", "g y g g"}));
    auto* bell = board.Block<TriggerChip>(1, 1);
    ASSERT_NE(bell, nullptr);
    EXPECT_EQ(bell->layer(), TriggerChip::kPlayLayers);
    board.Match(GetParam().matched);
    EXPECT_EQ(board.Condemned("TriggerChip"), GetParam().announced);
    EXPECT_EQ(bell->layer(), GetParam().layersLeft);
    EXPECT_EQ(TriggerChip::TriggerdInThisMove, GetParam().announced > 0)
        << "rung once for all bells of the move";
    // The diagonal case rings nothing, so there is no animation state to look at.
    if (GetParam().announced > 0) {
        ASSERT_TRUE(bell->triggerAnima);
        EXPECT_TRUE(bell->triggerAnima->GetCurrentAnimatorStateInfo().IsName("Trigger"));
    }
    board.Seconds(1.f);
    EXPECT_TRUE(PieceBoard::Alive(bell)) << "a bell stays for the level";
}

INSTANTIATE_TEST_SUITE_P(Touches, BellCases,
                         ::testing::Values(BellCase{"one chip", {{0, 1}}, 1, 999},
                                           BellCase{"two chips of one bell", {{0, 1}, {1, 2}}, 2, 998},
                                           BellCase{"a chip between two bells rings both", {{2, 1}}, 2, 999},
                                           BellCase{"a diagonal chip does not touch", {{0, 2}}, 0, 1000}));

TEST(BellTest2, TheRingIsOncePerMoveAndAReachedGoalSilencesTheBell) {
    BellTest board;
    ASSERT_TRUE(board.BuildBlocks({"g r g", "r Q b", "g y g"}));
    auto* bell = board.Block<TriggerChip>(1, 1);
    board.Match({{0, 1}});
    EXPECT_TRUE(TriggerChip::TriggerdInThisMove);
    // Called by hand because no move ends in this test; without it the flag would stay set from
    // the match above.
    RuleSeams::Get().clearTriggeredInThisMove();
    EXPECT_FALSE(TriggerChip::TriggerdInThisMove) << "the rule waits for the next move";

    // Bombs and boosters hit it through its slot as well.
    board.At(1, 1)->Hit(HitReason::BombExplosion, nullptr);
    // One from the match and one from the bomb, which also brings the layer from 1000 to 998.
    EXPECT_EQ(board.Condemned("TriggerChip"), 2);

    // A goal reached for another piece changes nothing; its own goal silences the bell.
    ISlotContent* other = board.At(0, 0)->chip();
    Project::OnSingleTargetReached.Invoke(other);
    EXPECT_FALSE(bell->StopAnim);
    Project::OnSingleTargetReached.Invoke(bell);
    EXPECT_TRUE(bell->StopAnim);
    // Cleared again so that the flag checked at the end can only have been set by the match that
    // follows.
    RuleSeams::Get().clearTriggeredInThisMove();
    // The bell takes its third hit here, 998 to 997, while the count stays at 2: silencing stops
    // the announcement and the ring, not the damage.
    board.Match({{1, 2}});
    EXPECT_EQ(board.Condemned("TriggerChip"), 2) << "no more goal counts";
    EXPECT_EQ(bell->layer(), 997) << "the hit still lands";
    EXPECT_FALSE(TriggerChip::TriggerdInThisMove);
}

TEST(BellTest2, ANewLevelStartsWithNoRingPotOrAimOfTheLastOne) {
    BellTest board;
    ASSERT_TRUE(board.BuildBlocks({"r Q ."}));
    board.Match({{0, 0}});
    ASSERT_TRUE(TriggerChip::TriggerdInThisMove);
    // The last level's last move broke a pot and left a frog's bubble in flight.
    FlowerPot::FlowerIncrease = true;
    // The leftovers are planted directly in the statics, so the reset is tested without having to
    // play a pot or a frog.
    BubbleFishTriggerChip::bubbleTarget.emplace_back(board.At(2, 0));
    // The rule asks for the reactions once each level, just after the field is built.
    EXPECT_EQ(RuleSeams::Get().getReactions().size(), static_cast<size_t>(Reaction::kPlaces));
    EXPECT_FALSE(TriggerChip::TriggerdInThisMove);
    EXPECT_FALSE(FlowerPot::FlowerIncrease) << "no moss announced for the last level's pot";
    EXPECT_TRUE(BubbleFishTriggerChip::bubbleTarget.empty()) << "every cell may be aimed at again";
}

// ---------------------------------------------------------------- glow frog

class FrogBoard : public BlockBoard {
public:
    int deaths = 0;
    FrogBoard() {
        BubbleFishTriggerChip::ResetForLevel();
        // `m_die` is a member and so already built when this body runs. It captures `this`, so the
        // destructor must unsubscribe it before the board goes.
        EventManager::Subscribe(EventManagerType::BubbleFishDie, m_die);
    }
    ~FrogBoard() { EventManager::Unsubscribe(EventManagerType::BubbleFishDie, m_die); }
    // A level whose bubble goal asks for `count` bubbles.
    void BubbleGoal(int count) {
        design.goals.emplace_back("BubbleGoal", 42);
        design.goals.back()["count"].SetInt(count);
    }
    // A set, so two flights aimed at one cell would count once; a size equal to the number of
    // shots proves the cells differ.
    std::set<Slot*> Aimed() const {
        std::set<Slot*> aimed;
        for (const auto& h : BubbleFishTriggerChip::bubbleTarget)
            aimed.insert(h.Get());
        return aimed;
    }

private:
    EventManager::Handler m_die{[this](const std::any&) { ++deaths; }};
};

// A path that finds no child counts as not shown.
bool Shown(ISlotContent* piece, const char* path) {
    Engine::GameObject* part = piece->gameObject()->FindChild(path);
    return part && part->ActiveSelf();
}

TEST(FrogTest, ItShootsTheGoalsBubblesOneATouchThenShowsItsFinishedFace) {
    FrogBoard board;
    board.BubbleGoal(3);
    // The last string is row 0, so the frog in the second of four strings is at (1, 2). The chips
    // matched below lie left of it, under it and right of it.
    ASSERT_TRUE(board.BuildBlocks({"g g g g", "r F b g", "g y g g", "g g g g"}));
    auto* frog = board.Block<BubbleFishTriggerChip>(1, 2);
    ASSERT_NE(frog, nullptr);
    EXPECT_EQ(BubbleFishTriggerChip::bubbleCount, 3);
    board.Match({{0, 2}});                                                // a touch
    EXPECT_EQ(board.At(1, 2)->Hit(HitReason::BombExplosion, nullptr), 1); // a hit: the layer reward
    EXPECT_TRUE(Shown(frog, BubbleFishTriggerChip::kShooting));
    board.Match({{1, 1}});
    EXPECT_EQ(BubbleFishTriggerChip::bubbleCount, 0);
    // No time has passed since the first touch, so the event comes when the third bubble is shot
    // (3, 2, 1, 0), not when it lands.
    EXPECT_EQ(board.deaths, 1) << "announced with the last bubble";
    EXPECT_TRUE(Shown(frog, BubbleFishTriggerChip::kFinished));
    EXPECT_EQ(board.Aimed().size(), 3u);
    board.Match({{2, 2}});
    EXPECT_EQ(board.Aimed().size(), 3u) << "later touches shoot nothing";
    EXPECT_EQ(board.deaths, 1);

    board.Seconds(2.f);
    EXPECT_EQ(board.BubbleCount(), 3) << "every bubble lands on its cell";
    EXPECT_TRUE(BubbleFishTriggerChip::bubbleTarget.empty());
    EXPECT_FALSE(Shown(frog, BubbleFishTriggerChip::kShooting));
    EXPECT_TRUE(PieceBoard::Alive(frog)) << "the frog stays";
    EXPECT_EQ(frog->layer(), 4);
    EXPECT_TRUE(board.errors.empty()) << board.errors.front();
}

TEST(FrogTest, BubblesNeverShareACellNorLandOnABubbleOrABlock) {
    FrogBoard board;
    board.BubbleGoal(5);
    // Free cells: (0, 1) and (0, 0); every other cell holds a block.
    ASSERT_TRUE(board.BuildBlocks({"r F Q", "y Q Q"}));
    // Both hits come before the clock moves, so the second shot must avoid a cell that is only
    // aimed at and carries no bubble yet.
    board.At(1, 1)->Hit(HitReason::Booster, nullptr);
    board.At(1, 1)->Hit(HitReason::Booster, nullptr);
    const std::set<Slot*> aimed = board.Aimed();
    ASSERT_EQ(aimed.size(), 2u) << "two flights of one move, two cells";
    for (Slot* s : aimed)
        EXPECT_EQ(s->block(), nullptr);
    board.Seconds(2.f);
    EXPECT_EQ(board.BubbleCount(), 2);
    EXPECT_TRUE(board.BubbleOn(0, 1) && board.BubbleOn(0, 0));
    // Both free cells carry a bubble now: the board is full for the frog, which keeps its count.
    EXPECT_EQ(BubbleFishTriggerChip::bubbleCount, 3);
    // With no cell to aim at, the shot costs nothing: 5 less the two that flew stays 3, and the
    // frog's end is not announced.
    board.At(1, 1)->Hit(HitReason::Booster, nullptr);
    EXPECT_TRUE(board.Aimed().empty());
    EXPECT_EQ(BubbleFishTriggerChip::bubbleCount, 3);
    EXPECT_EQ(board.deaths, 0);
}

TEST(FrogTest, WithoutABubbleGoalItShootsTenAndAMirroredFrogFacesLeft) {
    FrogBoard board;
    ASSERT_TRUE(board.BuildBlocks({"g F2 g"}));
    EXPECT_EQ(BubbleFishTriggerChip::bubbleCount, BubbleFishTriggerChip::kCountWithoutGoal);
    auto* frog = board.Block<BubbleFishTriggerChip>(1, 0);
    EXPECT_LT(frog->transform()->LocalScale().x, 0.f);
}

TEST(FrogTest, AFlightWhoseCellVanishesOrWhoseLevelIsQuitJustEnds) {
    {
        FrogBoard board;
        board.BubbleGoal(3);
        ASSERT_TRUE(board.BuildBlocks({"F ."}));
        board.At(0, 0)->Hit(HitReason::Booster, nullptr);
        ASSERT_EQ(board.Aimed().size(), 1u);
        // Half a second leaves the bubble in the air, so its aim is still there to be read as the
        // target.
        board.Seconds(0.5f);
        // The target cell goes away while the bubble flies.
        Slot* target = *board.Aimed().begin();
        // The cell leaves both lookups while its position can still be read, and only then is its
        // object destroyed.
        Slot::all.Set(target->position, nullptr);
        Slot::allActive.Set(target->position, nullptr);
        Engine::Object::Destroy(target->gameObject());
        // Makes two seconds in all, the time in which the other tests see their bubbles land.
        board.Seconds(1.5f);
        EXPECT_EQ(board.BubbleCount(), 0);
        EXPECT_TRUE(BubbleFishTriggerChip::bubbleTarget.empty());
        EXPECT_TRUE(board.errors.empty()) << board.errors.front();
    }
    {
        // A fresh board resets the static aims and count, so nothing carries over from the case
        // above.
        FrogBoard board;
        board.BubbleGoal(3);
        ASSERT_TRUE(board.BuildBlocks({"F . ."}));
        board.At(0, 0)->Hit(HitReason::Booster, nullptr);
        board.At(0, 0)->Hit(HitReason::Booster, nullptr);
        board.Seconds(0.5f);
        // The level is quit mid-flight: the board goes, with the frog.
        board.field->RemoveField();
        Slot::ReleaseAll();
        // The clock runs on without the field, giving both flights the time to end with neither
        // frog nor cells left.
        board.Seconds(1.5f);
        EXPECT_TRUE(BubbleFishTriggerChip::bubbleTarget.empty()) << "no aim outlives its flight";
        EXPECT_EQ(board.BubbleCount(), 0);
        EXPECT_TRUE(board.errors.empty()) << board.errors.front();
    }
}

} // namespace
