/*
 * Plays whole moves against the two kinds of 2x2 ink crate, one with a bottle per colour and one
 * of a single ink, and checks how many layers are left. Crates are built from text rows on an
 * OverlayBoard, then struck by matched neighbours, bombs or direct slot hits. Board time is
 * stepped so that effects can run, and EndMove closes a move and lets a source that has already
 * counted count again. The checks read the crate's layers, the bottles shown, the announced
 * destructions and the logged level errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OverlayBoard.h"
#include "src/board/IChip.h"
#include "src/pieces/GrayBomb.h"
#include "src/pieces/OverlaySupport.h"
#include "src/pieces/SodaBottle.h"
#include "src/pieces/SodaBottleSameColor.h"

using namespace Match3;
using PieceTest::OverlayBoard;

namespace {

constexpr int kBomb = 38;

// A booster as a hit's source: a live content of the board that is no piece.
class SourceBooster : public ILiveContent {};

// The crate covers (0, 2), (1, 2), (0, 1) and (1, 1). Beside it: red (2, 2), blue (2, 1), red
// (0, 0), green (1, 0); far from it: yellow (3, 0).
std::vector<std::string> Rows(const std::string& crate) {
    // The token lands in the top left cell, (0, 2), and the three "." cells beside and below it
    // leave room for the rest of the crate.
    return {crate + " . r g", ". . b y", "r g p y"};
}

// Counts the bottles still visible, which the tests hold equal to the layers left.
int BottlesShown(const std::vector<Engine::Handle<Engine::GameObject>>& bottles) {
    const std::vector<bool> shown = Overlays::Shown(bottles);
    return static_cast<int>(std::count(shown.begin(), shown.end(), true));
}

// One step of a case: chips matched in one move, bombs set off in it, then the move ends.
struct Step {
    std::vector<int2> matched;
    std::vector<int2> bombs;
};

// A crate starts with as many layers as the level has colours, so with 4 colours a result of 4
// means untouched and 0 means destroyed.
struct Case {
    const char* what;
    int colours;
    std::vector<Step> moves;
    int multiLeft;  // layers left of the ink crate
    int sameLeft;   // layers left of a red single-ink crate
};

// Runs each step as one move: matches first, then bombs, then two seconds for blasts and effects,
// then the end-of-move reactions. Returns the layers left, or 0 if the crate is gone.
int Play(OverlayBoard& board, const std::vector<Step>& moves, ISlotContent* crate) {
    for (const Step& move : moves) {
        for (int2 cell : move.matched) {
            IChip* chip = board.At(cell.x, cell.y)->chip();
            if (!chip) {
                ADD_FAILURE() << "no chip at " << cell.ToString();
                continue;
            }
            chip->Hit(HitReason::Matching, nullptr, false);
        }
        std::vector<GrayBomb*> bombs;
        // Puts down the move's bombs before setting one off, so they stand on the board together.
        // One already being destroyed when its turn comes is not hit a second time.
        for (int2 cell : move.bombs) bombs.push_back(board.Put<GrayBomb>(kBomb, cell.x, cell.y));
        for (GrayBomb* bomb : bombs)
            if (bomb && !bomb->destroying()) bomb->Hit(HitReason::Matching, nullptr, false);
        board.Seconds(2.0f);
        // Must follow the move's hits: what counts once per move is freed here, so without it a
        // second red match could not take a further layer.
        board.EndMove();
    }
    // Asked before the crate is used, as a destroyed crate's pointer may be compared but not read.
    if (!PieceTest::PieceBoard::Alive(crate)) return 0;
    return dynamic_cast<ILayered*>(crate)->layer();
}

TEST(SodaCrates, LayersPerMoveAgainstMatchesAndBombs) {
    const int2 red{2, 2}, blue{2, 1}, redBelow{0, 0}, green{1, 0}, far{3, 0};
    // Matches in one move take one layer together, while each bomb takes its own. So red and blue
    // matched at once leave 3 of 4, two bombs leave 2, and a bomb plus a match also leave 2. The
    // single-ink crate is red: a green match leaves it at 4 while the other crate drops to 3.
    const Case cases[] = {
        {"four colours, nothing happens", 4, {}, 4, 4},
        {"one red match beside it", 4, {{{red}, {}}}, 3, 3},
        {"red twice in two moves", 4, {{{red}, {}}, {{redBelow}, {}}}, 3, 2},
        {"red and blue in two moves", 4, {{{red}, {}}, {{blue}, {}}}, 2, 3},
        {"two matches touching it in one move", 4, {{{red, blue}, {}}}, 3, 3},
        {"a green match", 4, {{{green}, {}}}, 3, 4},
        {"a match far away", 4, {{{far}, {}}}, 4, 4},
        {"one bomb whose blast covers two of its slots", 4, {{{}, {blue}}}, 3, 3},
        {"two bombs in one move", 4, {{{}, {blue, red}}}, 2, 2},
        {"a bomb and a match in one move", 4, {{{redBelow}, {blue}}}, 2, 2},
        {"the last layer", 2, {{{red}, {}}, {{green}, {}}}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* kind : {"Q", "Qr"}) {
            SCOPED_TRACE(kind);
            // A fresh board for each case and kind, so layers, effects and announcements start
            // from nothing.
            OverlayBoard board;
            board.colorCount = c.colours;
            ASSERT_TRUE(board.BuildCells(Rows(kind)));
            ISlotContent* crate = board.At(0, 2)->block();
            ASSERT_NE(crate, nullptr);
            EXPECT_EQ(dynamic_cast<ILayered*>(crate)->layer(), c.colours) << "one bottle per colour";
            const int left = Play(board, c.moves, crate);
            EXPECT_EQ(left, std::string(kind) == "Q" ? c.multiLeft : c.sameLeft);
            const int initial = c.colours;
            // One announcement per layer lost, not one per crate: going from 4 layers to 2 must
            // give 2 under the crate's name.
            EXPECT_EQ(board.Condemned(std::string(kind) == "Q" ? "SodaBottle" : "SodaBottleSameColor"), initial - left)
                << "every emptied bottle is announced once";
            // The destroyed case comes first because the branches after it cast `crate`, which
            // must not be touched once it is gone.
            if (left == 0) {
                for (int2 cell : {int2{0, 2}, int2{1, 2}, int2{0, 1}, int2{1, 1}})
                    EXPECT_EQ(board.At(cell.x, cell.y)->block(), nullptr) << "the crate left " << cell.ToString();
                EXPECT_NE(std::find(board.effects.begin(), board.effects.end(), std::string(SodaCrate::kEffect)),
                          board.effects.end());
            } else if (auto* multi = dynamic_cast<SodaBottle*>(crate)) {
                EXPECT_EQ(BottlesShown(multi->layerObjects), left);
                EXPECT_EQ(static_cast<int>(multi->layerColors.size()), left) << "a layer for each full bottle";
            } else if (auto* same = dynamic_cast<SodaBottleSameColor*>(crate)) {
                EXPECT_EQ(BottlesShown(same->layerObjects), left);
            }
            EXPECT_TRUE(board.errors.empty()) << board.errors.front();
        }
    }
}

TEST(SodaCrates, TheEmptiedBottleIsTheMatchedColoursAndItsGoalIconNamesIt) {
    OverlayBoard board;
    board.colorCount = 4;
    ASSERT_TRUE(board.BuildCells(Rows("Q")));
    auto* crate = dynamic_cast<SodaBottle*>(board.At(0, 2)->block());
    ASSERT_NE(crate, nullptr);
    // With four colours the bottles are filled in colour order, so blue has index 2; the checks
    // below rely on that.
    EXPECT_EQ(crate->layoutColors, (std::vector<ItemColor>{ItemColor::Red, ItemColor::Green, ItemColor::Blue,
                                                            ItemColor::Yellow}));
    // Before a bottle is emptied the icon name comes back unchanged; after the blue match it gains
    // the colour, "sodabottle" becoming "sodabottleblue".
    EXPECT_EQ(crate->GetGoalIconName("sodabottle", ItemColor::Unknown), "sodabottle");
    board.At(2, 1)->chip()->Hit(HitReason::Matching, nullptr, false);
    board.Seconds(1.0f);
    // Index 2 is the blue bottle just emptied. The last two are hidden because a four-colour level
    // leaves two of the six bottles unused.
    EXPECT_EQ(Overlays::Shown(crate->layerObjects), (std::vector<bool>{true, true, false, true, false, false}));
    EXPECT_EQ(crate->GetGoalIconName("sodabottle", ItemColor::Unknown), "sodabottleblue");
    EXPECT_NE(std::find(board.effects.begin(), board.effects.end(), SodaCrate::ColourEffect(ItemColor::Blue)),
              board.effects.end());
}

TEST(SodaCrates, AHitWithoutASourceEmptiesAFullBottleAndNeverAnEmptyOne) {
    OverlayBoard board;
    board.colorCount = 2;
    ASSERT_TRUE(board.BuildCells(Rows("Q")));
    auto* crate = dynamic_cast<SodaBottle*>(board.At(0, 2)->block());
    ASSERT_NE(crate, nullptr);
    // A red match empties red; then a hit of no source (a hammer) must take green, the one left.
    board.At(2, 2)->chip()->Hit(HitReason::Matching, nullptr, false);
    board.Seconds(1.0f);
    board.EndMove();
    // An emptied colour leaves the list, so the entries left are exactly the bottles that can
    // still be taken.
    EXPECT_EQ(crate->layerColors, std::vector<ItemColor>{ItemColor::Green});
    // Strikes a covered cell other than the one the crate was written in, with no source; the hit
    // still has to reach the crate and take its last layer.
    board.At(1, 1)->Hit(HitReason::Booster, nullptr);
    board.Seconds(2.0f);
    EXPECT_FALSE(board.Alive(crate));
    EXPECT_EQ(board.Condemned("SodaBottle"), 2);
}

// Follows one booster through 4 layers: four hits in one move take one layer, leaving 3, and a hit
// after EndMove takes the next, leaving 2.
TEST(SodaCrates, OneSourceTakesOneLayerWhateverItHitsAndTheReactionFreesIt) {
    OverlayBoard board;
    board.colorCount = 4;
    ASSERT_TRUE(board.BuildCells(Rows("Qr")));
    auto* crate = dynamic_cast<SodaBottleSameColor*>(board.At(0, 2)->block());
    ASSERT_NE(crate, nullptr);
    auto* booster = Engine::GameObject::Create("Booster")->AddComponent<SourceBooster>();
    ILiveContent::Add(booster);
    // These four cells belong to the same crate, so they are four hits from one source on one
    // piece.
    for (int2 cell : {int2{0, 2}, int2{1, 2}, int2{0, 1}, int2{1, 1}})
        board.At(cell.x, cell.y)->Hit(HitReason::Booster, booster);
    EXPECT_EQ(crate->layer(), 3);
    board.At(0, 2)->Hit(HitReason::Matching, booster);
    EXPECT_EQ(crate->layer(), 3) << "a sourced hit of another reason does nothing";
    board.EndMove();
    board.At(0, 2)->Hit(HitReason::Booster, booster);
    EXPECT_EQ(crate->layer(), 2) << "the next move the same source counts again";
    booster->Kill();
}

// Level values out of range take the nearest valid one with an error line naming level, cell and piece.
TEST(SodaCrates, BadLevelValues) {
    // `layers` and `colour` are the values after correction, and `logged` is a piece of the
    // expected error line, null where the level is valid and must log nothing.
    struct Case {
        const char* what;
        const char* crate;
        int colours;
        int layers;
        ItemColor colour;
        const char* logged;
    };
    // Colour values 7 and 100 both end at Orange, the highest chip colour, and seven colours are
    // cut to six layers. The single blue layer is the valid case.
    const Case cases[] = {
        {"a single-ink colour past the chip colours", "Q7", 4, 4, ItemColor::Orange, "\"color\" 7"},
        {"a single-ink crate of no colour", "Q100", 4, 4, ItemColor::Orange, "\"color\" 100"},
        {"seven colours for six bottles", "Q", 7, 6, ItemColor::Unknown, "7 colours for 6 bottles"},
        {"one colour", "Qb", 1, 1, ItemColor::Blue, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OverlayBoard board;
        board.colorCount = c.colours;
        // Passes a level number of its own, so the check below can tell that the error line names
        // this level.
        ASSERT_TRUE(board.BuildCells(Rows(c.crate), 44));
        ISlotContent* crate = board.At(0, 2)->block();
        ASSERT_NE(crate, nullptr);
        EXPECT_EQ(dynamic_cast<ILayered*>(crate)->layer(), c.layers);
        // The colour is checked for single-ink crates alone; the Unknown in the seven-colour row
        // is not compared.
        if (auto* same = dynamic_cast<SodaBottleSameColor*>(crate)) EXPECT_EQ(same->Color, c.colour);
        if (c.logged) {
            EXPECT_TRUE(board.Logged(c.logged));
            EXPECT_TRUE(board.Logged("Level 44, cell (0, 2)"));
        } else {
            EXPECT_TRUE(board.errors.empty()) << board.errors.front();
        }
    }
}

} // namespace
