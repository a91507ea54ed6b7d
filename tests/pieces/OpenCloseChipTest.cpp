/*
 * Plays two pieces that open and close, the jar (PearlChip) and the shutter (Shell), through whole
 * moves and checks what state each move leaves them in. The table tests hand their cases to Play,
 * which builds a fresh board per case, lets Apply cause one event, ends the move and compares
 * State with the expected word. The fixture tests drive the board directly to look inside a move,
 * at cages, at animation and at reuse. Order matters throughout: hits come first, then time, then
 * EndMove, because the reactions that flip or close a piece run there.
 */
#include <gtest/gtest.h>

#include "ChipBoard.h"
#include "src/pieces/PearlChip.h"
#include "src/pieces/Shell.h"

using namespace Match3;
using ChipTest::ChipBoard;

namespace {

// The fixture is itself a board, so its tests call Build, Match and EndMove unqualified. The table
// tests use plain TEST instead, since Play makes its own board for each case.
class OpenCloseChipTest : public ChipBoard, public ::testing::Test {};

// What happens to a piece during one move, before the move's reactions run.
enum class Event { None, MatchBeside, MatchDiagonal, BoosterHit, BombHit, TapHit };

void Apply(ChipBoard& board, Event e) {
    switch (e) {
        case Event::None: break;
        // (0, 1) is the straight left neighbour of the piece at (1, 1), while (0, 0) below is only
        // diagonal to it.
        case Event::MatchBeside: board.Match({{0, 1}}); break;
        case Event::MatchDiagonal: board.Match({{0, 0}}); break;
        case Event::BoosterHit: board.At(1, 1)->Hit(HitReason::Booster, nullptr); break;
        case Event::BombHit: board.At(1, 1)->Hit(HitReason::BombExplosion, nullptr); break;
        case Event::TapHit: board.At(1, 1)->Hit(HitReason::Matching, nullptr); break;
    }
    // Time passes before the caller ends the move, so the effects of the hit have run when the
    // reactions look at the piece.
    board.Seconds(0.5f);
}

// The state after each move: "closed", "open", "open+new" (opened in this move), "gone".
template <class T> std::string State(T* piece) {
    // Alive is asked first, so the flags are read only from a piece that still exists.
    if (!ChipBoard::Alive(piece) || piece->destroying()) return "gone";
    if (!piece->open()) return "closed";
    return piece->newOpen ? "open+new" : "open";
}

// moves and after run in parallel: after[m] is the state once moves[m] and its reactions are done.
struct Case {
    const char* what;
    const char* piece;
    std::vector<Event> moves;
    // The state after each move's reactions.
    std::vector<std::string> after;
};

// Each piece sits at (1, 1) of a 3x3 board of plain chips; each move applies its event and then
// runs the move's reactions.
template <class T> void Play(const Case& c) {
    SCOPED_TRACE(c.what);
    ChipBoard board;
    // Rows are given top first, so the middle string is y = 1 and its second cell is (1, 1).
    ASSERT_TRUE(board.Build({"g g g", "r " + std::string(c.piece) + " g", "b b g"}));
    T* piece = board.Piece<T>(1, 1);
    ASSERT_NE(piece, nullptr);
    // The loop indexes after by move number, so the sizes must agree before it starts.
    ASSERT_EQ(c.moves.size(), c.after.size());
    for (size_t m = 0; m < c.moves.size(); ++m) {
        Apply(board, c.moves[m]);
        board.EndMove();
        EXPECT_EQ(State(piece), c.after[m]) << "after move " << m + 1;
    }
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(board.errors.empty()) << board.errors.front();
}

TEST(OpenCloseChipCases, FireflyJarAgainstItsState) {
    using E = Event;
    // The jar flips at the end of each move it survives. A closed jar that ignores a hit therefore
    // still reads "open" afterwards, the same result as when it is left alone.
    const Case cases[] = {
        {"closed, left alone: flips open, then closed again", "J", {E::None, E::None}, {"open", "closed"}},
        {"open, left alone: closed, then open again", "J+", {E::None, E::None}, {"closed", "open"}},
        {"closed, a match beside does nothing", "J", {E::MatchBeside}, {"open"}},
        {"closed, a booster on its slot does nothing", "J", {E::BoosterHit}, {"open"}},
        {"closed, a bomb on its slot does nothing", "J", {E::BombHit}, {"open"}},
        {"open, a match beside destroys it", "J+", {E::MatchBeside}, {"gone"}},
        {"open, a diagonal match does not", "J+", {E::MatchDiagonal}, {"closed"}},
        {"open, a bomb on its slot destroys it", "J+", {E::BombHit}, {"gone"}},
        {"closed, opened by the move's end, then matched beside", "J", {E::None, E::MatchBeside}, {"open", "gone"}},
    };
    for (const Case& c : cases) Play<PearlChip>(c);
}

TEST(OpenCloseChipCases, LanternShutterOverTwoMoves) {
    using E = Event;
    // A match or bomb opens the shutter and marks it newOpen; the first EndMove keeps it open and
    // drops the mark, so the state reads "open" and not "open+new", and the second closes it. A
    // booster gives no such extra move.
    const Case cases[] = {
        {"opened by a match stays open through the next move, then closes", "L",
         {E::MatchBeside, E::None}, {"open", "closed"}},
        {"opened by a match, matched beside in the next move", "L", {E::MatchBeside, E::MatchBeside}, {"open", "gone"}},
        {"opened by a bomb hit stays through the next move", "L", {E::BombHit, E::None}, {"open", "closed"}},
        {"opened by a booster closes at the end of the same move", "L", {E::BoosterHit}, {"closed"}},
        {"open from the level, left alone, closes", "L+", {E::None}, {"closed"}},
        {"open from the level, a hit destroys it", "L+", {E::BoosterHit}, {"gone"}},
        {"closed, a diagonal match does nothing", "L", {E::MatchDiagonal}, {"closed"}},
    };
    for (const Case& c : cases) Play<Shell>(c);
}

TEST_F(OpenCloseChipTest, AMatchBesideOpensTheShutterWithinTheMove) {
    // The same match's second chip beside it finds it opened in this move and leaves it.
    ASSERT_TRUE(Build({"g g g", "r L g", "b r g"}));
    auto* shell = Piece<Shell>(1, 1);
    // Both cells are straight neighbours, left and below. EndMove is not called, so newOpen must
    // still be set.
    Match({{0, 1}, {1, 0}});
    EXPECT_TRUE(shell->open());
    EXPECT_TRUE(shell->newOpen);
    EXPECT_FALSE(shell->destroying());
}

TEST_F(OpenCloseChipTest, ClosedJarHitsAnswerNothing) {
    ASSERT_TRUE(Build({"g J g"}));
    // The three hits land on the same jar in turn. No move ends between them, so nothing flips it
    // and it must still be closed afterwards.
    for (HitReason reason : {HitReason::Booster, HitReason::BombExplosion, HitReason::Matching})
        EXPECT_EQ(At(1, 0)->Hit(reason, nullptr), 0);
    EXPECT_FALSE(Piece<PearlChip>(1, 0)->open());
    EXPECT_FALSE(Piece<PearlChip>(1, 0)->destroying());
}

TEST_F(OpenCloseChipTest, CoveredPiecesAreLeftOutOfTheirReactionsAndACagedShutterStaysShut) {
    ASSERT_TRUE(Build({"g g g", "r L J", "g g g"}));
    auto* shell = Piece<Shell>(1, 1);
    auto* pearl = Piece<PearlChip>(2, 1);
    // The cages go on before the match and the end of the move, the two moments at which the
    // shutter and the jar would otherwise open.
    Cage(1, 1);
    Cage(2, 1);
    Match({{0, 1}});
    Seconds(0.5f);
    EndMove();
    EXPECT_FALSE(shell->open()) << "a caged shutter does not open for a match beside it";
    EXPECT_FALSE(pearl->open()) << "a caged jar does not flip";
}

TEST_F(OpenCloseChipTest, TheShutterAnimatesOpenAndClosedAndEndsOnItsStillDrawing) {
    ASSERT_TRUE(Build({"g g g", "r L g", "b b g"}));
    auto* shell = Piece<Shell>(1, 1);
    ASSERT_TRUE(shell->appearAnimator && shell->openAnimator && shell->closeAnimator);
    Match({{0, 1}});
    Seconds(1.0f);
    EXPECT_TRUE(shell->openLayers->ActiveSelf());
    EXPECT_FALSE(shell->closeLayers->ActiveSelf());
    EXPECT_TRUE(shell->openAnimator->gameObject()->ActiveSelf()) << "the loop plays once the appear clip is over";
    EXPECT_FALSE(shell->appearAnimator->gameObject()->ActiveSelf());
    // The first end of move only uses up the newly opened mark; it takes the second one to close
    // the shutter.
    EndMove();
    EndMove();
    Seconds(1.0f);
    EXPECT_FALSE(shell->open());
    EXPECT_TRUE(shell->closeLayers->ActiveSelf());
    EXPECT_FALSE(shell->openLayers->ActiveSelf());
    for (auto* a : {shell->appearAnimator.Get(), shell->openAnimator.Get(), shell->closeAnimator.Get()})
        EXPECT_FALSE(a->gameObject()->ActiveSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(OpenCloseChipTest, ReusedPiecesStartClosedAndStill) {
    ASSERT_TRUE(Build({"g g g", "r L J+", "b b g"}));
    auto* shell = Piece<Shell>(1, 1);
    auto* pearl = Piece<PearlChip>(2, 1);
    Match({{0, 1}});
    // Without this check the assertions after Reuse could pass on a shutter that had never opened.
    ASSERT_TRUE(shell->open());
    Reuse(shell);
    Reuse(pearl);
    EXPECT_FALSE(shell->open());
    EXPECT_FALSE(shell->newOpen);
    EXPECT_TRUE(shell->closeLayers->ActiveSelf());
    EXPECT_FALSE(pearl->open());
    EXPECT_TRUE(pearl->closeLayer->ActiveSelf());
    EXPECT_FALSE(pearl->openLayer->ActiveSelf());
}

} // namespace
