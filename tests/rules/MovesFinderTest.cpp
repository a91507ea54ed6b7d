#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "src/rules/MovesFinder.h"

namespace {

using namespace Match3;

// A finder board from text rows, top row first: r g b y plain chips of a colour, u a universal
// chip, B a bomb, R a rocket, C a colour bomb, X a piece of destroy type 2 (no colour, not a
// chip), . an empty active cell, # an inactive one. Cells are listed in reading order, which is also
// the active order. Upper-case F marks a falling red chip.
struct TextBoard {
    FinderBoard board;
    std::map<std::pair<int, int>, int> index; // (x, y) -> cell

    explicit TextBoard(const std::vector<std::string>& rows) {
        const int height = static_cast<int>(rows.size());
        for (int row = 0; row < height; ++row)
            for (int x = 0; x < static_cast<int>(rows[row].size()); ++x) {
                const char c = rows[row][x];
                const int y = height - 1 - row;
                Grouping::Cell cell;
                FinderCell finder;
                finder.position = {x, y};
                cell.active = c != '#';
                static const std::map<char, ItemColor> colours{{'r', ItemColor::Red},   {'g', ItemColor::Green},
                                                               {'b', ItemColor::Blue},  {'y', ItemColor::Yellow},
                                                               {'u', ItemColor::Universal}, {'F', ItemColor::Red}};
                if (auto it = colours.find(c); it != colours.end()) {
                    cell.chip = cell.plainChip = true;
                    cell.color = it->second;
                    cell.falling = c == 'F';
                    finder.hasContent = true;
                    finder.piece = FinderPiece::Plain;
                } else if (c == 'B' || c == 'R' || c == 'C') {
                    cell.chip = true;
                    cell.bomb = cell.commonBomb = true;
                    finder.hasContent = true;
                    finder.piece = c == 'B' ? FinderPiece::Bomb : c == 'R' ? FinderPiece::Rocket : FinderPiece::ColorBomb;
                } else if (c == 'X') {
                    cell.block = true;
                    finder.hasContent = true;
                    finder.destroyType2 = true;
                    finder.piece = FinderPiece::Other;
                }
                index[{x, y}] = static_cast<int>(board.board.cells.size());
                board.board.cells.push_back(cell);
                board.cells.push_back(finder);
                if (cell.active) board.board.active.push_back(index[{x, y}]);
            }
        for (auto& [at, i] : index) {
            const std::array<std::pair<int, int>, 4> sides{
                {{at.first + 1, at.second}, {at.first, at.second + 1}, {at.first - 1, at.second}, {at.first, at.second - 1}}};
            for (size_t s = 0; s < sides.size(); ++s)
                if (auto it = index.find(sides[s]); it != index.end()) board.board.cells[i].near[s] = it->second;
        }
        board.pick = [](int) { return 0; };
    }
    int At(int x, int y) const { return index.at({x, y}); }
    TextBoard& Assess(int x, int y, int value) {
        board.cells[At(x, y)].assess = value;
        return *this;
    }
    TextBoard& AssessAll(int value) {
        for (FinderCell& cell : board.cells)
            cell.assess = value;
        return *this;
    }
    int2 Tap() const {
        std::optional<Move> move = MovesFinder::GetBestMove(board);
        EXPECT_TRUE(move);
        return move ? board.cells[move->clickSlot].position : int2{-1, -1};
    }
};

TEST(MovesFinderTest, TheGroupSizeAddsTheSpecialItWouldMake) {
    struct Case {
        std::string row;
        int bonus;
    } cases[] = {{"rr", 0}, {"rrrr", 0}, {"rrrrr", 5}, {"rrrrrr", 5}, {"rrrrrrr", 10}, {"rrrrrrrr", 10}, {"rrrrrrrrr", 20}};
    for (const Case& c : cases) {
        TextBoard text({c.row + "g"});
        text.AssessAll(2);
        std::optional<Move> move = MovesFinder::GetBestMove(text.board);
        ASSERT_TRUE(move) << c.row;
        const int n = static_cast<int>(c.row.size());
        EXPECT_EQ(move->units.size(), static_cast<size_t>(n));
        EXPECT_EQ(move->potential, 2 * n + c.bonus) << c.row;
        EXPECT_EQ(move->ToString(), "Move Count:" + std::to_string(n) + " Potential:" + std::to_string(2 * n + c.bonus));
    }
}

TEST(MovesFinderTest, ColourGroupsComeFirstEachCellOnceAndLoneChipsAreNoMove) {
    // Diagonal neighbours do not join; the universal chip bridges red and green.
    TextBoard text({"rgb",
                    "ugB",
                    "r.B"});
    const auto moves = MovesFinder::FindMoves(text.board);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0], (std::vector<int>{text.At(0, 2), text.At(0, 1), text.At(1, 1), text.At(1, 2), text.At(0, 0)}));
    EXPECT_EQ(moves[1], (std::vector<int>{text.At(2, 1), text.At(2, 0)}));
    EXPECT_FALSE(MovesFinder::GetBestMove(TextBoard({"rgb", "gbr"}).board)) << "no group anywhere: no move";
    EXPECT_FALSE(MovesFinder::GetBestMove(TextBoard({"...", "###"}).board)) << "an empty board";
}

TEST(MovesFinderTest, NoCandidateTouchesAFallingChip) {
    // The tap rule refuses a group with a falling chip, so the finder must not offer it.
    TextBoard text({"rF", "gg"});
    const auto moves = MovesFinder::FindMoves(text.board);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], (std::vector<int>{text.At(0, 0), text.At(1, 0)}));
    EXPECT_FALSE(MovesFinder::GetBestMove(TextBoard({"rF"}).board));
}

TEST(MovesFinderTest, SixChipsTapTheRowWithTheHighestGoalValue) {
    TextBoard text({"rrrg",
                    "rrry"});
    text.Assess(3, 0, 4); // the lower row is worth more: its first chip in the group's order
    EXPECT_EQ(text.Tap(), int2(2, 0));
    TextBoard upper({"rrrg",
                     "rrry"});
    upper.Assess(3, 1, 4);
    EXPECT_EQ(upper.Tap(), int2(0, 1));
    // No goal value anywhere: a random slot of the group.
    TextBoard plain({"rrrg", "rrry"});
    plain.board.pick = [](int n) { return n - 1; };
    EXPECT_EQ(plain.Tap(), int2(0, 0));
}

TEST(MovesFinderTest, SixChipsLandTheirSpecialBesideABomb) {
    struct Case {
        std::vector<std::string> rows;
        int2 tap;
        int bonus; // above the group's own value and size bonus
    } cases[] = {
        // A bomb straight below the group's lower-right chip.
        {{"rrrg", "rrrg", "gyBg"}, {2, 1}, 15},
        // A bomb straight to the right of the lower-right chip.
        {{"rrrg", "rrrB", "gygg"}, {2, 1}, 7},
        // A bomb far off: the nearest chip of the group.
        {{"rrrgg", "rrrgy", "gyggB"}, {2, 1}, 0},
    };
    for (const Case& c : cases) {
        TextBoard text(c.rows);
        std::optional<Move> move = MovesFinder::GetBestMove(text.board);
        ASSERT_TRUE(move);
        EXPECT_EQ(text.board.cells[move->clickSlot].position, c.tap) << c.rows[0];
        EXPECT_EQ(move->potential, 5 + c.bonus) << c.rows[0];
    }
}

TEST(MovesFinderTest, NeighboursOfDestroyTypeTwoAddTheirGoalValue) {
    // The pair's two chips each touch the X on the right (one straight, one diagonally).
    TextBoard text({"rrX",
                    "gbr"});
    text.Assess(2, 1, 3);
    std::optional<Move> move = MovesFinder::GetBestMove(text.board);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->potential, 3) << "counted once: only the second chip touches it";
    TextBoard both({"rrX",
                    "rrX"});
    both.Assess(2, 1, 3);
    move = MovesFinder::GetBestMove(both.board);
    ASSERT_TRUE(move);
    // (1,1) touches X(2,1); (1,0) touches it diagonally; (0,*) do not: 3 + 3.
    EXPECT_EQ(move->potential, 6);
}

TEST(MovesFinderTest, ALoneRocketCountsItsScopeAndTapsItself) {
    TextBoard text({"RXg",
                    "gbX"});
    FinderCell& rocket = text.board.cells[text.At(0, 1)];
    rocket.scope = {text.At(1, 1), text.At(2, 1), text.At(0, 0), text.At(2, 0)};
    text.Assess(1, 1, 4).Assess(2, 0, 9);
    std::optional<Move> move = MovesFinder::GetBestMove(text.board);
    ASSERT_TRUE(move);
    ASSERT_EQ(move->slots, std::vector<int>{text.At(0, 1)});
    // Its scope's destroy-type-2 pieces: 4 + 9. Then the best line sum of its row and column outside
    // the move (X(2,0) lies in neither): 4.
    EXPECT_EQ(move->potential, 4 + 9 + 4);
    EXPECT_EQ(move->clickSlot, text.At(0, 1));
}

TEST(MovesFinderTest, ABombGroupWithABombScoresTheBigCombination) {
    TextBoard text({"RBg",
                    "gyr"});
    std::optional<Move> move = MovesFinder::GetBestMove(text.board);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->slots, (std::vector<int>{text.At(0, 1), text.At(1, 1)}));
    EXPECT_EQ(move->potential, MovesFinder::ExplordBigCombination);
    TextBoard rockets({"RRg", "gyr"});
    move = MovesFinder::GetBestMove(rockets.board);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->potential, 0) << "two rockets: no bomb in the group";
}

TEST(MovesFinderTest, EqualPotentialsKeepTheFirstFound) {
    // Two red pairs and a bomb pair, all worth 0: the first colour group wins.
    TextBoard text({"rrg",
                    "bgg",
                    "RRb"});
    std::optional<Move> move = MovesFinder::GetBestMove(text.board);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->slots.front(), text.At(0, 2));
    // A strictly higher later move replaces it.
    text.Assess(2, 1, 1);
    move = MovesFinder::GetBestMove(text.board);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->slots.front(), text.At(2, 2));
}

TEST(MovesFinderTest, AMoveWhoseTapSlotTheRuleRefusesGivesWayToTheNextBest) {
    TextBoard text({"rrr",
                    "gby"});
    text.Assess(0, 1, 5);
    const int refused = text.At(0, 1);
    text.board.pick = [](int) { return 0; };
    std::optional<Move> move =
        MovesFinder::GetBestMove(text.board, [&](int clickSlot) { return clickSlot != refused; });
    EXPECT_FALSE(move) << "the only move taps the refused slot";
    TextBoard two({"rrg",
                   "bgg"});
    two.board.pick = [](int) { return 0; };
    const int first = two.At(0, 1);
    move = MovesFinder::GetBestMove(two.board, [&](int clickSlot) { return clickSlot != first; });
    ASSERT_TRUE(move);
    EXPECT_EQ(move->slots.front(), two.At(2, 1)) << "the green group, found second";
}

TEST(MovesFinderTest, UnitTextNamesItsCell) {
    TextBoard text({"rr"});
    text.Assess(1, 0, 7);
    EXPECT_EQ(Unit(text.board, text.At(1, 0)).ToString(text.board), "Unit Coord:(1, 0) Potential:7");
}

} // namespace
