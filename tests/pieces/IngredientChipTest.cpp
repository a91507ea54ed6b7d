/*
 * Checks when keys (I) and bells (G) are collected on exit cells (+X), by a hit or by coming to
 * rest, and when the rule may expect that to happen. A bell covers two by two cells, and the cell
 * holding its letter is the top left one. The board tests hold gravity through the beginGravity
 * hook before Build, so the pieces stay where the rows put them; the landing test lets gravity go
 * later. Boards are built anew for each case, and collected pieces are counted through the board's
 * condemned list. The last test needs no board and asks the level tools' tag checks about
 * hand-made slot settings.
 */
#include <gtest/gtest.h>

#include "PieceBoard.h"
#include "src/board/design/SlotSettings.h"
#include "src/pieces/BigIngredientChip.h"
#include "src/pieces/IngredientChip.h"
#include "src/pieces/IngredientHolder.h"

using namespace Match3;
using PieceTest::PieceBoard;

namespace {

// The ingredient of a board: a key, else a bell, wherever it is.
IngredientChip* FirstIngredient() {
    // Bells are found by this query too, as they count as ingredients. An empty board gives null,
    // which the caller has to check.
    const auto all = ILiveContent::GetAll<IngredientChip>();
    return all.empty() ? nullptr : all.front();
}

// Keys and bells are refused every hit until they stand on an exit; there the first hit collects
// them. Gravity is held so that nothing moves while the hits land.
TEST(IngredientCases, HitsAreRefusedOffAnExitAndCollectOnOne) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        HitReason reason;
        int reward;
        bool collected;
    };
    // A plain cell refuses the hit whatever its reason, so the return value is 0 and the piece
    // lives on. For a bell, an exit under any one of its four cells is enough: the hit goes to its
    // own cell, yet an exit at the far corner still lets it be collected.
    const Case cases[] = {
        {"a key off an exit, matched", {"I", "g"}, HitReason::Matching, 0, false},
        {"a key off an exit, blown up", {"I", "g"}, HitReason::BombExplosion, 0, false},
        {"a key off an exit, by a booster", {"I", "g"}, HitReason::Booster, 0, false},
        {"a key off an exit, by a neighbour rule", {"I", "g"}, HitReason::Unknown, 0, false},
        {"a key on an exit, blown up", {"I+X"}, HitReason::BombExplosion, 1, true},
        {"a key on an exit, by a booster", {"I+X"}, HitReason::Booster, 1, true},
        {"a bell off an exit", {"G .", ". ."}, HitReason::BombExplosion, 0, false},
        {"a bell whose own cell is an exit", {"G+X .", ". ."}, HitReason::BombExplosion, 1, true},
        {"a bell with an exit right of its own cell", {"G .+X", ". ."}, HitReason::BombExplosion, 1, true},
        {"a bell with an exit below its own cell", {"G .", ".+X ."}, HitReason::BombExplosion, 1, true},
        {"a bell with an exit at its far corner", {"G .", ". .+X"}, HitReason::BombExplosion, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PieceBoard board;
        BoardHooks::Get().beginGravity = [] { return false; };
        ASSERT_TRUE(board.Build(c.rows));
        IngredientChip* ingredient = FirstIngredient();
        ASSERT_NE(ingredient, nullptr);
        // The name is copied before the hit, because a collected ingredient is gone by the time
        // the condemned list is searched for it.
        const std::string name = ingredient->gameObject()->Name();
        Slot* own = ingredient->slot.Get();
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->Hit(c.reason, nullptr), c.reward);
        // Gives a collected piece the time to be removed, so that the check for being alive is
        // about the end state.
        board.Seconds(1.0f);
        EXPECT_EQ(PieceBoard::Alive(ingredient), !c.collected);
        EXPECT_EQ(board.Condemned(name), c.collected ? 1 : 0);
        EXPECT_TRUE(board.errors.empty()) << board.errors.front();
    }
}

// With gravity on, an ingredient is collected where it comes to rest on an exit, whether it fell
// there or stood there when gravity began; a cage over the exit keeps it.
TEST(IngredientCases, CollectedWhereItComesToRestOnAnExit) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::vector<int2> cages;
        int collected; // ingredients collected, each once
    };
    // In the case of two keys, the lower one lands on the exit and is collected, which frees the
    // cell for the upper one to fall into and be collected as well, so the count is 2. A key
    // stopped by a chip rests one cell above the exit and stays.
    const Case cases[] = {
        {"a key standing on an exit", {"I+X", "g"}, {}, 1},
        {"a key falling onto an exit", {"I", ".", ".+X"}, {}, 1},
        {"two keys falling onto one exit, one after the other", {"I", "I", ".+X"}, {}, 2},
        {"a key falling onto an empty cell", {"I", ".", "."}, {}, 0},
        {"a key falling onto a chip above the exit", {"I", "g", ".+X"}, {}, 0},
        {"a caged key on an exit", {"I+X"}, {{0, 0}}, 0},
        {"a bell falling onto exits", {"G .", ". .", ". .", ".+X .+X"}, {}, 1},
        {"a bell resting with its own cell on an exit", {"G+X .", ". .", "g g"}, {}, 1},
        {"a bell resting with no exit under it", {"G .", ". .", "g g"}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PieceBoard board;
        BoardHooks::Get().beginGravity = [] { return false; };
        ASSERT_TRUE(board.Build(c.rows));
        for (int2 cell : c.cages) board.Cage(cell.x, cell.y);
        const size_t placed = ILiveContent::GetAll<IngredientChip>().size();
        ASSERT_GT(placed, 0u);
        // Half a second with gravity still held shows that standing on an exit does not collect by
        // itself; the landing under gravity does.
        board.Seconds(0.5f);
        ASSERT_TRUE(board.condemned.empty()) << "nothing is collected before gravity begins";
        BoardHooks::Get().beginGravity = [] { return true; };
        board.Seconds(2.0f);
        // The live count alone would not show a piece collected twice, so the condemned entries
        // are counted as well.
        EXPECT_EQ(ILiveContent::GetAll<IngredientChip>().size(), placed - static_cast<size_t>(c.collected));
        // Resting on the exit lands it again every idle frame; it is still collected once.
        EXPECT_EQ(static_cast<int>(board.condemned.size()), c.collected);
        for (const auto& [name, reason] : board.condemned)
            EXPECT_EQ(reason, HitReason::Reaction) << name << " collected by its landing";
        EXPECT_TRUE(board.errors.empty()) << board.errors.front();
    }
}

// Whether the rule's wait may expect an ingredient to be collected: its falling path, through empty
// cells and other ingredients, must end on an exit; a bell's two lower-row paths must end on exits in
// one row.
TEST(IngredientCases, WillBeCollectedFollowsTheFallingPath) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::vector<int2> cages;
        bool expected;
    };
    // For a bell, the paths start from its two lower cells. In the case with different rows, the
    // left path falls to the exit in the bottom row, while the right one stops on an exit one row
    // higher, above a chip, so the answer is false. One exit under a bell is also not enough here,
    // though a bell at rest on a single exit is collected. At the right edge the bell has no
    // column for its second path.
    const Case cases[] = {
        {"a key above an exit", {"I", ".", ".+X"}, {}, true},
        {"a key on an exit", {"I+X", "g"}, {}, true},
        {"a key above a plain cell", {"I", ".", "."}, {}, false},
        {"a key above another key above an exit", {"I", "I", ".+X"}, {}, true},
        {"a key over a chip over an exit", {"I", "g", ".+X"}, {}, false},
        {"a key over a wax drip over an exit", {"I", "W", ".+X"}, {}, false},
        {"a key over a cage over an exit", {"I", ".", ".+X"}, {{0, 1}}, false},
        {"a caged key on an exit", {"I+X", "g"}, {{0, 1}}, false},
        {"a bell above two exits in a row", {"G .", ". .", ". .", ".+X .+X"}, {}, true},
        {"a bell above one exit", {"G .", ". .", ". .", ".+X ."}, {}, false},
        {"a bell whose paths end on exits in different rows", {"G .", ". .", ". .+X", ".+X g"}, {}, false},
        {"a bell at the right edge", {"g G", "g .", "g .+X"}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PieceBoard board;
        BoardHooks::Get().beginGravity = [] { return false; };
        ASSERT_TRUE(board.Build(c.rows));
        for (int2 cell : c.cages) board.Cage(cell.x, cell.y);
        // The topmost ingredient is asked, since with two stacked keys it is the one whose path
        // leads through another ingredient. Taking the lower key would test just the plain fall.
        IngredientChip* ingredient = nullptr;
        for (IngredientChip* i : ILiveContent::GetAll<IngredientChip>())
            if (!ingredient || i->slot->position.y > ingredient->slot->position.y) ingredient = i;
        ASSERT_NE(ingredient, nullptr);
        EXPECT_EQ(ingredient->willBeCollected(), c.expected);
        EXPECT_EQ(IngredientChip::WillBeCollected(ingredient), c.expected) << "the rule's seam";
    }
}

TEST(IngredientCases, TheRuleSeesEveryIngredientAndNothingElse) {
    PieceBoard board;
    BoardHooks::Get().beginGravity = [] { return false; };
    ASSERT_TRUE(board.Build({"I g G .", "g B2 . ."}));
    // The bell spreads over four cells but is listed once, so the key and the bell make 2; the
    // plain chips and the B2 piece are left out.
    EXPECT_EQ(IngredientChip::All().size(), 2u);
    EXPECT_FALSE(IngredientChip::WillBeCollected(board.At(1, 1)->chip())) << "a plain chip is no ingredient";
    EXPECT_FALSE(IngredientChip::WillBeCollected(nullptr));
}

TEST(IngredientCases, LevelToolsTagSlotsOfExitsAndIngredientGenerators) {
    // Makes a slot with one modifier of the given name. A null parameter leaves the modifier
    // without any setting, for the checks that go by the name alone.
    auto slotWith = [](const char* name, const char* parameter, int value) {
        SlotSettings s(int2(0, 0));
        SlotContent c(1, name, SlotContent::Type::Modifier);
        if (parameter) c[parameter].SetInt(value);
        s.content.push_back(c);
        return s;
    };
    // A generator is tagged when its ingredient condition is set to 1. The three checks after it
    // change one thing each: the value, the condition's name and the modifier's name.
    EXPECT_TRUE(IngredientChip::IsTagVisible(slotWith("Generator", "condition_Ingredient", 1)));
    EXPECT_FALSE(IngredientChip::IsTagVisible(slotWith("Generator", "condition_Ingredient", 0)));
    EXPECT_FALSE(IngredientChip::IsTagVisible(slotWith("Generator", "condition_Simple", 1)));
    EXPECT_FALSE(IngredientChip::IsTagVisible(slotWith("IngredientHolder", "condition_Ingredient", 1)));
    EXPECT_TRUE(IngredientHolder::IsTagVisible(slotWith("IngredientHolder", nullptr, 0)));
    EXPECT_FALSE(IngredientHolder::IsTagVisible(slotWith("Generator", nullptr, 0)));
}

} // namespace
