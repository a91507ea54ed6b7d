#pragma once
#include "engine/templates/FieldSet.h"
#include "src/board/IChipMix.h"
#include "src/board/ItemColor.h"
#include "src/board/kit/int2.h"

namespace Match3 {

// Two bombs mixed: a 9 x 9 square around the tapped cell, cleared ring by ring one frame apart,
// with a shake of the camera.
class BigExplosionMix : public IChipMix {
public:
    int2 position;
    ItemColor color = ItemColor::Unknown;
    int score = 0;
    LV_FIELDS_DERIVED(BigExplosionMix, IChipMix, position, color, score)

    // How far from the centre the rings reach.
    static constexpr int kRings = 4;

    void Reset() override;
    void Prepare(IChip* firstChip, IChip* secondChip, std::vector<Slot*> combineSlots, IChip* clickChip) override;
    Engine::Routine Destroying() override;
};

} // namespace Match3
