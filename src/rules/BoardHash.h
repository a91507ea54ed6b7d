#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Match3 {

// One cell as the board hash sees it: where it is and what its chip layer holds.
struct HashedCell {
    int x = 0;
    int y = 0;
    int elementId = 0; // 0 for an empty chip layer
    int color = 100;
};

// A 64-bit FNV-1a hash over the cells in the given order: equal boards give equal hashes on every
// run and machine, so two runs of one seed can be compared by a log line.
uint64_t BoardHash(const std::vector<HashedCell>& cells);
// The hash of the current field (Slot.all in its order).
uint64_t CurrentBoardHash();
std::string HashText(uint64_t hash);

} // namespace Match3
