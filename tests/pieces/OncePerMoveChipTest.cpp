/*
 * Checks pieces that lose at most one layer to matches in a move, however many matched chips touch
 * them, while direct hits are not limited in this way. A board is built from text rows, Match and
 * Hit act on it, Seconds lets the effects play, and EndMove closes the move and clears the mark a
 * piece keeps about having been hit. That order matters: a second match before EndMove would still
 * belong to the same move.
 */
#include <gtest/gtest.h>

#include "ChipBoard.h"
#include "src/pieces/Bulb.h"
#include "src/pieces/Egg.h"
#include "src/pieces/Watermelon.h"

using namespace Match3;
using ChipTest::ChipBoard;

namespace {

class OncePerMoveChipTest : public ChipBoard, public ::testing::Test {};

int LayersLeft(OncePerMoveChip* piece) {
    // A piece can still exist while its destruction plays, so that state counts as 0 too. Alive is
    // tested first because destroying() reads the piece.
    if (!ChipBoard::Alive(piece) || piece->destroying()) return 0;
    return piece->layer();
}

// The piece sits at (1, 1): red at its left, blue above it, yellow at its right, each column with
// more of the same colour above, so a matched neighbour is replaced by one of its colour.
const std::vector<std::string> kAround{"r b y", "r b y", "r PIECE y", "b g g"};
// Copies the template and puts the piece code in place of the word in the third string, which is y
// = 1 because rows run from the top. Around("U3") thus gives "r U3 y" there.
std::vector<std::string> Around(const std::string& piece) {
    std::vector<std::string> rows = kAround;
    rows[2].replace(rows[2].find("PIECE"), 5, piece);
    return rows;
}

const int2 kLeft{0, 1}, kAbove{1, 2}, kRight{2, 1}, kDiagonal{0, 0};

struct Case {
    const char* what;
    const char* piece;
    // Per move, the chips matched beside it, in order; "bomb" hits its slot with an explosion.
    std::vector<std::vector<int2>> moves;
    // Parallel to `moves`: it needs one entry per move, since the loop reads both with the same
    // index. A move written as an empty chip list leaves the bomb as the sole hit.
    std::vector<bool> bombAfterMatch;
    int left;
};

TEST(OncePerMoveChipCases, LayersAgainstMatchesAndHitsMoveByMove) {
    // The lamp rows show the limit: three chips in one match take 3 to 2, yet a match followed by
    // a bomb takes 3 to 1. For a cocoon the order of the chips counts: with blue before red, a red
    // cocoon keeps its layer because blue has used up the move.
    const Case cases[] = {
        {"a lamp of 3: a match touching it with three chips takes one layer", "U3", {{kLeft, kAbove, kRight}}, {false}, 2},
        {"a lamp of 3: one layer in each of two moves", "U3", {{kLeft, kAbove}, {kRight}}, {false, false}, 1},
        {"a lamp of 3: a bomb after its neighbour hit takes another", "U3", {{kLeft}}, {true}, 1},
        {"a lamp of 2: a diagonal match takes nothing", "U2", {{kDiagonal}}, {false}, 2},
        {"a lamp without \"layer\" has a layer per drawing", "U", {{}}, {false}, 3},
        {"a gourd of 4: two chips beside, one layer", "M4", {{kLeft, kAbove}}, {false}, 3},
        {"a gourd of 2: three moves", "M2", {{kLeft}, {kAbove}, {kRight}}, {false, false, false}, 0},
        {"a gourd of 1: a bomb on its slot", "M1", {{}}, {true}, 0},
        // The cocoon: the first matched neighbour of a move decides.
        {"an uncoloured cocoon: a red chip cracks it, a blue one in that move does nothing", "E", {{kLeft, kAbove}}, {false}, 1},
        {"a red cocoon: a red chip beside breaks it", "E1r", {{kLeft}}, {false}, 0},
        {"a red cocoon: blue first uses up the move even though red follows", "E1r", {{kAbove, kLeft}}, {false}, 1},
        {"a red cocoon: blue in one move, red in the next", "E1r", {{kAbove}, {kLeft}}, {false, false}, 0},
        {"a cocoon cracked red, then broken by red in the next move", "E", {{kLeft}, {kLeft}}, {false, false}, 0},
        {"a cocoon: a bomb cracks it", "E", {{}}, {true}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChipBoard board;
        ASSERT_TRUE(board.Build(Around(c.piece)));
        auto* piece = board.Piece<OncePerMoveChip>(1, 1);
        ASSERT_NE(piece, nullptr);
        for (size_t m = 0; m < c.moves.size(); ++m) {
            board.Match(c.moves[m]);
            // The bomb falls before time passes and before EndMove, so it belongs to the same move
            // as the match.
            if (c.bombAfterMatch[m]) board.At(1, 1)->Hit(HitReason::BombExplosion, nullptr);
            board.Seconds(0.5f);
            // Without this the mark would stay set, and the lamp of 3 touched in two moves would
            // end with 2 layers instead of 1.
            board.EndMove();
        }
        EXPECT_EQ(LayersLeft(piece), c.left);
        EXPECT_TRUE(board.errors.empty()) << board.errors.front();
    }
}

TEST_F(OncePerMoveChipTest, ADirectHitCracksACocoonToAColourOfTheLevel) {
    ASSERT_TRUE(Build(Around("E")));
    auto* egg = Piece<Egg>(1, 1);
    At(1, 1)->Hit(HitReason::Booster, nullptr);
    EXPECT_EQ(egg->layer(), 1);
    // A direct hit brings no chip colour, so the cocoon has to find one itself. The test accepts
    // any physical colour.
    EXPECT_TRUE(ItemColorUtils::IsPhysicalColor(egg->eggColor));
}

TEST_F(OncePerMoveChipTest, TheCrackBurstStaysWithTheSlotNotWithThePooledCocoon) {
    ASSERT_TRUE(Build(Around("E")));
    auto* egg = Piece<Egg>(1, 1);
    At(1, 1)->Hit(HitReason::BombExplosion, nullptr);
    ASSERT_EQ(std::count(effects.begin(), effects.end(), "Match3Submodule/Export/Match/LevelPrefabs/MatchEffect/EggCrackFX"), 1);
    // The burst's copy, wherever it went, and whether it sits under the cocoon.
    auto bursts = [](const Engine::GameObject* under) {
        // Counts direct children by part of their name, so a copy whose name has additions is
        // still found.
        int n = 0;
        for (const auto& child : under->Children())
            if (child->Name().find("EggCrackFX") != std::string::npos) ++n;
        return n;
    };
    EXPECT_EQ(bursts(egg->gameObject()), 0) << "a burst under the cocoon would go back to the pool with it";
    EXPECT_EQ(bursts(At(1, 1)->gameObject()), 1);
}

TEST_F(OncePerMoveChipTest, ACocoonSetUpOpenShowsItsColourAtOnce) {
    ASSERT_TRUE(Build(Around("E1p")));
    auto* egg = Piece<Egg>(1, 1);
    EXPECT_EQ(egg->eggColor, ItemColor::Purple);
    // Index 0 is the drawing of the opened cocoon, and index 1 that of the whole one.
    EXPECT_EQ(egg->Shown(), (std::vector<bool>{true, false}));
    auto* box = egg->gameObject()->FindChild(Egg::kColorSprite)->GetComponent<Engine::SpriteRenderer>();
    // The colour's number is the index into this list, so the size is checked before the access.
    ASSERT_GE(egg->colorList.size(), 6u);
    EXPECT_EQ(box->Sprite(), egg->colorList[static_cast<size_t>(ItemColor::Purple)]);
}

TEST_F(OncePerMoveChipTest, CagedPieces) {
    // A lamp or gourd hands its neighbour hit to the cage; a cocoon ignores the match.
    ASSERT_TRUE(Build({"g g g g", "r U2 M2 E", "g g g g"}));
    auto* lampCage = Cage(1, 1);
    auto* gourdCage = Cage(2, 1);
    auto* eggCage = Cage(3, 1);
    // One match puts a chip above each of the three pieces, so the cages differ only by what their
    // piece does with the hit.
    Match({{1, 2}, {2, 2}, {3, 2}});
    EXPECT_EQ(lampCage->hits, 1);
    EXPECT_EQ(gourdCage->hits, 1);
    EXPECT_EQ(eggCage->hits, 0);
    EXPECT_EQ(Piece<Bulb>(1, 1)->layer(), 2);
    EXPECT_EQ(Piece<Egg>(3, 1)->layer(), 2);
}

TEST_F(OncePerMoveChipTest, TheGourdShowsItsLayerBurstOnlyAtItsLastThreeLayers) {
    ASSERT_TRUE(Build(Around("M4")));
    auto* gourd = Piece<Watermelon>(1, 1);
    EXPECT_EQ(gourd->Shown(), (std::vector<bool>{false, false, false, true}));
    const std::string burst = "Match3Submodule/Export/Match/LevelPrefabs/Feature/WatermelonDestroyEffect_";
    std::vector<std::string> expected;
    // Four hits follow without EndMove, which works because direct hits are not bound to one per
    // move. The first leaves 3 layers and shows no burst; the others add those numbered 2, 1 and
    // 0.
    for (int left : {3, 2, 1, 0}) {
        At(1, 1)->Hit(HitReason::BombExplosion, nullptr);
        if (left <= 2) expected.push_back(burst + std::to_string(left));
        Seconds(0.1f);
        // The board's list keeps growing, so it is compared with everything expected so far and
        // not just with the latest burst.
        EXPECT_EQ(effects, expected) << left << " layers left";
    }
    EXPECT_FALSE(Alive(gourd));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(OncePerMoveChipTest, ALampBreaksWithItsEffectAndTheNextMoveGivesItsHitBack) {
    ASSERT_TRUE(Build(Around("U2")));
    auto* lamp = Piece<Bulb>(1, 1);
    Match({{0, 1}});
    // Read straight after the match: the mark is set together with the loss of the layer, and it
    // stays until the move ends.
    EXPECT_TRUE(lamp->alreadySublayer);
    EXPECT_EQ(lamp->Shown(), (std::vector<bool>{true, false, false}));
    EndMove();
    EXPECT_FALSE(lamp->alreadySublayer);
    Match({{1, 2}});
    Seconds(0.5f);
    EXPECT_FALSE(Alive(lamp));
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "Match3Submodule/Export/Match/LevelPrefabs/MatchEffect/BulbBreakFX"), 1)
        << "the lamp's break, once";
}

TEST_F(OncePerMoveChipTest, ReusedPiecesStartWholeWithTheirMarksCleared) {
    ASSERT_TRUE(Build({"b b b b", "r U2 M2 E", "g g g g"}));
    auto* lamp = Piece<Bulb>(1, 1);
    auto* gourd = Piece<Watermelon>(2, 1);
    auto* egg = Piece<Egg>(3, 1);
    // Uses up the move for all three pieces, and the blue chip cracks the cocoon to blue. The
    // checks after the reuse therefore have changed values to see restored.
    Match({{1, 2}, {2, 2}, {3, 2}});
    ASSERT_EQ(egg->eggColor, ItemColor::Blue);
    // The element type is spelled out because the three pointers have different types, which a
    // bare list could not unify.
    for (ISlotContent* piece : std::vector<ISlotContent*>{lamp, gourd, egg}) Reuse(piece);
    EXPECT_FALSE(lamp->alreadySublayer);
    // Lamps and gourds return with one layer per drawing, not with the 2 that the level gave them.
    EXPECT_EQ(lamp->layer(), lamp->Drawings());
    EXPECT_FALSE(gourd->alreadySubOneLayer);
    EXPECT_EQ(gourd->layer(), gourd->Drawings());
    EXPECT_FALSE(egg->alreadySub);
    EXPECT_EQ(egg->eggColor, ItemColor::Unknown);
    // The cocoon's layers and drawings are checked after it is set up in a slot again; clearing
    // its mark and colour is already done by the reuse.
    egg->OnSetup(At(3, 1));
    EXPECT_EQ(egg->layer(), 2);
    EXPECT_EQ(egg->Shown(), (std::vector<bool>{false, true}));
}

} // namespace
