/*
 * Reduces the chip layer to one number for the log. CurrentBoardHash describes each slot as a
 * cell, BoardHash folds the cells in order, and HashText prints the result.
 */
#include "src/rules/BoardHash.h"

#include <cstdio>

#include "src/board/IChip.h"
#include "src/board/Slot.h"

namespace Match3 {

uint64_t BoardHash(const std::vector<HashedCell>& cells) {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](int32_t value) {
        for (int i = 0; i < 4; ++i) {
            // Shifting takes the low byte first whatever the machine's byte order: 258 feeds in 2,
            // 1, 0, 0.
            hash ^= static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
            hash *= 1099511628211ull;
        }
    };
    for (const HashedCell& cell : cells) {
        mix(cell.x);
        mix(cell.y);
        mix(cell.elementId);
        mix(cell.color);
    }
    return hash;
}

uint64_t CurrentBoardHash() {
    std::vector<HashedCell> cells;
    for (Slot* slot : Slot::all.Slots()) {
        // An empty slot keeps element 0 and colour 100; a chip without a colour also keeps 100.
        HashedCell cell{slot->position.x, slot->position.y, 0, 100};
        if (IChip* chip = slot->chip()) {
            cell.elementId = chip->elementId;
            if (IColored* colored = chip->colored()) cell.color = static_cast<int>(colored->color());
        }
        cells.push_back(cell);
    }
    return BoardHash(cells);
}

std::string HashText(uint64_t hash) {
    // Sixteen hex digits and the terminator need 17 characters.
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

} // namespace Match3
