#pragma once
#include <array>

#include "src/ui/ItemColor.h"

namespace Match3 {

// The colour vocabulary lives with the framework's sprite components (they colour pieces by it);
// the board names it as its own.
using ::IColored;
using ::ItemColor;
using ::RealColors;

// The colour tests of the board. `IsMatchWith` is the one colour rule of every match.
class ItemColorUtils {
public:
    static constexpr std::array<ItemColor, 6> physiscalColors{ItemColor::Red,    ItemColor::Green,
                                                              ItemColor::Blue,   ItemColor::Yellow,
                                                              ItemColor::Purple, ItemColor::Orange};

    static constexpr bool IsPhysicalColor(ItemColor c) {
        return static_cast<int>(c) >= 0 && static_cast<int>(c) <= 99;
    }
    static constexpr bool IsUnknown(ItemColor c) { return c == ItemColor::Unknown; }
    static constexpr bool IsUniversalColor(ItemColor c) { return c == ItemColor::Universal; }
    static constexpr bool IsColored(ItemColor c) { return IsUnknown(c) || IsPhysicalColor(c); }
    static constexpr bool IsMatchableColor(ItemColor c) { return IsPhysicalColor(c) || IsUniversalColor(c); }
    static constexpr bool IsMatchWith(ItemColor a, ItemColor b) {
        return IsMatchableColor(a) && IsMatchableColor(b) &&
               (a == b || IsUniversalColor(a) || IsUniversalColor(b));
    }
};

} // namespace Match3
