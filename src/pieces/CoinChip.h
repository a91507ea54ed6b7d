#pragma once
#include "src/pieces/LayeredNeighbourChip.h"

namespace Match3 {

// A coin purse: loses a layer for each chip matched beside it and bursts at the last (the bonus
// levels count its coins).
class CoinChip : public LayeredNeighbourChip {
public:
    static constexpr const char* kSound = "Match3Submodule/Export/Audio/Sound/20_coin";
    static constexpr const char* kBreakEffect = "Match3Submodule/Export/Match/LevelPrefabs/Feature/Coin_destroy";

    Engine::Routine Destroying() override;
    static void DescribeFields(Engine::FieldSet<CoinChip>& f) { DescribeLayers(f); }

protected:
    void ShowBreakEffect(Slot* slot) override;
};

} // namespace Match3
