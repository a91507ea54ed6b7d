/*
 * Drives breakable board pieces on small boards written as text rows, matching chips beside them
 * or hitting their slots, then checks what is left. Build turns the rows into slots, Match or Hit
 * starts a change and Seconds or StepFrames lets it play out. The rows are listed top first, so
 * the last string is y = 0. Results are read back from the piece itself and from the lists the
 * board gathers: condemned, effects and errors. Table tests make a new board for each row, so no
 * state passes from one row to the next.
 */
#include <gtest/gtest.h>

#include "PieceBoard.h"
#include "src/pieces/BalloonChip.h"
#include "src/pieces/CoinChip.h"
#include "src/pieces/ColorBalloon.h"
#include "src/pieces/Honey.h"
#include "src/pieces/HoneyPot.h"
#include "src/pieces/RainbowHorseChip.h"
#include "src/pieces/StoneChip.h"

using namespace Match3;
using PieceTest::PieceBoard;

namespace {

// Tests of this fixture are themselves the board, so they call Build, Match and Piece directly.
// The NeighbourChipCases tests stay outside it because they need a new PieceBoard per table row.
class NeighbourChipTest : public PieceBoard, public ::testing::Test {};

// What is left of the piece at `piece` after the moves: its layers, 1 for a piece without layers,
// 0 once it is gone.
int LayersLeft(ISlotContent* piece) {
    // Must come first: a piece that is gone is answered with 0 before the cast below looks into
    // it.
    if (!PieceBoard::Alive(piece)) return 0;
    if (auto* layered = dynamic_cast<ILayered*>(piece)) return layered->layer();
    return 1;
}

// Every neighbour-hit piece against matches beside it, one move after another. The piece sits at
// (1, 1) of a 3x3 board of plain chips; chips fall into what the matches empty, so the piece is
// followed by identity, not by cell.
TEST(NeighbourChipCases, MatchesBesideEachPieceAgainstItsLayersAndState) {
    struct Case {
        const char* what;
        std::string piece;
        // The outer list is played move by move; an inner list holds chips matched together in one
        // call.
        std::vector<std::vector<int2>> moves;
        int left;
    };
    // twoBeside matches both chips in one move, while {leftChip, belowChip} in a row spends two
    // moves. Lanterns lose a layer per touching chip either way: 3 - 2 = 1. Coordinates are (x,
    // y), so {0, 1} is the red chip at the left and {1, 0} the blue one below.
    const std::vector<int2> leftChip{{0, 1}}, belowChip{{1, 0}}, twoBeside{{0, 1}, {1, 0}};
    const std::vector<int2> diagonal{{0, 0}}, farAway{{2, 2}};
    // The pebble rows depend on its count, which starts at 1: the first chip beside it brings that
    // to 0 and the piece still stands, and the next chip breaks it. That is why one chip leaves 1
    // and two leave 0, whether they come in one move or two.
    const Case cases[] = {
        {"a lantern of three, one chip beside", "B3", {leftChip}, 2},
        {"a lantern of three, one match touching it with two chips", "B3", {twoBeside}, 1},
        {"a lantern of three touched in two moves", "B3", {leftChip, belowChip}, 1},
        {"a lantern of one, one chip beside", "B1", {leftChip}, 0},
        {"a lantern of three, a diagonal chip", "B3", {diagonal}, 3},
        {"a purse of two, one chip beside", "C2", {leftChip}, 1},
        {"a purse of two touched twice", "C2", {leftChip, belowChip}, 0},
        {"a blue dyed lantern, a blue chip beside", "Db", {belowChip}, 0},
        {"a blue dyed lantern, a red chip beside", "Db", {leftChip}, 1},
        {"a pebble, the first chip beside", "S", {leftChip}, 1},
        {"a pebble, the second chip of the same match", "S", {twoBeside}, 0},
        {"a pebble, chips beside in two moves", "S", {leftChip, belowChip}, 0},
        {"a wax pot, one chip beside", "H", {leftChip}, 0},
        {"a wax pot, a chip far away", "H", {farAway}, 1},
        {"a glass star, chips on two sides", "R", {twoBeside}, 1},
        {"a wax drip, one chip beside", "W", {leftChip}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PieceBoard board;
        // Left of the piece red, below it blue.
        ASSERT_TRUE(board.Build({"g g g", "r " + c.piece + " g", "b b g"}));
        Slot* slot = board.At(1, 1);
        // A piece may sit in its slot as a block or as a chip, so the block is tried first. The
        // cast gives both branches of the conditional one common pointer type.
        ISlotContent* piece = slot->block() ? static_cast<ISlotContent*>(slot->block()) : slot->chip();
        ASSERT_NE(piece, nullptr);
        for (const auto& move : c.moves) {
            board.Match(move);
            // A second of board time lets the destruction and the falling finish before the next
            // move's cells are looked up. Without it the next match would meet a board still in
            // motion.
            board.Seconds(1.0f);
        }
        EXPECT_EQ(LayersLeft(piece), c.left);
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(board.errors.empty()) << board.errors.front();
    }
}

// Neighbour hits carry no match reason: a lantern broken by a match never breaks the lantern
// beside it, and a pebble broken beside a pot never counts for the pot.
TEST_F(NeighbourChipTest, NothingCascades) {
    // The match at (0, 1) touches the first lantern but is two cells from the second. The second
    // could break only through the first one's destruction, which is the link under test.
    ASSERT_TRUE(Build({"g g g g", "r B1 B1 g", "b b b b"}));
    auto* first = Piece<BalloonChip>(1, 1);
    auto* second = Piece<BalloonChip>(2, 1);
    Match({{0, 1}});
    Seconds(1.0f);
    EXPECT_FALSE(Alive(first));
    EXPECT_TRUE(Alive(second));
    EXPECT_EQ(Condemned("BalloonChip"), 1);
    const auto lantern = std::find_if(condemned.begin(), condemned.end(),
                                      [](const auto& c) { return c.first == "BalloonChip"; });
    // Stops the test before the iterator is dereferenced if no lantern was recorded.
    ASSERT_NE(lantern, condemned.end());
    EXPECT_EQ(lantern->second, HitReason::Unknown) << "a neighbour rule answers with a hit of no reason";
}

TEST_F(NeighbourChipTest, AStoneMatchedBesideHoneyLeavesItButTheHoneyPotBreaks) {
    // Pebbles are not matched by the tap rule, but a bomb-mix could condemn one with any reason;
    // here one is condemned as matched, beside a wax drip and a wax pot.
    ASSERT_TRUE(Build({"g W g", "g S H", "g g g"}));
    auto* honey = Piece<Honey>(1, 2);
    auto* pot = Piece<HoneyPot>(2, 1);
    auto* stone = Piece<StoneChip>(1, 1);
    // Hits the piece itself instead of going through Match, so its reason is Matching although no
    // chips were matched.
    stone->Hit(HitReason::Matching, nullptr, false);
    // Kept short on purpose: the pebble is gone after 0.1 s, while the pot is still present and
    // can be asked whether it is being destroyed.
    Seconds(0.1f);
    EXPECT_TRUE(Alive(honey)) << "a pebble never counts for a drip";
    EXPECT_FALSE(Alive(stone));
    EXPECT_TRUE(pot->destroying()) << "a pot counts pebbles too";
}

TEST_F(NeighbourChipTest, NeighbouringPebblesNeverCountForAPebble) {
    ASSERT_TRUE(Build({"g g g", "r S S", "g g g"}));
    auto* left = Piece<StoneChip>(1, 1);
    auto* right = Piece<StoneChip>(2, 1);
    // Both chips touch the left pebble, taking its count from 1 to 0 and then breaking it. Neither
    // lies beside the right one, so a changed count there could come only from the left pebble's
    // break.
    Match({{0, 1}, {1, 0}});
    Seconds(1.0f);
    EXPECT_FALSE(Alive(left));
    EXPECT_TRUE(Alive(right));
    EXPECT_EQ(right->destroyCount, 1) << "the pebble beside it was broken by a neighbour hit";
}

TEST(NeighbourChipCases, CagedPiecesIgnoreMatchesOrHandTheHitToTheCage) {
    struct Case {
        const char* piece;
        int cageHits;
        int left;
    };
    // Of these five, only the wax pot passes the hit on to its cage. The dyed lantern is red on
    // purpose: the red chip at its left would count for it, so its survival is owed to the cage
    // and not to a wrong colour.
    const Case cases[] = {{"B2", 0, 2}, {"C2", 0, 2}, {"Dr", 0, 1}, {"H", 1, 1}, {"W", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        PieceBoard board;
        ASSERT_TRUE(board.Build({"g g g", std::string("r ") + c.piece + " g", "g g g"}));
        Slot* slot = board.At(1, 1);
        ISlotContent* piece = slot->block() ? static_cast<ISlotContent*>(slot->block()) : slot->chip();
        // The cage is fetched before the match, so that its hit count covers the whole move.
        auto* cage = board.Cage(1, 1);
        board.Match({{0, 1}});
        board.Seconds(1.0f);
        EXPECT_EQ(cage->hits, c.cageHits);
        EXPECT_EQ(LayersLeft(piece), c.left);
    }
    // A pebble counts down under its cage and then hits the cage at each further match.
    PieceBoard board;
    ASSERT_TRUE(board.Build({"g g g", "r S g", "b b g"}));
    auto* stone = board.Piece<StoneChip>(1, 1);
    auto* cage = board.Cage(1, 1);
    // Two chips in one match show both steps: the first brings the count from 1 to 0, the second
    // finds it at 0 and hits the cage. Hence one cage hit and a pebble that still stands.
    board.Match({{0, 1}, {1, 0}});
    board.Seconds(1.0f);
    EXPECT_EQ(cage->hits, 1);
    EXPECT_TRUE(PieceBoard::Alive(stone));
}

// Direct hits on a piece's own slot (bombs, boosters) break what neighbour matches cannot.
TEST(NeighbourChipCases, DirectHitsBreakEveryPiece) {
    struct Case {
        const char* piece;
        HitReason reason;
        int reward;
        int left;
    };
    // Reward is what the slot's Hit returns. The wax pot gives 3 where the others give 1, and a
    // lantern of three gives its 1 while losing a single layer, so 2 are left.
    const Case cases[] = {
        {"R", HitReason::BombExplosion, 1, 0}, {"R", HitReason::Booster, 1, 0},
        {"Db", HitReason::BombExplosion, 1, 0}, {"B3", HitReason::BombExplosion, 1, 2},
        {"S", HitReason::Booster, 1, 0},        {"H", HitReason::BombExplosion, 3, 0},
        {"W", HitReason::BombExplosion, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        PieceBoard board;
        ASSERT_TRUE(board.Build({"g g g", std::string("r ") + c.piece + " g", "g g g"}));
        Slot* slot = board.At(1, 1);
        ISlotContent* piece = slot->block() ? static_cast<ISlotContent*>(slot->block()) : slot->chip();
        // The return value is available at once; the layers are read only after the destruction
        // has had time to run.
        EXPECT_EQ(slot->Hit(c.reason, nullptr), c.reward);
        board.Seconds(1.0f);
        EXPECT_EQ(LayersLeft(piece), c.left);
    }
}

TEST_F(NeighbourChipTest, ABrokenPotLeavesADripInItsSlotAFractionOfASecondLater) {
    ASSERT_TRUE(Build({"g g g", "r H g", "g g g"}));
    Slot* slot = At(1, 1);
    Match({{0, 1}});
    ASSERT_EQ(Condemned("HoneyPot"), 1);
    // Frames are counted exactly because the drip's moment is under test: 7 frames is one for the
    // routine plus 0.1 s, and 6 more reach 0.2 s. A longer step here would jump past the moment
    // when the drip must still be absent.
    runtime.StepFrames(1 + 6); // the destroying routine's frame, then 0.1 s
    // The cast yields null both for an empty slot and for some other block, so either state passes
    // as "not yet".
    EXPECT_EQ(dynamic_cast<Honey*>(slot->block()), nullptr) << "not yet";
    runtime.StepFrames(6); // 0.2 s after the burst began
    auto* honey = dynamic_cast<Honey*>(slot->block());
    ASSERT_NE(honey, nullptr);
    EXPECT_EQ(honey->elementId, 8);
    EXPECT_EQ(slot->chip(), nullptr) << "the drip holds no chip";
    EXPECT_NE(std::find(effects.begin(), effects.end(),
                        "Match3Submodule/Export/Match/LevelPrefabs/Feature/HoneyPot/Fengmi_bottle_destroy"),
              effects.end());
    // The drip breaks at the next match beside it.
    Match({{1, 2}});
    // Half a second covers the drip's own destruction, after which the pointer may be used only
    // for the Alive check.
    Seconds(0.5f);
    EXPECT_FALSE(Alive(honey));
    EXPECT_NE(std::find(effects.begin(), effects.end(),
                        "Match3Submodule/Export/Match/LevelPrefabs/Feature/HoneyPot/Fengmi_destroy"),
              effects.end());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST(NeighbourChipCases, EachPieceShowsItsOwnBreakEffect) {
    struct Case {
        const char* piece;
        HitReason reason;
        const char* effect;
    };
    // Common start of the effect paths; a row's effect is appended to it to make the full name.
    const std::string fx = "Match3Submodule/Export/Match/LevelPrefabs/";
    const Case cases[] = {
        {"B1", HitReason::BombExplosion, "MatchEffect/BalloonPopFX"},
        {"C1", HitReason::BombExplosion, "Feature/Coin_destroy"},
        {"Dp", HitReason::BombExplosion, "MatchEffect/ColorBalloonPop_purple"},
        {"R", HitReason::BombExplosion, "MatchEffect/RainbowHorseBreakFX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        PieceBoard board;
        ASSERT_TRUE(board.Build({"g", c.piece}));
        board.At(0, 0)->Hit(c.reason, nullptr);
        board.Seconds(0.2f);
        // Compares the whole list, so a second effect or a repeated one fails as much as a wrong
        // name does.
        EXPECT_EQ(board.effects, std::vector<std::string>{fx + c.effect});
        EXPECT_TRUE(board.errors.empty()) << board.errors.front();
    }
}

TEST(NeighbourChipCases, LostLayersAreHiddenAndAReusedPieceShowsItsTemplateAgain) {
    for (const char* kind : {"B3", "C3"}) {
        SCOPED_TRACE(kind);
        PieceBoard board;
        ASSERT_TRUE(board.Build({"g", kind}));
        auto* piece = board.Piece<LayeredNeighbourChip>(0, 0);
        // The patterns below need exactly three drawings: with three, one drawing shows per layer
        // count, while fewer would be stacked.
        ASSERT_EQ(piece->layerObjects.size(), 3u);
        EXPECT_EQ(piece->Shown(), (std::vector<bool>{false, false, true}));
        // One hit takes the piece from 3 layers to 2, so the shown drawing moves from index 2 to
        // index 1.
        board.At(0, 0)->Hit(HitReason::BombExplosion, nullptr);
        EXPECT_EQ(piece->Shown(), (std::vector<bool>{false, true, false}));
        // Called directly to reach the look of zero layers without destroying the piece, which is
        // needed again for the reuse below.
        piece->OnChangeLayer(0);
        for (const auto& drawing : piece->layerObjects) EXPECT_TRUE(drawing) << "hidden, never destroyed";
        EXPECT_EQ(piece->Shown(), (std::vector<bool>{false, false, false}));
        // Back to the pool and out again, as a generator would take it.
        piece->Reset();
        piece->Initialize();
        // The 3 from the level cell does not survive the reuse: the piece restarts with one layer,
        // and so its first drawing is the one shown.
        EXPECT_EQ(piece->layer(), 1);
        EXPECT_EQ(piece->Shown(), (std::vector<bool>{true, false, false}));
    }
}

TEST_F(NeighbourChipTest, AReusedPebbleStartsAgainFromItsTemplateCount) {
    ASSERT_TRUE(Build({"g g", "r S"}));
    auto* stone = Piece<StoneChip>(1, 0);
    EXPECT_EQ(stone->destroyCount, 1) << "the template's sign";
    // The count drops within the match itself, so no time has to pass before it is read. At 0 the
    // pebble still exists, which lets the test reset it.
    Match({{0, 0}});
    EXPECT_EQ(stone->destroyCount, 0);
    stone->Reset();
    stone->Initialize();
    EXPECT_EQ(stone->destroyCount, 1);
}

TEST(NeighbourChipCases, PebbleCountFromTheTemplateSign) {
    // A sign counts only if the whole text is a number that is not negative: "3" gives 3 and "0"
    // stays 0. Otherwise the count is 1, so "2a" gives 1 and not 2, and "-2" gives 1 as well.
    const std::pair<const char*, int> cases[] = {{"", 1}, {"1", 1}, {"3", 3}, {"0", 0}, {"x", 1}, {"-2", 1}, {"2a", 1}};
    for (const auto& [sign, count] : cases) EXPECT_EQ(StoneChip::CountFromSign(sign), count) << '"' << sign << '"';
}

TEST_F(NeighbourChipTest, ADyedLanternShowsItsColourAndNamesItsGoalIcon) {
    ASSERT_TRUE(Build({"Dy"}));
    auto* balloon = Piece<ColorBalloon>(0, 0);
    EXPECT_EQ(balloon->color(), ItemColor::Yellow);
    // The colour in the icon name is the lantern's own: Unknown is passed in, yet "yellow" is
    // appended to the given base name.
    EXPECT_EQ(balloon->GetGoalIconName("colorballoon", ItemColor::Unknown), "colorballoonyellow");
}

// Level values a piece cannot show: an error line naming level, cell and piece, and the nearest
// valid value.
TEST(NeighbourChipCases, BadLevelValuesTakeTheNearestValidOneWithAnErrorLine) {
    struct Case {
        const char* cell;
        int layer;       // for layered pieces
        ItemColor color; // for the dyed lantern
        // Null means the value is accepted without an error line.
        const char* error;
    };
    // Layer counts below 1 become 1 silently, but counts above the number of drawings are
    // reported: 5 becomes 3 with a line. Colours are limited at both ends with a line, so 6 and
    // 100 become 5 and -1 becomes 0.
    const Case cases[] = {
        {"B3", 3, ItemColor::Unknown, nullptr},
        {"B0", 1, ItemColor::Unknown, nullptr},
        {"B-4", 1, ItemColor::Unknown, nullptr},
        {"B5", 3, ItemColor::Unknown, "\"layer\" 5 is more than its 3 layers; 3 used"},
        {"C9", 3, ItemColor::Unknown, "\"layer\" 9 is more than its 3 layers; 3 used"},
        {"Do", 0, ItemColor::Orange, nullptr},
        {"D100", 0, ItemColor::Orange, "\"color\" 100 is not a chip colour; 5 used"},
        {"D6", 0, ItemColor::Orange, "\"color\" 6 is not a chip colour; 5 used"},
        {"D-1", 0, ItemColor::Red, "\"color\" -1 is not a chip colour; 0 used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        PieceBoard board;
        // The 17 is the level number, which the error line has to name.
        ASSERT_TRUE(board.Build({"g g", std::string("g ") + c.cell}, 17));
        ISlotContent* piece = board.At(1, 0)->chip();
        // A dyed lantern has no layers and a plain one no colour, so one of these two checks is
        // skipped and the unused column of the row does not matter.
        if (auto* layered = dynamic_cast<ILayered*>(piece)) EXPECT_EQ(layered->layer(), c.layer);
        if (auto* colored = dynamic_cast<ColorBalloon*>(piece)) EXPECT_EQ(colored->color(), c.color);
        if (!c.error) {
            EXPECT_TRUE(board.errors.empty()) << board.errors.front();
            continue;
        }
        // Exactly one line is expected, and front() below relies on the list not being empty.
        ASSERT_EQ(board.errors.size(), 1u);
        const std::string& line = board.errors.front();
        EXPECT_NE(line.find("Level 17"), std::string::npos) << line;
        EXPECT_NE(line.find("(1, 0)"), std::string::npos) << line;
        // The first letter of the cell text selects the class name the line must contain.
        EXPECT_NE(line.find(c.cell[0] == 'B' ? "BalloonChip" : c.cell[0] == 'C' ? "CoinChip" : "ColorBalloon"),
                  std::string::npos)
            << line;
        EXPECT_NE(line.find(c.error), std::string::npos) << line;
    }
}

} // namespace
