#pragma once
#include "src/pieces/LayeredNeighbourChip.h"

namespace Match3 {

// A sky lantern: loses a layer for each chip matched beside it and pops at the last.
class BalloonChip : public LayeredNeighbourChip {
public:
    static constexpr int kEffectRow = 19;

    Engine::Routine Destroying() override;
    static void DescribeFields(Engine::FieldSet<BalloonChip>& f) { DescribeLayers(f); }

protected:
    void ShowBreakEffect(Slot* slot) override;
};

} // namespace Match3
