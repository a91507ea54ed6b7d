#pragma once
#include <vector>

#include "engine/templates/FieldSet.h"
#include "src/board/IChipMix.h"
#include "src/board/ItemColor.h"
#include "src/board/kit/Side.h"
#include "src/board/kit/int2.h"

namespace Match3 {

// Rockets mixed: beams from the tapped cell along the set directions to the edge of the active
// area, one cell per 0.02 s, each `offset` cells wide on both sides (0 for two rockets, 1 for a
// rocket and a bomb). Refills wait until it is over.
class CrossExplosionMix : public IChipMix {
public:
    int offset = 0;
    bool top = true;
    bool topRight = false;
    bool right = true;
    bool bottomRight = false;
    bool bottom = true;
    bool bottomLeft = false;
    bool left = true;
    bool topLeft = false;
    int2 position;
    ItemColor color = ItemColor::Unknown;
    LV_FIELDS_DERIVED(CrossExplosionMix, IChipMix, offset, top, topRight, right, bottomRight, bottom, bottomLeft,
                      left, topLeft, position, color)

    static constexpr const char* kLock = "CrossExplosionMix";
    static constexpr float kStepSeconds = 0.02f;

    // The set directions: Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, TopLeft.
    std::vector<Side> Sides() const;

    void Reset() override;
    void OnKill() override;
    void mixSound() override;
    void OnCreateDestroyingEffect(IEffect* effect) override;
    void Prepare(IChip* firstChip, IChip* secondChip, std::vector<Slot*> combineSlots, IChip* clickChip) override;
    Engine::Routine Destroying() override;
};

} // namespace Match3
