#pragma once
#include "engine/templates/FieldSet.h"
#include "src/board/IChip.h"

namespace Match3 {

// A pebble: absorbs a number of chips matched beside it and breaks at the next one. The number
// comes from its template's `sign` (1 when empty), and a pebble taken from the pool again starts
// from that number, not from what its last life left.
class StoneChip : public IChip, public IDestroyable, public IGenerated, public IGeneratedWithProbability {
public:
    // Neighbouring matched chips still to absorb before a neighbour match breaks it.
    int destroyCount = 1;

    int destroyReward() const override { return 1; }
    void Initialize() override;
    void Reset() override;
    void OnKill() override;
    Engine::Routine Destroying() override;

    // The template's count: the integer in `sign`, else 1.
    static int CountFromSign(const std::string& sign);

    static void DescribeFields(Engine::FieldSet<StoneChip>& f);

private:
    void OnChipDestroyed(ISlotContent* content);
    bool m_captured = false;
    int m_templateCount = 1;
};

} // namespace Match3
