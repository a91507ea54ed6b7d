/*
 * Checks a parsed level against the rules for a full starting board and gathers the violations as
 * text, without changing the design. Each cell is first tested for a piece or a covering 2x2
 * neighbour, then for its generator, which belongs in the top row only. The set of 2x2 element ids
 * comes from the caller; BigSizedElements can supply it once the tables are loaded.
 */
#include "src/board/design/StartingBoardRules.h"

#include "src/board/design/LevelDesignReader.h"
#include "src/tables/Table.h"

namespace Match3 {

namespace {

bool HoldsPiece(const SlotSettings* slot) {
    return slot && (slot->chip() || slot->block());
}

// Whether a 2x2 piece (chip or block) standing at one of the three cells up and to the left covers the cell.
bool Covered(const LevelDesign& design, int2 cell, const std::set<int>& bigPieces) {
    // Rows count upward, so a piece anchored at its top-left cell extends right and down. Cell
    // (3,2) is thus covered from (2,2), (3,3) or (2,3).
    for (int2 anchor : {cell + int2(-1, 0), cell + int2(0, 1), cell + int2(-1, 1)}) {
        // The cast is there only to call GetSlot; the slot is just read, and a neighbour without a
        // slot is skipped.
        const SlotSettings* slot = const_cast<LevelDesign&>(design).GetSlot(anchor);
        if (!slot) continue;
        // A 2x2 chip or block.
        for (const SlotContent* piece : {slot->chip(), slot->block()})
            if (piece && bigPieces.count(piece->elementId)) return true;
    }
    return false;
}

} // namespace

std::set<int> BigSizedElements() {
    std::set<int> ids;
    if (!Table::Inited) return ids;
    // Rows without a size are passed over, and only the exact text "2x2" counts.
    for (const auto* row : Table::MatchElement.GetAll())
        if (row->size && *row->size == "2x2") ids.insert(row->Id);
    return ids;
}

std::vector<std::string> CheckStartingBoard(const Engine::Json& file, const LevelDesign& design,
                                            const std::set<int>& bigPieces) {
    std::vector<std::string> problems;
    // The tests run left to right, so the key is looked up only in an object and its value read
    // only when present. This rule needs the raw JSON; all the others use the parsed design.
    if (!file.is_object() || !file.contains("generatorExtension") || !file["generatorExtension"].is_object())
        problems.push_back("\"generatorExtension\" is not written out");
    for (int x = 0; x < design.width(); ++x) {
        for (int y = 0; y < design.height(); ++y) {
            const SlotSettings* slot = const_cast<LevelDesign&>(design).GetSlot(int2(x, y));
            std::string cell = int2(x, y).ToString();
            if (!HoldsPiece(slot) && !Covered(design, int2(x, y), bigPieces)) {
                problems.push_back("slot " + cell + " has no chip at the start");
                // An empty cell gets this one message; its generator is not examined as well.
                continue;
            }
            const SlotContent* generator = slot->GetSlotContent(kGeneratorName);
            // The last row is the top one, so with a height of 9 generators belong at y = 8.
            bool top = y == design.height() - 1;
            if (!top) {
                if (generator) problems.push_back("slot " + cell + " has a generator below the top row");
                continue;
            }
            if (!generator) {
                problems.push_back("column " + std::to_string(x) + " has no generator at its top slot " +
                                   cell);
                continue;
            }
            const LevelParameter* index = FindParameter(generator->parameters, "generatorGroupsIndex");
            if (!index) {
                problems.push_back("the generator at " + cell + " names no \"generatorGroupsIndex\"");
                continue;
            }
            // The index is stored as a float like every numeric parameter, and Int rounds it, so
            // 1.0 selects group 1.
            int i = index->Int();
            // The sign is tested first, because a negative index converted to size_t would turn
            // into a huge number. The test must stay ahead of the indexing below.
            if (i < 0 || static_cast<size_t>(i) >= design.generatorGroups.size())
                continue; // the reader refuses it
            const GeneratorGroup& group = design.generatorGroups[i];
            // Only the number of keys is compared: three keys in a level of four colours are
            // reported, while surplus keys are accepted.
            if (static_cast<int>(group.keys.size()) < design.colorCount)
                problems.push_back("the generator at " + cell + " uses group " + std::to_string(i) +
                                   " with " + std::to_string(group.keys.size()) + " colours for a level of " +
                                   std::to_string(design.colorCount));
        }
    }
    return problems;
}

} // namespace Match3
