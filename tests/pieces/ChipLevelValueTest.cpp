/*
 * Gives pieces level values outside their range and checks both the error line and the value each
 * piece ends up with. The first test writes the record into the design before the board is built,
 * so the piece meets it during setup. The second builds a plain board, adds a weight group to its
 * design and then has the field create the piece from a record. Each table case gets a board of
 * its own, so one case's errors cannot count for the next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ChipBoard.h"
#include "src/board/design/SlotContent.h"
#include "src/pieces/Bulb.h"
#include "src/pieces/DiscolorElement.h"
#include "src/pieces/Egg.h"
#include "src/pieces/PearlChip.h"
#include "src/pieces/Shell.h"
#include "src/pieces/Watermelon.h"

using namespace Match3;
using ChipTest::ChipBoard;

namespace {

// Level values the pieces use as an index or a colour, out of range: each gives one error line that
// names the level, the cell and the piece, and the piece goes on with the nearest valid value.
TEST(ChipLevelValues, OutOfRangeValuesGiveAnErrorLineAndTheNearestValidValue) {
    struct Case {
        const char* what;
        // Builds the piece's record at (1, 0) of a two-cell board.
        std::function<void(SlotContent&)> record;
        const char* piece;
        int id;
        const char* problem;
        std::function<void(ChipBoard&)> check;
    };
    // Captures the number by value, because the writer it returns runs later, inside the case
    // loop.
    auto layer = [](int n) { return [n](SlotContent& c) { c["layer"].SetInt(n); }; };
    const Case cases[] = {
        {"a lamp's \"layer\" beyond its drawings", layer(7), "Bulb", 33, "\"layer\" 7",
         [](ChipBoard& b) { EXPECT_EQ(b.Piece<Bulb>(1, 0)->layer(), 3); }},
        {"a gourd's \"layer\" beyond its drawings", layer(9), "Watermelon", 34, "\"layer\" 9",
         [](ChipBoard& b) { EXPECT_EQ(b.Piece<Watermelon>(1, 0)->layer(), 4); }},
        {"a cocoon's \"layer\" beyond its drawings", layer(5), "Egg", 35, "\"layer\" 5",
         [](ChipBoard& b) { EXPECT_EQ(b.Piece<Egg>(1, 0)->layer(), 2); }},
        {"an opened cocoon's non-physical \"color\"",
         [](SlotContent& c) {
             // Layer 1 is within range, so the colour is the only value left to report and the
             // count of one error line holds.
             c["layer"].SetInt(1);
             c["color"].ItemColor = ItemColor::Uncolored;
         },
         "Egg", 35, "\"color\" 101",
         [](ChipBoard& b) { EXPECT_EQ(b.Piece<Egg>(1, 0)->eggColor, ItemColor::Orange); }},
        {"a candle's non-physical start colour",
         [](SlotContent& c) {
             c["ActiveRandomColor"].ItemColor = ItemColor::Universal;
             // The rules are supplied so that only the start colour is wrong; the next case leaves
             // them out and expects that complaint instead.
             c["ActiveRandomDiscolor"].discolorExtension = ChipTest::ColourList({1});
         },
         "DiscolorElement", 36, "\"color\" 102",
         [](ChipBoard& b) { EXPECT_EQ(b.Piece<DiscolorElement>(1, 0)->color(), ItemColor::Orange); }},
        {"a candle without its colour rules", [](SlotContent&) {}, "DiscolorElement", 36, "\"ActiveRandomDiscolor\"",
         [](ChipBoard& b) {
             auto* candle = b.Piece<DiscolorElement>(1, 0);
             EXPECT_TRUE(ItemColorUtils::IsPhysicalColor(candle->color())) << "it can still be matched away";
             const ItemColor before = candle->color();
             // Without rules there is no next colour to take, so ending a move must leave the
             // candle as it was.
             b.EndMove();
             EXPECT_EQ(candle->color(), before);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChipBoard board;
        // The chip at (0, 0) is valid, so the single error expected below has to come from the
        // piece at (1, 0).
        SlotSettings plain(int2(0, 0));
        SlotContent chip(21, "SimpleChip", SlotContent::Type::Chip);
        chip["color"].ItemColor = ItemColor::Green;
        plain.content.push_back(chip);
        SlotSettings cell(int2(1, 0));
        SlotContent piece(c.id, c.piece, SlotContent::Type::Chip);
        c.record(piece);
        cell.content.push_back(piece);
        board.design.slots = {plain, cell};
        // Level 23 differs from the board's default of 21, so the error line must carry the number
        // given here.
        ASSERT_TRUE(board.BuildSlots(2, 1, 23));
        // The count is asserted before front() is read, which would be undefined on an empty list.
        ASSERT_EQ(board.errors.size(), 1u) << (board.errors.empty() ? "" : board.errors.front());
        const std::string& line = board.errors.front();
        for (const std::string& part : {std::string("Level 23"), int2(1, 0).ToString(), std::string(c.piece),
                                        std::string(c.problem)})
            EXPECT_NE(line.find(part), std::string::npos) << line << " lacks " << part;
        c.check(board);
    }
}

// A jar or shutter drawn from a random element group starts open or closed by the group's weights;
// an index beyond the level's groups takes the nearest group.
TEST(ChipLevelValues, RandomElementIndexPicksTheGroupOrTheNearestOne) {
    struct Case {
        int index;
        int open, close;
        bool errorLine;
        bool opened;
    };
    // Weights of 1 and 0 can only draw open, and 0 and 1 only closed, so no case depends on
    // chance. Indices 4 and -3 both fall back to the group pushed below, whose weights 1 and 0
    // give open.
    const Case cases[] = {{0, 1, 0, false, true}, {0, 0, 1, false, false}, {4, 1, 0, true, true}, {-3, 1, 0, true, true}};
    for (const char* kind : {"PearlChip", "Shell"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind) + " index " + std::to_string(c.index));
            ChipBoard board;
            ASSERT_TRUE(board.Build({"g ."}));
            ElementGroup group;
            auto entry = std::make_unique<EleLayerWeightGroup>();
            // Comparing with a std::string compares the text; two plain character pointers would
            // compare addresses.
            entry->elementId = kind == std::string("Shell") ? 32 : 31;
            entry->OpenWeight = c.open;
            entry->CloseWeight = c.close;
            entry->SetExtWeight(10);
            group.elements.push_back(std::move(entry));
            // The group must be in the design before the piece is created, since its starting
            // state is checked straight after.
            board.design.elementGroups.push_back(std::move(group));
            SlotContent record(60, "SlotElementGroup", SlotContent::Type::Modifier);
            record["randomElementIndex"].SetInt(c.index);
            ISlotContent* made = board.field->CreateNewContent(kind == std::string("Shell") ? 32 : 31, kind,
                                                              board.At(1, 0), {}, ItemColor::Unknown, &record);
            ASSERT_NE(made, nullptr);
            const bool open = kind == std::string("Shell") ? static_cast<Shell*>(made)->open()
                                                           : static_cast<PearlChip*>(made)->open();
            EXPECT_EQ(open, c.opened);
            // Compared in both directions: a bad index must be logged, and index 0 must stay
            // silent.
            EXPECT_EQ(board.Logged("\"randomElementIndex\" " + std::to_string(c.index)), c.errorLine);
            if (c.errorLine) {
                EXPECT_TRUE(board.Logged(int2(1, 0).ToString()));
            }
        }
    }
}

} // namespace
