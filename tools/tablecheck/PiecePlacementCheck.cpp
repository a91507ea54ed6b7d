/*
 * Finds 2x2 pieces whose square does not fit the board or collides with something, and street
 * lamps with a bad group. One pass over the slots does both; the cells that squares cover are
 * remembered across slots, so that two squares can collide even on a cell that holds no piece
 * itself.
 */
#include "PiecePlacementCheck.h"

#include <map>

namespace Tools {

namespace {

using Match3::int2;
using Match3::SlotContent;
using Match3::SlotSettings;

// Returns the first big piece of the slot, or null. The pointer leads into the slot's own content
// list, so it is valid only as long as the design is unchanged.
const SlotContent* BigPiece(const SlotSettings& slot, const std::set<int>& bigPieces) {
    for (const SlotContent& content : slot.content)
        if (bigPieces.count(content.elementId)) return &content;
    return nullptr;
}

bool HoldsPiece(const SlotSettings* slot) {
    return slot && (slot->chip() || slot->block());
}

} // namespace

std::vector<std::string> CheckPiecePlacement(const Match3::LevelDesign& design,
                                             const std::set<int>& bigPieces) {
    std::vector<std::string> problems;
    // The cast is for GetSlot only; the slots it returns are read and not changed.
    auto& cells = const_cast<Match3::LevelDesign&>(design);
    // Which square covers each cell, by the anchor that first claimed it.
    std::map<std::pair<int, int>, int2> claimed;
    for (const SlotSettings& slot : design.slots) {
        const std::string where = "slot " + slot.position.ToString() + " ";
        for (const SlotContent& content : slot.content) {
            if (content.name != "LightGroup") continue;
            const Match3::LevelParameter* group = Match3::FindParameter(content.parameters, "group");
            if (!group)
                problems.push_back(where + content.name + ": names no \"group\"");
            else if (group->Int() < 0)
                problems.push_back(where + content.name + ": \"group\" " + std::to_string(group->Int()) +
                                   " is not a group (0 or more)");
        }
        const SlotContent* big = BigPiece(slot, bigPieces);
        if (!big) continue;
        const int2 p = slot.position;
        // The anchor is the square's corner with the smallest x and the largest y: a piece at (3,
        // 4) also covers (4, 4), (3, 3) and (4, 3). An anchor with y 0 therefore always leaves the
        // board.
        for (int2 c : {p + int2(1, 0), p + int2(0, -1), p + int2(1, -1)}) {
            if (c.x < 0 || c.y < 0 || c.x >= design.width() || c.y >= design.height()) {
                problems.push_back(where + big->name + ": its 2x2 square leaves the board at " +
                                   c.ToString());
                continue;
            }
            const SlotSettings* other = cells.GetSlot(c);
            if (!other) {
                problems.push_back(where + big->name + ": its 2x2 square covers " + c.ToString() +
                                   ", which has no slot");
                continue;
            }
            if (HoldsPiece(other) || BigPiece(*other, bigPieces))
                problems.push_back(where + big->name + ": its 2x2 square overlaps the piece at " +
                                   c.ToString());
        }
        for (int2 c : {p, p + int2(1, 0), p + int2(0, -1), p + int2(1, -1)}) {
            // emplace keeps an existing entry, so the first anchor owns the cell and the later one
            // is reported. Anchors (2, 2) and (3, 3) meet at (3, 2), which neither stands on; only
            // this map finds that.
            auto [at, fresh] = claimed.emplace(std::make_pair(c.x, c.y), p);
            if (!fresh && !(at->second == p))
                problems.push_back(where + big->name + ": its 2x2 square overlaps the square at " +
                                   at->second.ToString());
        }
    }
    return problems;
}

} // namespace Tools
