#pragma once
#include <cstdint>

#include "engine/core/Color.h"

// The colour vocabulary of the board, kept here because the framework's sprite components colour
// pieces by it (and the board sits above the framework). 0 to 99 are the physical colours; only 0 to 5
// are used.
enum class ItemColor : int32_t {
    Red = 0,
    Green = 1,
    Blue = 2,
    Yellow = 3,
    Purple = 4,
    Orange = 5,
    Unknown = 100,
    Uncolored = 101,
    Universal = 102,
};

// The display colour of each piece colour; opaque white for any other value.
class RealColors {
public:
    static Engine::Color Get(ItemColor color);
};

// Coloured board content: what colour it has now.
class IColored {
public:
    virtual ~IColored() = default;
    virtual ItemColor color() const = 0;
    virtual void SetColor(ItemColor color) = 0;
};
