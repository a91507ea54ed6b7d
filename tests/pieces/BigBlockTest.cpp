/*
 * Plays the two 2x2 pieces, the paper dragon and the lantern stack, on small boards drawn as text.
 * Each test builds a board, hits or matches cells through `BlockBoard`, lets time run with
 * `Seconds`, and then compares layers, shown drawings, effects and goal counts. The two pieces
 * follow opposite rules: the dragon loses a layer once per source and move, while the stack loses
 * one for each hit. A piece that has lost its last layer leaves the board only after time has run,
 * so checks for its absence come after `Seconds`.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "pieces/BlockBoard.h"
#include "src/pieces/CanTower.h"
#include "src/pieces/RainbowSheep.h"

using namespace Match3;
using namespace PieceTest;

namespace {

// The dragon's square is (1, 2) .. (2, 1) on this board.
const std::vector<std::string> kDragonBoard = {"g g g g", "r Sh . g", "b . . g", "g y y g"};
// Text rows run from the top but y counts from the bottom: "Sh" stands in row 1 of 4 at x 1, so
// its cell is (1, 4 - 1 - 1) = (1, 2), and the square reaches right and down from there.
const std::vector<int2> kDragonCells = {{1, 2}, {2, 2}, {1, 1}, {2, 1}};

// Gives the number of the highest active drawing, counted from 1, so an active `layerObjects[2]`
// means 3. Drawings whose object is gone are passed over, and 0 means none shows.
int ShownLayer(RainbowSheep* sheep) {
    int shown = 0;
    for (size_t i = 0; i < sheep->layerObjects.size(); ++i)
        if (Engine::GameObject* go = sheep->layerObjects[i].Get(); go && go->ActiveSelf())
            shown = static_cast<int>(i) + 1;
    return shown;
}

// One step of play against a dragon: a hit with a reason from a source (its index among the case's
// sources; -1: none) over some cells, or the end of the move, or a source's pooled object handed out
// again; then the layers left.
struct SheepStep {
    // Only a `Hit` uses `reason` and `cells`, and a `Respawn` needs just `source`; an `EndMove`
    // uses none of them. `layersLeft` is what must hold after the step, and 0 stands for a dragon
    // that is breaking or already gone.
    enum Kind { Hit, EndMove, Respawn } kind = Hit;
    HitReason reason = HitReason::BombExplosion;
    int source = 0;
    std::vector<int2> cells = kDragonCells;
    int layersLeft = 3;
};

struct SheepCase {
    const char* what;
    std::vector<SheepStep> steps;
};

class SheepCases : public ::testing::TestWithParam<SheepCase> {};

TEST_P(SheepCases, OnlyEachNewBombOrBoosterOfAMoveTakesALayer) {
    BlockBoard board;
    ASSERT_TRUE(board.BuildBlocks(kDragonBoard));
    auto* sheep = board.Block<RainbowSheep>(1, 2);
    ASSERT_NE(sheep, nullptr);
    for (int2 c : kDragonCells)
        EXPECT_EQ(board.At(c.x, c.y)->block(), sheep) << "every cell of the square is the dragon's";
    // Made here because a source lives on a board, while the case table is built before any board
    // exists. Steps therefore name sources by index.
    std::vector<StandInSource*> sources = {board.NewSource(), board.NewSource()};
    for (size_t i = 0; i < GetParam().steps.size(); ++i) {
        const SheepStep& step = GetParam().steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        switch (step.kind) {
        case SheepStep::Hit:
            // A negative index must be tested before the cast, which would turn it into a huge
            // position. It stands for a blast with no source.
            board.Blast(step.cells, step.source < 0 ? nullptr : sources[static_cast<size_t>(step.source)],
                        step.reason);
            break;
        case SheepStep::EndMove:
            board.EndMove();
            break;
        case SheepStep::Respawn:
            BlockBoard::Respawn(sources[static_cast<size_t>(step.source)]);
            break;
        }
        if (step.layersLeft > 0) {
            EXPECT_EQ(sheep->layer(), step.layersLeft);
            EXPECT_EQ(ShownLayer(sheep), step.layersLeft) << "the drawing of the layers left shows";
        } else {
            // Right after the last hit the dragon may still be playing its break, so either state
            // passes and no layer is compared.
            EXPECT_TRUE(sheep->destroying() || !PieceBoard::Alive(sheep));
        }
    }
    board.Seconds(1.f);
    // `front()` is evaluated only if the expectation fails, which means there is at least one
    // error to print.
    EXPECT_TRUE(board.errors.empty()) << board.errors.front();
}

using K = SheepStep;
// In the second case bomb 0 hits (1, 1) and takes 3 to 2, then hits (2, 2) and takes nothing: the
// dragon remembers sources for the whole square, not per cell. Bomb 1 then takes 2 to 1. In the
// last case source 0 strikes twice, and its second hit counts only because an `EndMove` lies
// between.
INSTANTIATE_TEST_SUITE_P(
    Steps, SheepCases,
    ::testing::Values(SheepCase{"a blast over all four cells takes one layer",
                                {{K::Hit, HitReason::BombExplosion, 0, kDragonCells, 2}}},
                      SheepCase{"the same bomb again in the move takes nothing, a second bomb takes one",
                                {{K::Hit, HitReason::BombExplosion, 0, {{1, 1}}, 2},
                                 {K::Hit, HitReason::BombExplosion, 0, {{2, 2}}, 2},
                                 {K::Hit, HitReason::BombExplosion, 1, {{2, 1}}, 1}}},
                      SheepCase{"after the move the same bomb counts again",
                                {{K::Hit, HitReason::BombExplosion, 0, kDragonCells, 2},
                                 {K::EndMove, HitReason::Unknown, 0, {}, 2},
                                 {K::Hit, HitReason::BombExplosion, 0, kDragonCells, 1}}},
                      SheepCase{"a pooled bomb handed out again in the move is a new source",
                                {{K::Hit, HitReason::BombExplosion, 0, kDragonCells, 2},
                                 {K::Respawn, HitReason::Unknown, 0, {}, 2},
                                 {K::Hit, HitReason::BombExplosion, 0, kDragonCells, 1}}},
                      SheepCase{"boosters count; matches, neighbour hits and sourceless blasts do not",
                                {{K::Hit, HitReason::Matching, 0, kDragonCells, 3},
                                 {K::Hit, HitReason::Unknown, 0, kDragonCells, 3},
                                 {K::Hit, HitReason::BombExplosion, -1, kDragonCells, 3},
                                 {K::Hit, HitReason::Booster, 1, {{2, 1}}, 2}}},
                      SheepCase{"three hits and the dragon is gone",
                                {{K::Hit, HitReason::BombExplosion, 0, kDragonCells, 2},
                                 {K::Hit, HitReason::BombExplosion, 1, kDragonCells, 1},
                                 {K::EndMove, HitReason::Unknown, 0, {}, 1},
                                 {K::Hit, HitReason::Booster, 0, kDragonCells, 0}}}));

TEST(SheepTest, AMatchBesideTheDragonLeavesItAndItsEffectsNameItsCentre) {
    BlockBoard board;
    ASSERT_TRUE(board.BuildBlocks(kDragonBoard));
    auto* sheep = board.Block<RainbowSheep>(1, 2);
    // The chip at (0, 2) touches the dragon's left side at (1, 2), so this is a true neighbour hit
    // and not merely a distant match.
    board.Match({{0, 2}, {0, 3}});
    board.Seconds(0.5f);
    EXPECT_EQ(sheep->layer(), 3);
    EXPECT_EQ(board.Condemned("RainbowSheep"), 0);

    StandInSource* bomb = board.NewSource();
    board.Blast(kDragonCells, bomb);
    const std::string layerFx = RainbowSheep::kLayerEffect;
    const std::string breakFx = RainbowSheep::kBreakEffect;
    // Four cells were hit by one bomb, yet the effect plays once, in step with the single layer
    // lost.
    EXPECT_EQ(std::count(board.effects.begin(), board.effects.end(), layerFx), 1);
    // The same bomb is used again, so each pass must end the move first. The layers go 2 to 1 to
    // 0.
    for (int i = 0; i < 2; ++i) {
        board.EndMove();
        board.Blast(kDragonCells, bomb);
    }
    board.Seconds(0.5f);
    EXPECT_FALSE(PieceBoard::Alive(sheep));
    EXPECT_EQ(std::count(board.effects.begin(), board.effects.end(), breakFx), 1);
    EXPECT_EQ(board.Condemned("RainbowSheep"), 1) << "announced once, when it breaks";
    EXPECT_EQ(board.At(2, 1)->block(), nullptr) << "its square is free again";
}

// ---------------------------------------------------------------- lantern stack

// The stack's square is (1, 2) .. (2, 1); chips all around it.
const std::vector<std::string> kStackBoard = {"g r r g", "r Ct . b", "y . . p", "g o o g"};

// `layersLeft` counts down from the stack's nine, and `matched` lists the chips cleared together
// in one match.
struct StackCase {
    const char* what;
    std::vector<int2> matched;
    int layersLeft;
};

class StackCases : public ::testing::TestWithParam<StackCase> {};

TEST_P(StackCases, EachTouchingMatchedChipTakesOneLayerAndAnnouncesIt) {
    BlockBoard board;
    ASSERT_TRUE(board.BuildBlocks(kStackBoard));
    auto* tower = board.Block<CanTower>(1, 2);
    ASSERT_NE(tower, nullptr);
    ASSERT_EQ(tower->layerObjects.size(), 9u);
    board.Match(GetParam().matched);
    EXPECT_EQ(tower->layer(), GetParam().layersLeft);
    // The stack announces a goal for each layer lost, unlike the dragon, which announces once when
    // it breaks. With 6 layers left, 9 - 6 = 3.
    EXPECT_EQ(board.Condemned("CanTower"), CanTower::kLayers - GetParam().layersLeft)
        << "one goal count per layer";
    // Counts the lanterns still active, since the stack shows one for each layer left.
    int shown = 0;
    for (const auto& can : tower->layerObjects)
        shown += can.Get() && can->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, GetParam().layersLeft);
    if (GetParam().layersLeft < CanTower::kLayers) {
        EXPECT_FALSE(tower->layerObjects[0]->ActiveSelf()) << "the top lantern goes first";
    }
    // A stack that was not touched never starts to shake, so the diagonal case skips these checks.
    if (GetParam().layersLeft < CanTower::kLayers) {
        ASSERT_TRUE(tower->shakeAnimator);
        // The flag must be up right after the match, before any time has run; only the running
        // animation takes it down.
        EXPECT_TRUE(tower->shakeAnimator->GetBool(CanTower::kShake));
        board.Seconds(1.f);
        EXPECT_FALSE(tower->shakeAnimator->GetBool(CanTower::kShake)) << "the shake's end clears the flag";
    }
}

// Chips count one by one, not by side: (1, 3) and (2, 3) both lie above the square and take 9 to
// 7. (0, 3) meets it only at a corner and shares no edge with it, so it takes nothing.
INSTANTIATE_TEST_SUITE_P(
    Touches, StackCases,
    ::testing::Values(StackCase{"one chip on the left", {{0, 2}}, 8},
                      StackCase{"three chips on three sides", {{0, 2}, {2, 3}, {3, 1}}, 6},
                      StackCase{"two chips along one side", {{1, 3}, {2, 3}}, 7},
                      StackCase{"diagonal chips do not touch", {{0, 3}, {0, 0}, {3, 3}}, 9}));

TEST(StackTest, TheNinthLayerFellsTheStackWithItsBreakEffect) {
    BlockBoard board;
    ASSERT_TRUE(board.BuildBlocks(kStackBoard));
    auto* tower = board.Block<CanTower>(1, 2);
    // Hits without a source, on one cell and within one move, all count here: eight of them take 9
    // to 1. The dragon would ignore each of these.
    for (int i = 0; i < 8; ++i)
        board.At(2, 1)->Hit(HitReason::BombExplosion, nullptr);
    EXPECT_EQ(tower->layer(), 1);
    EXPECT_TRUE(PieceBoard::Alive(tower));
    // The last hit lands on another cell of the square with another reason, and it still fells the
    // stack, since all four cells pass hits to the same piece.
    EXPECT_EQ(board.At(1, 1)->Hit(HitReason::Unknown, nullptr), 3) << "the destroy reward";
    board.Seconds(1.f);
    EXPECT_FALSE(PieceBoard::Alive(tower));
    EXPECT_TRUE(std::any_of(board.effects.begin(), board.effects.end(), [](const std::string& e) {
        return e.find("CanTowerBreakFX") != std::string::npos;
    }));
    EXPECT_EQ(board.Condemned("CanTower"), 9) << "eight lost layers and the fall";
    EXPECT_TRUE(board.errors.empty()) << board.errors.front();
}

// The cases fit drawings minus layers, held between 0 and the number of drawings: 9 - 8 hides 1, 9
// - 12 is held at 0, and 9 + 3 is held at 9. Staying in that range keeps a loop over the hidden
// lanterns inside the list.
TEST(StackTest, HiddenLanternsStayWithinTheStack) {
    struct Case {
        int drawings, layer, hidden;
    };
    for (const Case& c : {Case{9, 9, 0}, Case{9, 8, 1}, Case{9, 0, 9}, Case{9, 12, 0}, Case{9, -3, 9},
                          Case{5, 9, 0}, Case{0, 4, 0}}) {
        SCOPED_TRACE(std::to_string(c.drawings) + " drawings at layer " + std::to_string(c.layer));
        EXPECT_EQ(CanTower::Hidden(c.drawings, c.layer), c.hidden);
    }
}

TEST(BigBlockTest, ASquareLeavingTheBoardIsLeftOutWithAnErrorLine) {
    // Both pieces share the rule. The board itself still builds and only the piece is dropped,
    // leaving its cell empty.
    for (const char* piece : {"Sh", "Ct"}) {
        SCOPED_TRACE(piece);
        BlockBoard board;
        // The square would reach below the bottom row.
        ASSERT_TRUE(board.BuildBlocks({"g g g", std::string("g g ") + piece}));
        EXPECT_EQ(board.At(2, 0)->block(), nullptr);
        EXPECT_TRUE(board.Logged("its 2x2 square leaves the board")) << piece;
        // The log line names level and cell so that a designer can find the spot; 46 is the level
        // `BuildBlocks` uses when none is given.
        EXPECT_TRUE(board.Logged("Level 46, cell (2, 0)"));
    }
}

} // namespace
