#pragma once
#include "src/board/ItemColor.h"
#include "src/boosters/goals/TargetCounter.h"

namespace Match3 {

// The counter of one colour of a colour goal: its icon shows the colour's picture.
class TargetCounterColor : public TargetCounter {
public:
    ItemColor color() const { return _color; }
    // Shows every colourable picture below the counter in that colour.
    void SetColor(ItemColor value);

    LV_FIELDS_DERIVED(TargetCounterColor, TargetCounter)

private:
    ItemColor _color = ItemColor::Unknown;
};

} // namespace Match3
