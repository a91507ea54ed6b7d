#pragma once
#include "engine/templates/FieldSet.h"
#include "src/board/IChipMix.h"
#include "src/board/ItemColor.h"
#include "src/board/kit/int2.h"

namespace Match3 {

// A mix that sweeps the whole board in waves out from the tapped cell, 0.1 s apart; the waves stop
// at the first ring that holds no active slot. Refills wait until it is over.
class FullScreenExplosionMix : public IChipMix {
public:
    int2 position;
    ItemColor color = ItemColor::Unknown;
    int score = 0;
    LV_FIELDS_DERIVED(FullScreenExplosionMix, IChipMix, position, color, score)

    static constexpr const char* kLock = "FullScreenExplosionMix";
    static constexpr float kWaveSeconds = 0.1f;

    void Reset() override;
    void OnKill() override;
    void Prepare(IChip* firstChip, IChip* secondChip, std::vector<Slot*> combineSlots, IChip* clickChip) override;
    Engine::Routine Destroying() override;
};

} // namespace Match3
