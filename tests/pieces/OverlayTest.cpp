/*
 * Checks how overlays (net, moss, glass, bubble, frost bubble, teleport) react to hits on their
 * own cell and to matches near it, then the running order of the frost and crate reactions and the
 * content the pieces load. A test draws a small board from text, takes pointers to the pieces it
 * watches, hits a chip or a slot and lets board time run before it looks at the result. Hitting a
 * chip directly goes past the overlay, while hitting the slot lets the overlay answer first, so
 * the choice of call is part of each case. LayersLeft and Condemned then tell how much of a piece
 * is left and how often its end was announced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OverlayBoard.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "src/board/IChip.h"
#include "src/pieces/Bubble.h"
#include "src/pieces/Glass.h"
#include "src/pieces/Grass.h"
#include "src/pieces/GrayBomb.h"
#include "src/pieces/IceBubble.h"
#include "src/pieces/IceReaction.h"
#include "src/pieces/IronCage.h"
#include "src/pieces/OverlaySupport.h"
#include "src/pieces/SodaBottle.h"
#include "src/pieces/SodaBottleSameColor.h"
#include "src/pieces/Teleport.h"

using namespace Match3;
using PieceTest::OverlayBoard;

namespace {

// The element id handed to Put. Put casts what the field returns, so an id of another piece type
// would give null, which the tests assert against.
constexpr int kBomb = 38;

// Layers left of a piece: 0 once it is gone, 1 for one without layers.
int LayersLeft(ISlotContent* piece) {
    // The pointer was taken before the hits and its piece may be gone by now, so this has to come
    // before the cast.
    if (!PieceTest::PieceBoard::Alive(piece)) return 0;
    if (auto* layered = dynamic_cast<ILayered*>(piece)) return layered->layer();
    return 1;
}

// A chip destroyed by a match, as the tap rule hits it (straight on the chip, past any overlay).
void Matched(OverlayBoard& board, int2 cell) {
    IChip* chip = board.At(cell.x, cell.y)->chip();
    // A failed assertion here leaves only this helper; the calling test carries on.
    ASSERT_NE(chip, nullptr) << cell.ToString();
    chip->Hit(HitReason::Matching, nullptr, false);
}

// The overlay sits at (1, 1) of a 4x3 board; each case matches chips, or sets off a bomb, in one move.
TEST(OverlayNeighbours, CageAndMossTakeALayerPerMatchedChipOnOrBesideThem) {
    // All cells in matched are hit before any time passes, so they count as one match. left is the
    // result of LayersLeft, where an untouched net gives 1.
    struct Case {
        const char* what;
        const char* overlay;
        std::vector<int2> matched;
        bool bombBeside;
        int left;
    };
    // Only the overlay's own cell and its four straight neighbours count, and each matched chip
    // counts separately: moss of 3 with (0, 1) and (2, 1) matched loses two and keeps 1. The bomb
    // beside it costs one layer in total, 3 - 1 = 2, so setting it off does not count as a matched
    // neighbour on top of its blast.
    const Case cases[] = {
        {"net, its own chip", "N", {{1, 1}}, false, 0},
        {"net, a straight neighbour", "N", {{0, 1}}, false, 0},
        {"net, a diagonal neighbour", "N", {{0, 0}}, false, 1},
        {"net, two cells away", "N", {{3, 1}}, false, 1},
        {"moss of 3, its own chip", "M3", {{1, 1}}, false, 2},
        {"moss of 3, the chip above", "M3", {{1, 2}}, false, 2},
        {"moss of 3, two chips of one match beside it", "M3", {{0, 1}, {2, 1}}, false, 1},
        {"moss of 3, a diagonal neighbour", "M3", {{2, 2}}, false, 3},
        {"moss of 3, two cells away", "M3", {{3, 1}}, false, 3},
        {"moss of 3, a bomb beside it: the blast alone", "M3", {}, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OverlayBoard board;
        ASSERT_TRUE(board.BuildCells({"g g g g", std::string("b r+") + c.overlay + " b b", "y y y y"}));
        Slot* slot = board.At(1, 1);
        // Moss is held as the slot's mask and a net as its cage, so whichever the case has placed
        // is picked up here, before the hits can remove it.
        ISlotContent* overlay = slot->mask() ? static_cast<ISlotContent*>(slot->mask()) : slot->cage();
        ASSERT_NE(overlay, nullptr);
        for (int2 cell : c.matched) Matched(board, cell);
        if (c.bombBeside) {
            // The bomb replaces the chip at (0, 1), the overlay's left neighbour. The replacement
            // itself must cost no layer, or the expected 2 would not hold.
            auto* bomb = board.Put<GrayBomb>(kBomb, 0, 1);
            ASSERT_NE(bomb, nullptr);
            bomb->Hit(HitReason::Matching, nullptr, false);
        }
        board.Seconds(2.0f);
        EXPECT_EQ(LayersLeft(overlay), c.left);
        EXPECT_TRUE(board.errors.empty()) << board.errors.front();
    }
}

TEST(OverlayNeighbours, ANetTakesTheSlotsHitsAndKeepsItsChipUntilItSnaps) {
    OverlayBoard board;
    ASSERT_TRUE(board.BuildCells({"g g g", "b r+N b", "y y y"}));
    auto* cage = dynamic_cast<IronCage*>(board.At(1, 1)->cage());
    ASSERT_NE(cage, nullptr);
    // Taken before the hit, so that the later check is about this very chip and not one that fell
    // in.
    IChip* chip = board.At(1, 1)->chip();
    EXPECT_EQ(board.At(1, 1)->Hit(HitReason::BombExplosion, nullptr), 1) << "the net's reward";
    board.Seconds(2.0f);
    EXPECT_FALSE(board.Alive(cage));
    EXPECT_TRUE(board.Alive(chip)) << "the first hit only snaps the net";
    EXPECT_EQ(board.Condemned("IronCage"), 1);
}

TEST(OverlayMoss, PlantedMossStartsWithOneLayerAndCoversItsChip) {
    OverlayBoard board;
    ASSERT_TRUE(board.BuildCells({"g g g", "b r b", "y y y"}));
    // 29 is the id the board text uses for moss. Moss added this way has no level record to read a
    // layer count from, so it starts at 1 and a single hit removes it.
    auto* planted = dynamic_cast<Grass*>(board.field->Add(29, board.At(1, 1), ItemColor::Unknown, HitReason::Replace));
    ASSERT_NE(planted, nullptr);
    EXPECT_EQ(planted->layer(), 1);
    EXPECT_EQ(board.At(1, 1)->mask(), planted);
    IChip* chip = board.At(1, 1)->chip();
    board.At(1, 1)->Hit(HitReason::BombExplosion, nullptr);
    board.Seconds(2.0f);
    EXPECT_FALSE(board.Alive(planted));
    EXPECT_TRUE(board.Alive(chip)) << "the moss took the hit";
}

// "layer" of the level file against what the pane shows and how many hits it takes.
TEST(OverlayGlass, LayerValuesFromZeroToFour) {
    struct Case {
        const char* token;
        int layer;
        bool errorLine;
    };
    // A value of 0 and a missing value both give one layer without a complaint. 4 is cut down to
    // 3, the number of layers the pane can show, and is the one case that logs a line.
    const Case cases[] = {{"r+G0", 1, false}, {"r+G1", 1, false}, {"r+G2", 2, false},
                          {"r+G3", 3, false}, {"r+G4", 3, true},  {"r+G", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        OverlayBoard board;
        ASSERT_TRUE(board.BuildCells({"g g g", std::string("b ") + c.token + " b"}));
        auto* glass = board.Modifier<Glass>(1, 0);
        ASSERT_NE(glass, nullptr);
        EXPECT_EQ(glass->layer(), c.layer);
        EXPECT_EQ(board.Logged("\"layer\" 4"), c.errorLine);
        ASSERT_NE(glass->renderer.Get(), nullptr);
        // Pictures are indexed from zero, so a pane with 3 layers shows entry 2 and one with a
        // single layer shows entry 0.
        EXPECT_EQ(glass->renderer->Sprite(), glass->sprites[static_cast<size_t>(c.layer - 1)]);
        EXPECT_EQ(glass->glass->Sprite(), glass->glasses[static_cast<size_t>(c.layer - 1)]);
        // Every hit of the slot takes a layer, with or without a chip above it.
        for (int hit = 1; hit < c.layer; ++hit) {
            // With 3 layers this loop hits twice, leaving 2 and then 1, with sprite entries 1 and
            // 0. With one layer it does not run at all, and the hit after the loop removes the
            // pane.
            board.At(1, 0)->Hit(HitReason::BombExplosion, nullptr);
            board.Seconds(1.0f);
            ASSERT_TRUE(board.Alive(glass));
            EXPECT_EQ(glass->layer(), c.layer - hit);
            EXPECT_EQ(glass->renderer->Sprite(), glass->sprites[static_cast<size_t>(c.layer - hit - 1)]);
        }
        board.At(1, 0)->Hit(HitReason::BombExplosion, nullptr);
        board.Seconds(2.0f);
        EXPECT_FALSE(board.Alive(glass));
        // The count stays at one however many layers were taken before, because only the end of
        // the pane is announced.
        EXPECT_EQ(board.Condemned("Glass"), 1);
    }
}

// A bubble of 2 at (1, 1); what happens to the pieces around it in one move.
TEST(OverlayBubble, LosesALayerOnlyForThePieceInItsOwnCell) {
    struct Case {
        const char* what;
        int left;
    };
    // The texts also select the action: the ifs below compare against them word for word. Change a
    // text in both places, or its case does nothing; for the two that expect 2 layers that would
    // go unnoticed.
    const Case cases[] = {
        {"its chip matched", 1},       {"its chip blown up", 1},    {"the slot hit", 1},
        {"a neighbour matched", 2},    {"its chip replaced", 2},    {"its chip a bomb, set off", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OverlayBoard board;
        ASSERT_TRUE(board.BuildCells({"g g g", "b r+U2 b", "y y y"}));
        auto* bubble = board.Modifier<Bubble>(1, 1);
        ASSERT_NE(bubble, nullptr);
        ASSERT_EQ(bubble->layer(), 2);
        const std::string what = c.what;
        Slot* slot = board.At(1, 1);
        if (what == "its chip matched") slot->chip()->Hit(HitReason::Matching, nullptr, false);
        if (what == "its chip blown up") slot->chip()->Hit(HitReason::BombExplosion, nullptr, false);
        // The slot returns 1 for the chip alone, although the same hit also takes a layer off the
        // bubble.
        if (what == "the slot hit") EXPECT_EQ(slot->Hit(HitReason::Booster, nullptr), 1) << "only the chip's reward";
        if (what == "a neighbour matched") Matched(board, {0, 1});
        // Replacing a chip is not destroying it, so the bubble keeps both layers. The bomb case
        // below relies on this: Put costs nothing, and only the bomb going off takes the layer, 2
        // - 1 = 1.
        if (what == "its chip replaced") board.field->Add(21, slot, ItemColor::Green, HitReason::Replace);
        if (what == "its chip a bomb, set off") {
            ASSERT_NE(board.Put<GrayBomb>(kBomb, 1, 1), nullptr);
            slot->chip()->Hit(HitReason::Matching, nullptr, false);
        }
        board.Seconds(2.0f);
        EXPECT_EQ(LayersLeft(bubble), c.left);
    }
}

TEST(OverlayBubble, TheLastLayerPopsItOnceAndRunTimeBubblesHaveOneLayer) {
    OverlayBoard board;
    ASSERT_TRUE(board.BuildCells({"g g g", "b r+U1 b", "y y y"}));
    auto* bubble = board.Modifier<Bubble>(1, 1);
    ASSERT_NE(bubble, nullptr);
    board.At(1, 1)->chip()->Hit(HitReason::Matching, nullptr, false);
    board.Seconds(2.0f);
    EXPECT_FALSE(board.Alive(bubble));
    EXPECT_EQ(board.Condemned("Bubble"), 1);

    // A bubble added during play has no layer value from a level, so it starts with one layer and
    // shows only the first of its three layer objects.
    auto* made = dynamic_cast<Bubble*>(board.field->Add(42, board.At(0, 0), ItemColor::Unknown, HitReason::Replace));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->layer(), 1);
    EXPECT_EQ(Overlays::Shown(made->layerObjects), (std::vector<bool>{true, false, false}));
}

TEST(OverlayBubble, ABubbleWithoutASlotIgnoresTheBoard) {
    OverlayBoard board;
    ASSERT_TRUE(board.BuildCells({"g g g", "b r b", "y y y"}));
    // This bubble is created without being placed in a slot, so no chip's destruction belongs to
    // its cell.
    auto* flying = dynamic_cast<Bubble*>(FieldAssistant::EmitFeature("Bubble"));
    ASSERT_NE(flying, nullptr);
    flying->setLayer(2);
    for (int x = 0; x < 3; ++x) board.At(x, 1)->chip()->Hit(HitReason::Matching, nullptr, false);
    board.Seconds(1.0f);
    EXPECT_EQ(flying->layer(), 2);
    // The test made this bubble outside the field's slots, so it also ends it.
    flying->Kill();
}

// A frost bubble of 2 on the chip at (1, 0), the bottom row, so no chip falls into its cell.
TEST(OverlayFrostBubble, MeltsPerMatchedNeighbourAndFreesItsChipAtTheLast) {
    OverlayBoard board;
    ASSERT_TRUE(board.BuildCells({"g g g", "b b b", "y r+F2 y"}));
    IChip* chip = board.At(1, 0)->chip();
    auto* ice = dynamic_cast<IceBubble*>(chip->chipModifier());
    ASSERT_NE(ice, nullptr);
    EXPECT_EQ(ice->layer(), 2);
    // The link runs both ways: the chip names its modifier and the modifier names its chip. The
    // end of the test checks that the chip's side is cleared.
    EXPECT_EQ(ice->holder(), chip);

    Matched(board, {0, 1});  // diagonal
    board.Seconds(1.0f);
    EXPECT_EQ(ice->layer(), 2);
    // The left neighbour takes the frost from 2 to 1. The right one, further down, takes the last
    // layer, so the chip at (1, 0) is never hit itself and must survive.
    Matched(board, {0, 0});
    board.Seconds(1.0f);
    EXPECT_EQ(ice->layer(), 1);
    EXPECT_EQ(board.Condemned("IceBubble"), 0) << "a melted layer is not the bubble's end";
    Matched(board, {2, 0});
    board.Seconds(2.0f);
    EXPECT_FALSE(board.Alive(ice));
    EXPECT_EQ(board.Condemned("IceBubble"), 1) << "the last layer is announced once";
    EXPECT_TRUE(board.Alive(chip));
    EXPECT_EQ(chip->chipModifier(), nullptr) << "the chip is free again";
}

TEST(OverlayFrostBubble, GoesWithItsChipWhetherDestroyedOrKilled) {
    struct Case {
        const char* what;
        bool destroyed;
        int announced;
    };
    // Three layers of frost do not shield the chip: one blast on the slot destroys it and the
    // frost together, announced once. Kill removes both without announcing the frost.
    const Case cases[] = {{"the chip blown up", true, 1}, {"the chip killed", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OverlayBoard board;
        ASSERT_TRUE(board.BuildCells({"g g g", "b r+F3 b", "y y y"}));
        IChip* chip = board.At(1, 1)->chip();
        auto* ice = dynamic_cast<IceBubble*>(chip->chipModifier());
        ASSERT_NE(ice, nullptr);
        if (c.destroyed)
            board.At(1, 1)->Hit(HitReason::BombExplosion, nullptr);
        else
            chip->Kill();
        board.Seconds(2.0f);
        EXPECT_FALSE(board.Alive(chip));
        EXPECT_FALSE(board.Alive(ice)) << "no frost is left behind on a pooled chip";
        // Counts live frost bubbles of the whole run, not just the one watched here, so one left
        // over anywhere would show up.
        EXPECT_EQ(ILiveContent::Count<IceBubble>(), 0);
        EXPECT_EQ(board.Condemned("IceBubble"), c.announced);
    }
}

// A teleport at (0, 0) passes its chip to (1, 1), from where it falls to (1, 0); the chip above it
// falls into the teleport's slot and follows.
TEST(OverlayTeleport, PassesItsRestingChipToItsTargetWhileChipsFall) {
    OverlayBoard board;
    ASSERT_TRUE(board.BuildCells({"b .", "r+T1,1 ."}));
    IChip* red = board.At(0, 0)->chip();
    IChip* blue = board.At(0, 1)->chip();
    ASSERT_NE(red, nullptr);
    ASSERT_NE(board.Modifier<Teleport>(0, 0), nullptr);
    // Long enough for both trips. Red goes (0, 0) to (1, 1) and falls to (1, 0); blue drops to (0,
    // 0), passes to (1, 1) and rests there because red fills the cell below.
    board.Seconds(2.0f);
    EXPECT_EQ(red->slot.Get(), board.At(1, 0)) << "through the teleport and down the other column";
    EXPECT_EQ(blue->slot.Get(), board.At(1, 1)) << "the chip that fell into the teleport's slot went after it";
    EXPECT_EQ(board.At(0, 0)->chip(), nullptr);
    EXPECT_TRUE(board.errors.empty()) << board.errors.front();
}

TEST(OverlayTeleport, StaysPutWhenBlockedCagedOrAimedOffTheBoard) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        bool teleportKept;
        bool errorLine;
    };
    // A target that can never work, off the board or the teleport's own cell, is logged and the
    // teleport is gone right after the build. A target or source that is merely blocked keeps the
    // teleport and logs nothing. In "r+T1,0+N" the net lies on the teleport's own cell, in ".+N"
    // on the target.
    const Case cases[] = {
        {"target off the board", {". .", "r+T5,5 ."}, false, true},
        {"target on itself", {". .", "r+T0,0 ."}, false, true},
        {"target holds a chip", {". .", "r+T1,0 g"}, true, false},
        {"target under a net", {". .", "r+T1,0 .+N"}, true, false},
        {"its chip caged", {". .", "r+T1,0+N ."}, true, false},
        {"its chip under moss", {". .", "r+T1,0+M1 ."}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OverlayBoard board;
        ASSERT_TRUE(board.BuildCells(c.rows));
        IChip* chip = board.At(0, 0)->chip();
        ASSERT_NE(chip, nullptr);
        // Read before any time passes, so it shows what setup decided and not something that
        // happened in play.
        EXPECT_EQ(board.Modifier<Teleport>(0, 0) != nullptr, c.teleportKept);
        EXPECT_EQ(board.Logged("Teleport"), c.errorLine);
        board.Seconds(1.0f);
        EXPECT_EQ(chip->slot.Get(), board.At(0, 0)) << "the chip did not move";
    }
}

TEST(OverlayReactions, FrostAndTheCratesHoldTheirPlacesInTheRunningOrder) {
    // The cast fails on null as well as on another type, so each line checks both that the place
    // is taken and that the right reaction holds it.
    EXPECT_NE(dynamic_cast<IceReaction*>(Reaction::AtPlace(Reaction::Place::Ice)), nullptr);
    EXPECT_NE(dynamic_cast<SodaReaction*>(Reaction::AtPlace(Reaction::Place::Soda)), nullptr);
    EXPECT_NE(dynamic_cast<SodaSameColorReaction*>(Reaction::AtPlace(Reaction::Place::SodaSameColor)), nullptr);
    const std::vector<IReaction*> list = Reaction::GetReactions();
    // Guards the front() call on the next line, which needs at least one reaction.
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front(), Reaction::AtPlace(Reaction::Place::Ice)) << "frost runs first";
    // Gives a position in the list, so running order can be compared with less-than. A reaction
    // that is not in the list gives end(), which comes after every other position.
    auto at = [&](Reaction::Place p) { return std::find(list.begin(), list.end(), Reaction::AtPlace(p)); };
    EXPECT_LT(at(Reaction::Place::Soda), at(Reaction::Place::SodaSameColor));
    // These two places are compared only when something holds them; the crates must run after the
    // first and before the second.
    if (Reaction::AtPlace(Reaction::Place::RainbowSheep))
        EXPECT_LT(at(Reaction::Place::RainbowSheep), at(Reaction::Place::Soda));
    if (Reaction::AtPlace(Reaction::Place::Egg))
        EXPECT_LT(at(Reaction::Place::SodaSameColor), at(Reaction::Place::Egg));
}

// The templates and effects the pieces name, as shipped: each loads and validates.
TEST(OverlayContent, TheTemplatesAndEffectsValidate) {
    TestSupport::ContentFolderFixture content;
    const std::string feature = "Match3Submodule/Export/Match/LevelPrefabs/Feature/";
    std::vector<std::string> paths;
    for (const char* name : {"IronCage", "Grass", "Glass", "Bubble", "IceBubble", "Teleport", "SodaBottle",
                             "SodaBottleSameColor"})
        paths.push_back(feature + name);
    for (const std::string& colour : {"", "_red", "_green", "_blue", "_yellow", "_purple", "_orange"})
        paths.push_back(SodaCrate::kEffect + colour);
    paths.push_back(Grass::kLayerEffect);
    paths.push_back(Grass::kLastEffect);
    paths.push_back(IceBubble::kMeltEffect);
    for (const std::string& path : paths) {
        auto t = Engine::Assets::Load<Engine::Template>(path);
        // A path that does not load ends the test here, since there is nothing to validate.
        // Validation issues are only added as failures, so one run lists them for all templates
        // that load.
        ASSERT_NE(t, nullptr) << path;
        for (const auto& issue : Engine::ValidateTemplate(*t, Engine::Assets::Source()))
            ADD_FAILURE() << path << " " << issue.node << ": " << issue.message;
    }
}

} // namespace
