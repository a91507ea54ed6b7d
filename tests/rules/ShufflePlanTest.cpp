/*
 * Checks that a shuffle draw keeps trying orders until one gives the board a move, and otherwise
 * gives up with the chips in their own slots. Shuffled reads a text board and lists its coloured
 * plain chips. Its Draw passes their number to Shuffling::Draw, with a permute callback and a
 * check that recolours a copy through Apply and asks Grouping::AnyMove. The tests choose the
 * callback, random or scripted, and compare its calls with plan.tries.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "rules/GroupBoard.h"
#include "src/board/kit/Utils.h"
#include "src/rules/ShufflePlan.h"

namespace {

using namespace Match3;

// The plain chips of a text board, shuffled by a plan: slot j gets the colour of chip order[j].
struct Shuffled {
    GroupBoard::Text text;
    std::vector<int> cells;
    std::vector<ItemColor> colors;

    explicit Shuffled(const std::vector<std::string>& rows) : text(GroupBoard::Read(rows)) {
        for (int index : text.board.active) {
            const auto& cell = text.board.cells[index];
            if (cell.plainChip && !cell.modifier && cell.color &&
                ItemColorUtils::IsPhysicalColor(*cell.color)) {
                // Both vectors grow together, so position j names one chip's cell and its colour;
                // Apply relies on that.
                cells.push_back(index);
                colors.push_back(*cell.color);
            }
        }
    }
    Grouping::Board Apply(const std::vector<int>& order) const {
        // A copy is recoloured, so every try starts from the colours first read. For "rgr" the
        // order {1, 0, 2} gives green, red, red.
        Grouping::Board board = text.board;
        for (size_t j = 0; j < cells.size(); ++j)
            board.cells[cells[j]].color = colors[order[j]];
        return board;
    }
    Shuffling::Plan Draw(std::function<std::vector<int>(const std::vector<int>&)> permute) const {
        return Shuffling::Draw(static_cast<int>(cells.size()), permute, [&](const std::vector<int>& order) {
            return Grouping::AnyMove(Apply(order));
        });
    }
};

std::vector<int> Unsort(const std::vector<int>& order) {
    return Utils::Unsort(order);
}

TEST(ShufflePlan, OutcomesOfBoards) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool success;
        int maxTries;
    };
    const Case cases[] = {
        {"a stuck board gains a move", {"rgr", "grg", "rgr"}, true, 100},
        {"a stuck board of two colours in a row", {"rgrg"}, true, 100},
        {"red chips kept apart by cages never gain a move", {"rcr", "crc"}, false, 100},
        {"a board without candidates stays stuck", {"cc", "cc"}, false, 100},
        {"a touching single-colour row has a move at the first try", {"rrr"}, true, 1},
    };
    for (const Case& c : cases) {
        // Seeding inside the loop keeps the numbers drawn in one case independent of the cases
        // before it.
        Engine::Random::InitState(7);
        Shuffled board(c.rows);
        int calls = 0;
        auto plan = board.Draw([&](const std::vector<int>& order) {
            ++calls;
            return Unsort(order);
        });
        EXPECT_EQ(plan.success, c.success) << c.name;
        EXPECT_LE(plan.tries, c.maxTries) << c.name;
        if (plan.success) {
            EXPECT_TRUE(Grouping::AnyMove(board.Apply(plan.order))) << c.name;
            // Sorted, a valid order reads 0, 1, 2 and so on; a repeated index would double one
            // chip and lose another.
            auto sorted = plan.order;
            std::sort(sorted.begin(), sorted.end());
            for (size_t i = 0; i < sorted.size(); ++i)
                EXPECT_EQ(sorted[i], static_cast<int>(i)) << c.name << ": every chip placed once";
        } else {
            // A failure must use up the whole limit, while a random success can only be bounded
            // from above.
            EXPECT_EQ(calls, Shuffling::kMaxTries) << c.name;
        }
    }
}

TEST(ShufflePlan, ASingleColourBoardFailsAfterAHundredTriesAndPutsEveryChipBack) {
    // Red chips split by blocks: no two ever touch, whatever the order.
    Shuffled board({"r#r#r", "#r#r#"});
    ASSERT_EQ(board.cells.size(), 5u);
    int calls = 0;
    auto plan = board.Draw([&](const std::vector<int>& order) {
        ++calls;
        std::vector<int> rotated(order.begin() + 1, order.end());
        rotated.push_back(order.front());
        return rotated;
    });
    EXPECT_FALSE(plan.success);
    EXPECT_EQ(calls, 100);
    EXPECT_EQ(plan.tries, 100);
    // The last try is not kept: each chip goes back to its own slot, where it is still drawn.
    EXPECT_EQ(plan.order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(ShufflePlan, StopsAtTheFirstTryThatHasAMove) {
    Shuffled board({"rgr"});
    int calls = 0;
    // The first two tries leave red, green, red with no equal neighbours. The third puts two reds
    // side by side, and the successful try is counted too, which makes 3.
    auto plan = board.Draw([&](const std::vector<int>&) {
        ++calls;
        return calls < 3 ? std::vector<int>{0, 1, 2} : std::vector<int>{1, 0, 2};
    });
    EXPECT_TRUE(plan.success);
    EXPECT_EQ(plan.tries, 3);
    EXPECT_EQ(plan.order, (std::vector<int>{1, 0, 2}));
}

} // namespace
