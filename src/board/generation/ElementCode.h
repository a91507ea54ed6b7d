#pragma once
#include "src/ui/ItemColor.h"

namespace Match3 {

// An element and its colour as one integer: id × 1000 + colour for coloured elements, the bare id
// otherwise.
struct ElementCode {
    int id = 0;
    ItemColor color = ItemColor::Unknown;

    // A code of 1000 or less is a bare element id (colour Unknown); a larger one splits into
    // id = code / 1000 and colour = the remainder.
    static ElementCode Decode(int code);
    static int Encode(int id, ItemColor color) { return id * 1000 + static_cast<int>(color); }
};

// The element id of the ordinary chip.
constexpr int kSimpleChipId = 21;
// What a group that cannot draw anything yields: the green ordinary chip.
constexpr int kFallbackElementCode = 21001;

} // namespace Match3
