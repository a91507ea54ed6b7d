/*
 * Puts crates, posts, padlocks, soot and frost on small boards drawn from text, then matches or
 * hits cells, runs the clock and compares the outcome. Matched chips reach a block through the
 * neighbour rule, while a slot's Hit goes at the cell itself. Outcomes are read from the piece,
 * through Left or its own state, and from the errors and effects the board records. Soot and frost
 * keep static crushed flags that outlive a board, so tests that depend on them reset them before
 * building. The last test builds no cells and only validates templates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CrateBoard.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "src/pieces/Box.h"
#include "src/pieces/ColorBox.h"
#include "src/pieces/Ice.h"
#include "src/pieces/IronBox.h"
#include "src/pieces/LockBlock.h"
#include "src/pieces/PieceSeams.h"
#include "src/pieces/Sandwich.h"
#include "src/pieces/Slime.h"
#include "src/pieces/StoneChip.h"
#include "src/pieces/UndeadBlocker.h"

using namespace Match3;
using PieceTest::CrateBoard;

namespace {

// The seams the pieces install into the rule, for one test; the rule's harmless defaults after it.
struct SeamsInstalled {
    SeamsInstalled() { PieceSeams::Install(); }
    ~SeamsInstalled() { RuleSeams::Reset(); }
};

// What is left of a block: its layers, 1 for a block without layers, 0 once it is gone.
int Left(ISlotContent* piece) {
    // The pointer may outlive the piece, so Alive is asked before the flag is read. A piece
    // already condemned counts as gone even if it has not been removed yet.
    if (!CrateBoard::Alive(piece) || piece->willbeDestroyed) return 0;
    if (auto* layered = dynamic_cast<ILayered*>(piece)) return layered->layer();
    return 1;
}

// The effects of one piece kind among all shown (the matched chips show their own).
std::vector<std::string> Own(const std::vector<std::string>& effects, const std::string& kind) {
    // The slash ties the kind to the start of a path part: "Box" picks ".../BoxLayerFX" but not
    // ".../ColorBoxBreak_red".
    std::vector<std::string> own;
    for (const std::string& e : effects)
        if (e.find("/" + kind) != std::string::npos) own.push_back(e);
    return own;
}

// The neighbour rule of every block, for one content condemned beside or under it. The block sits at
// (1, 1) of a 3x3 board; left of it a red chip, below it a blue one, at (0, 0) a diagonal red chip.
TEST(BlockNeighbourRule, EachBlockAgainstWhatIsMatchedBesideIt) {
    // Stone puts a pebble in the left chip's place, Itself announces the block as matched, and
    // OwnChip hits the chip lying under it.
    enum class What { LeftChip, BelowChip, Diagonal, Stone, Itself, OwnChip };
    struct Case {
        const char* what;
        std::string block;
        What matched;
        bool caged;
        int left;
    };
    // The last number is what Left must report. A crate of 2 that reacts ends at 1, while soot or
    // frost goes from 1 to 0. A pebble beside a paper crate counts like a chip, yet soot and frost
    // ignore it.
    const Case cases[] = {
        {"a crate, a chip beside", "X2", What::LeftChip, false, 1},
        {"a crate, a diagonal chip", "X2", What::Diagonal, false, 2},
        {"a crate, a pebble beside", "X2", What::Stone, false, 1},
        {"a caged crate, a chip beside: the hit goes to the cage", "X2", What::LeftChip, true, 2},
        {"a crate condemned itself", "X2", What::Itself, false, 2},
        {"a red dyed crate, a red chip beside", "Cr2", What::LeftChip, false, 1},
        {"a red dyed crate, a blue chip beside", "Cr2", What::BelowChip, false, 2},
        {"a red dyed crate, a diagonal red chip", "Cr2", What::Diagonal, false, 2},
        {"a caged red dyed crate, a red chip beside", "Cr2", What::LeftChip, true, 2},
        {"an iron crate, a chip beside", "F", What::LeftChip, false, 1},
        {"a stone post, a chip beside", "P", What::LeftChip, false, 1},
        {"a padlock, a chip beside", "L2g", What::LeftChip, false, 2},
        {"soot, a chip beside", "Z", What::LeftChip, false, 0},
        {"soot, a diagonal chip", "Z", What::Diagonal, false, 1},
        {"soot, a pebble beside", "Z", What::Stone, false, 1},
        {"frost, a chip beside", "Ig", What::BelowChip, false, 0},
        {"frost, its own chip", "Ig", What::OwnChip, false, 0},
        {"frost, a diagonal chip", "Ig", What::Diagonal, false, 1},
        {"frost, a pebble beside", "Ig", What::Stone, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CrateBoard board;
        const std::string left = c.matched == What::Stone ? "S" : "r";
        // Rows are written top first while y counts up from the bottom, so "r b g" is row 0: the
        // diagonal red chip is at (0, 0) and the blue one at (1, 0).
        ASSERT_TRUE(board.BuildBlocks({"g g g", left + " " + c.block + " g", "r b g"}));
        Slot* slot = board.At(1, 1);
        ISlotContent* block = slot->block();
        ASSERT_NE(block, nullptr);
        auto* cage = c.caged ? board.Cage(1, 1) : nullptr;
        switch (c.matched) {
            case What::LeftChip: board.Match({{0, 1}}); break;
            case What::BelowChip: board.Match({{1, 0}}); break;
            case What::Diagonal: board.Match({{0, 0}}); break;
            case What::Stone: board.At(0, 1)->chip()->Hit(HitReason::Matching, nullptr, false); break;
            case What::Itself:
                // The announcement is raised by hand, with the reason set first, so the crate
                // hears of its own matching. It must not take that for a match beside it, and
                // keeps both layers.
                block->hitReason = HitReason::Matching;
                Project::onSlotContentPrepareToDestroy.Invoke(block);
                break;
            case What::OwnChip: slot->chip()->Hit(HitReason::Matching, nullptr, false); break;
        }
        board.Seconds(1.0f);
        EXPECT_EQ(Left(block), c.left);
        if (cage) {
            // Of the two caged blocks only the paper crate passes its hit on, leaving the cage
            // with 1. The dyed crate leaves it at 0 even though the chip has its colour.
            EXPECT_EQ(cage->hits, c.block == "X2" ? 1 : 0) << "a crate's neighbour hit goes to its cage";
        }
        for (const auto& e : board.errors) ADD_FAILURE() << e;
    }
}

// A paper crate loses one layer per move however many matched chips touch it; a plain stacked
// crate one for its whole life, after which only direct hits take its layers.
TEST(BlockPerMove, PaperCrateAgainstStackedCrate) {
    struct Case {
        const char* block;
        int afterFirstMove;
        int afterSecondMove;
        int afterBlast;
    };
    // Layers left after each step: X3 goes 3, 2, 1, 0, with one layer for each move and one for
    // the blast. Q3 goes 3, 2, 2, 1, because the second move's matches no longer count.
    const Case cases[] = {{"X3", 2, 1, 0}, {"Q3", 2, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        CrateBoard board;
        ASSERT_TRUE(board.BuildBlocks({"g r g", std::string("r ") + c.block + " r", "g r g"}));
        ISlotContent* crate = board.At(1, 1)->block();
        board.Match({{0, 1}, {2, 1}}); // two chips of one move touch it
        board.Seconds(1.0f);
        EXPECT_EQ(Left(crate), c.afterFirstMove);
        // Closes the first move; without it the next match would belong to the same move and the
        // paper crate would stay at 2.
        board.EndMove();
        board.Match({{1, 2}, {1, 0}});
        board.Seconds(1.0f);
        EXPECT_EQ(Left(crate), c.afterSecondMove);
        board.EndMove();
        // For these crates the hit returns 3 when it takes the last layer and 1 when layers
        // remain. X3 stands at 1 before the blast, so it gives 3; Q3 stands at 2, so it gives 1.
        EXPECT_EQ(board.At(1, 1)->Hit(HitReason::BombExplosion, nullptr), c.afterBlast == 0 ? 3 : 1);
        board.Seconds(1.0f);
        EXPECT_EQ(Left(crate), c.afterBlast);
    }
}

// Shown holds one flag per layer drawing, lowest layer first, and exactly one is set: 3 layers
// light the third, 2 layers the second.
TEST(BlockPerMove, APaperCrateShowsItsCurrentLayerAndItsRowEffects) {
    CrateBoard board;
    ASSERT_TRUE(board.BuildBlocks({"g g g", "r X3 g", "b b g"}));
    auto* crate = dynamic_cast<Box*>(board.At(1, 1)->block());
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->Shown(), (std::vector<bool>{false, false, true}));
    board.Match({{0, 1}});
    EXPECT_EQ(crate->Shown(), (std::vector<bool>{false, true, false}));
    board.EndMove();
    board.Match({{1, 0}});
    board.EndMove();
    // The last layer is taken by a direct hit, so the test covers both ways of losing one.
    board.At(1, 1)->Hit(HitReason::Booster, nullptr);
    board.Seconds(1.0f);
    const std::string fx = "Match3Submodule/Export/Match/LevelPrefabs/MatchEffect/";
    // Going from 3 to 2 and from 2 to 1 plays the layer effect each time; the last layer plays the
    // break effect in its place, not on top of it.
    EXPECT_EQ(Own(board.effects, "Box"), (std::vector<std::string>{fx + "BoxLayerFX", fx + "BoxLayerFX", fx + "BoxBreakFX"}));
    EXPECT_FALSE(CrateBoard::Alive(crate));
}

// Three chips of its colour in one match, all touching it, take three layers of a dyed crate.
TEST(BlockColour, ADyedCrateLosesALayerPerTouchingChipOfItsColour) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int left;
    };
    // Each touching chip counts by itself: 3 - 3 leaves 0. In the second case the red chip at (0,
    // 2) is matched too but lies diagonally, so 3 - 2 leaves 1. Blue chips take nothing.
    const Case cases[] = {
        {"three red chips touching", {"g r g", "r Cr3 r", "g g g"}, 0},
        {"two red chips touching, one far", {"r g g", "r Cr3 r", "g g g"}, 1},
        {"three blue chips touching", {"g b g", "b Cr3 b", "g g g"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CrateBoard board;
        ASSERT_TRUE(board.BuildBlocks(c.rows));
        ISlotContent* crate = board.At(1, 1)->block();
        std::vector<int2> matched;
        // Green is the filler colour, so whatever else stands in these four cells is the match.
        // All of it goes into one call, since the layers must fall within a single match.
        for (int2 p : {int2(0, 1), int2(2, 1), int2(1, 2), int2(0, 2)}) {
            IChip* chip = board.At(p.x, p.y)->chip();
            if (chip && chip->colored()->color() != ItemColor::Green) matched.push_back(p);
        }
        board.Match(matched);
        board.Seconds(1.0f);
        EXPECT_EQ(Left(crate), c.left);
    }
}

TEST(BlockColour, ADyedCrateWearsItsColourAndShowsItsColourEffects) {
    CrateBoard board;
    ASSERT_TRUE(board.BuildBlocks({"g b g", "b Cb2 g", "g g g"}));
    auto* crate = dynamic_cast<ColorBox*>(board.At(1, 1)->block());
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->color(), ItemColor::Blue);
    EXPECT_EQ(board.At(1, 1)->color(), ItemColor::Blue);
    // The icon name is the given base plus the crate's own colour, even though the colour passed
    // in is Unknown.
    EXPECT_EQ(crate->GetGoalIconName("colorbox", ItemColor::Unknown), "colorboxblue");
    EXPECT_EQ(crate->Shown(), (std::vector<bool>{false, true, false}));
    // Both cells hold blue chips touching the crate, so one match takes both layers. The first
    // loss plays the effect ending in 2, the last one the plain colour effect.
    board.Match({{1, 2}, {0, 1}});
    board.Seconds(1.0f);
    const std::string fx = "Match3Submodule/Export/Match/LevelPrefabs/MatchEffect/ColorBoxBreak_";
    EXPECT_EQ(Own(board.effects, "ColorBox"), (std::vector<std::string>{fx + "blue2", fx + "blue"}));
    EXPECT_FALSE(CrateBoard::Alive(crate));
    EXPECT_TRUE(board.errors.empty()) << board.errors.front();
}

// A stone post stands in a blast, and nothing announces it: a goal counting it sees nothing.
TEST(BlockStonePost, ABlastLeavesItAndAnnouncesNothing) {
    CrateBoard board;
    ASSERT_TRUE(board.BuildBlocks({"g g g", "g P g", "g g g"}));
    Slot* slot = board.At(1, 1);
    ISlotContent* post = slot->block();
    // Every reason must return 0, unlike the 1 a crate returns for a lost layer.
    for (HitReason reason : {HitReason::BombExplosion, HitReason::Booster, HitReason::Unknown})
        EXPECT_EQ(slot->Hit(reason, nullptr), 0);
    board.Match({{0, 1}});
    board.Seconds(1.0f);
    EXPECT_TRUE(CrateBoard::Alive(post));
    // A condemned post could still be alive for a while, so being alive does not prove enough by
    // itself.
    EXPECT_FALSE(post->willbeDestroyed);
    EXPECT_EQ(board.Condemned("UndeadBlocker"), 0) << "no goal or neighbour hears of it";
}

// A padlock counts the hits that reach it and lets its chip go when it opens.
TEST(BlockPadlock, CountsDownAndFreesItsChip) {
    CrateBoard board;
    ASSERT_TRUE(board.BuildBlocks({"g g g", "g L2r g", "g g g"}));
    Slot* slot = board.At(1, 1);
    auto* lock = dynamic_cast<LockBlock*>(slot->block());
    ASSERT_NE(lock, nullptr);
    IChip* held = slot->chip();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(lock->CounterText(), "2");
    slot->OnPress();
    EXPECT_TRUE(lock->pressed);
    // The counter goes from 2 to 1, and the padlock stays on the chip.
    EXPECT_EQ(slot->Hit(HitReason::BombExplosion, nullptr), 1);
    EXPECT_FALSE(lock->pressed) << "a layer down releases the press";
    EXPECT_EQ(lock->CounterText(), "1");
    // The second hit uses up the last count. The clock has to run before the slot is checked for
    // being free of the padlock.
    slot->Hit(HitReason::Booster, nullptr);
    board.Seconds(1.0f);
    EXPECT_FALSE(CrateBoard::Alive(lock));
    EXPECT_EQ(slot->block(), nullptr);
    EXPECT_TRUE(CrateBoard::Alive(held)) << "the hits went to the padlock, not its chip";
    EXPECT_TRUE(slot->gravity);
}

// Frost keeps its chip, records that it was hit, and drops out of the joined outline when it melts.
TEST(BlockFrost, MeltsAtOneHitAndLeavesTheOutline) {
    // Declared before the board so that it is destroyed after it, keeping the seams installed
    // while the board is torn down. The clearCrushed call at the end also relies on them to reach
    // the pieces' flags.
    const SeamsInstalled seams;
    CrateBoard board;
    // The flag is static and may still be set from an earlier test, which would make the check
    // after the hit meaningless.
    Ice::crushed = false;
    ASSERT_TRUE(board.BuildBlocks({"Ig Ir g", "g g g"}));
    board.Seconds(0.1f);
    ASSERT_NE(Ice::renderer.Get(), nullptr) << "the field's first frost makes the shared outline";
    // The top row is row 1, so the two frosted cells are (0, 1) and (1, 1).
    EXPECT_EQ(Ice::OutlineCells().size(), 2u);
    Slot* slot = board.At(0, 1);
    IChip* held = slot->chip();
    EXPECT_EQ(slot->Hit(HitReason::BombExplosion, nullptr), 1);
    EXPECT_TRUE(Ice::crushed);
    // Checked before the clock runs: the hit cell leaves the outline at once, without waiting for
    // the frost to be removed from its slot.
    EXPECT_EQ(Ice::OutlineCells(), (std::vector<int2>{int2(1, 1)}));
    board.Seconds(1.0f);
    EXPECT_EQ(slot->block(), nullptr);
    EXPECT_EQ(slot->chip(), held);
    RuleSeams::Get().clearCrushed();
    EXPECT_FALSE(Ice::crushed);
}

// Soot spreads into one free straight neighbour after a move without a soot hit, never diagonally,
// into a cage, onto a bomb or special chip, or over any block.
TEST(BlockSoot, SpreadsOnlyWhereItMay) {
    const SeamsInstalled seams;
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        bool hitSootFirst;
        int moves;
        int soot;
        int increases;
    };
    // The last two numbers are the sooted cells at the end and the spreads announced. Posts wall
    // off the other cells, so only the named neighbour is in question. Two moves with two free
    // cells take 1 to 2 to 3, which is 2 spreads. When the only soot is hit first, both numbers
    // are 0.
    const Case cases[] = {
        {"one free neighbour", {"P P P", "P Z g", "P P P"}, false, 1, 2, 1},
        {"two moves, two spreads", {"P P P P", "P Z g g", "P P P P"}, false, 2, 3, 2},
        {"soot hit this move", {"P P P", "P Z g", "P P P"}, true, 1, 0, 0},
        {"only a diagonal chip", {"P P g", "P Z P", "P P P"}, false, 1, 1, 0},
        {"a bomb beside", {"P P P", "P Z N", "P P P"}, false, 1, 1, 0},
        {"a pebble beside", {"P P P", "P Z S", "P P P"}, false, 1, 1, 0},
        {"frost, a padlock and a crate beside", {"P Ig P", "X2 Z L2r", "P P P"}, false, 1, 1, 0},
        {"an empty slot beside", {"P P P", "P Z .", "P P P"}, false, 1, 2, 1},
        {"nothing free", {"P P P", "P Z P", "P P P"}, false, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CrateBoard board;
        // A flag left over from the previous case would pass for a soot hit in this move and hold
        // back the spread.
        Slime::crushed = false;
        ASSERT_TRUE(board.BuildBlocks(c.rows));
        int increases = 0;
        Engine::Delegate<void()> spy{[&] { ++increases; }};
        Project::onSlotContentIncreate.Add(spy);
        std::vector<ISlotContent*> blocksBefore;
        // Soot is left out because a case may destroy it; the other blocks must all survive, which
        // is checked at the end.
        for (Slot* s : Slot::allActive.Slots())
            if (s->block() && !dynamic_cast<Slime*>(s->block())) blocksBefore.push_back(s->block());
        if (c.hitSootFirst) board.At(1, 1)->Hit(HitReason::BombExplosion, nullptr);
        for (int m = 0; m < c.moves; ++m) {
            // Lets a hit or the previous spread settle before the move ends and the soot reacts.
            board.Seconds(1.0f);
            board.EndMove();
            // What the rule does after a move's reactions, through the seam the pieces install.
            RuleSeams::Get().clearCrushed();
            EXPECT_FALSE(Slime::crushed);
        }
        board.Seconds(1.0f);
        // The callback refers to this pass's local counter, so it must leave the shared event
        // before the counter goes out of scope.
        Project::onSlotContentIncreate.Remove(spy);
        EXPECT_EQ(static_cast<int>(SlimeReaction::SlimedSlots().size()), c.soot);
        EXPECT_EQ(increases, c.increases);
        for (ISlotContent* block : blocksBefore) EXPECT_TRUE(CrateBoard::Alive(block)) << "soot took a block's place";
        for (const auto& e : board.errors) ADD_FAILURE() << e;
    }
}

// A cage keeps soot out.
TEST(BlockSoot, NeverSpreadsIntoACage) {
    CrateBoard board;
    Slime::crushed = false;
    ASSERT_TRUE(board.BuildBlocks({"P P P", "P Z g", "P P P"}));
    // The cage covers the only free neighbour, the same cell that soot takes in the first case of
    // the table above, so the count has to stay at 1.
    board.Cage(2, 1);
    board.EndMove();
    EXPECT_EQ(SlimeReaction::SlimedSlots().size(), 1u);
}

TEST(BlockSoot, NewSootGrowsInAndItsHitMarksTheMove) {
    const SeamsInstalled seams;
    CrateBoard board;
    Slime::crushed = false;
    ASSERT_TRUE(board.BuildBlocks({"P P P", "P Z r", "P P P"}));
    // Kept beyond the chip's life on purpose; after the spread it is only handed to Alive.
    IChip* eaten = board.At(2, 1)->chip();
    board.EndMove();
    auto* grown = dynamic_cast<Slime*>(board.At(2, 1)->block());
    ASSERT_NE(grown, nullptr);
    // This is the id the board's text rows give to soot, so grown soot is the same element as soot
    // placed by a level.
    EXPECT_EQ(grown->elementId, 11);
    EXPECT_EQ(board.At(2, 1)->chip(), nullptr);
    EXPECT_FALSE(CrateBoard::Alive(eaten));
    // Read before the clock moves, while the new soot is still close to zero size. After 0.6
    // seconds it must have reached exactly full scale.
    EXPECT_LT(grown->transform()->LocalScale().x, 0.01f);
    board.Seconds(0.6f);
    EXPECT_FLOAT_EQ(grown->transform()->LocalScale().x, 1.0f);
    EXPECT_NE(std::find(board.effects.begin(), board.effects.end(),
                        "Match3Submodule/Export/Match/LevelPrefabs/MatchEffect/SlimeSpreadFX"),
              board.effects.end());
    EXPECT_EQ(board.At(2, 1)->Hit(HitReason::Booster, nullptr), 1);
    // The hit itself raises the flag, with no time passing in between.
    EXPECT_TRUE(Slime::crushed);
    RuleSeams::Get().clearCrushed();
    EXPECT_FALSE(Slime::crushed);
}

// Level values a block cannot show give an error line naming level, cell and piece, and the nearest
// value that fits.
TEST(BlockInput, OutOfRangeValuesAreReportedAndClamped) {
    struct Case {
        const char* what;
        std::string block;
        int layer;
        std::string error;
    };
    // An empty error text means the value is corrected silently: 0 or -2 layers become 1 without a
    // line. Too many layers, or a colour outside 0 to 5, are reported and moved to the nearer end,
    // so colour 100 becomes 5 and -3 becomes 0.
    const Case cases[] = {
        {"a crate of 4", "X4", 3, "Level 31, cell (1, 0), Box: \"layer\" 4 is more than its 3 layers; 3 used"},
        {"a crate of 0", "X0", 1, ""},
        {"a dyed crate of 5", "Cg5", 3, "\"layer\" 5 is more than its 3 layers; 3 used"},
        {"a dyed crate of colour 100", "C100:1", 1, "\"color\" 100 is not a chip colour; 5 used"},
        {"a dyed crate of colour -3", "C-3:2", 2, "\"color\" -3 is not a chip colour; 0 used"},
        {"a padlock of 120", "L120g", 99, "\"layer\" 120 is more than its 99 layers; 99 used"},
        {"a padlock of -2", "L-2g", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CrateBoard board;
        ASSERT_TRUE(board.BuildBlocks({"g " + c.block + " g"}));
        auto* layered = dynamic_cast<ILayered*>(board.At(1, 0)->block());
        ASSERT_NE(layered, nullptr);
        EXPECT_EQ(layered->layer(), c.layer);
        if (c.error.empty()) {
            EXPECT_TRUE(board.errors.empty()) << board.errors.front();
        } else {
            ASSERT_EQ(board.errors.size(), 1u) << ::testing::PrintToString(board.errors);
            // The expected text only has to occur within the line, so the first case alone spells
            // out level, cell and piece, and the others check just the complaint.
            EXPECT_NE(board.errors.front().find(c.error), std::string::npos) << board.errors.front();
        }
        // Casts from the layer interface across to the concrete class; for other blocks this gives
        // null and the colour check is skipped.
        if (auto* crate = dynamic_cast<ColorBox*>(layered)) {
            EXPECT_TRUE(ItemColorUtils::IsPhysicalColor(crate->color()));
        }
    }
}

// Each block's template, its effects and the frost outline's cell template load whole: every child
// path, sprite and sound they name exists.
TEST(CrateContent, TheTemplatesValidate) {
    CrateBoard board;
    const std::string feature = "Match3Submodule/Export/Match/LevelPrefabs/Feature/";
    const std::string fx = "Match3Submodule/Export/Match/LevelPrefabs/MatchEffect/";
    std::vector<std::string> paths;
    for (const char* name : {"Box", "Sandwich", "ColorBox", "IronBox", "UndeadBlocker", "LockBlock", "Slime", "Ice",
                             "IronBox/IronBox_destroy_Effect"})
        paths.push_back(feature + name);
    for (const char* name : {"BoxBreakFX", "BoxLayerFX", "ColorBoxLayerFX", "SlimeSpreadFX", "SlimeBreakFX"})
        paths.push_back(fx + name);
    for (const std::string& colour : {"red", "green", "blue", "yellow", "purple", "orange"}) {
        // Each colour has two effects: for a crate of 2, the one ending in 2 plays at the first
        // layer lost and the plain one at the last.
        paths.push_back(fx + "ColorBoxBreak_" + colour);
        paths.push_back(fx + "ColorBoxBreak_" + colour + "2");
    }
    paths.push_back("Match3Submodule/Export/Match/LevelPrefabs/Cell/CellSpine_ice");
    for (const std::string& path : paths) {
        auto t = Engine::Assets::Load<Engine::Template>(path);
        // A template that fails to load ends the test, because the validator needs the object.
        // Problems found inside a template are only added as failures, so one run lists them for
        // all paths.
        ASSERT_NE(t, nullptr) << path;
        for (const auto& issue : Engine::ValidateTemplate(*t, Engine::Assets::Source()))
            ADD_FAILURE() << path << " " << issue.node << ": " << issue.message;
    }
}

} // namespace
