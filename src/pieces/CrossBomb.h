#pragma once
#include <vector>

#include "engine/templates/FieldSet.h"
#include "src/board/IChip.h"
#include "src/board/ItemColor.h"
#include "src/board/kit/Side.h"
#include "src/board/kit/int2.h"

namespace Match3 {

// The general line bomb: a coloured chip that, when destroyed, plays its "Destroying" clip and then
// sweeps beams in its set directions like the rocket, one cell further every 0.06 s.
class CrossBomb : public IChip, public IBomb, public IDestroyable, public IColored, public INeedToBeSetup {
public:
    static constexpr float kStepSeconds = 0.06f;

    int offset = 0;
    bool top = false, topRight = false, right = false, bottomRight = false;
    bool bottom = false, bottomLeft = false, left = false, topLeft = false;
    // Set by the "Destroying" clip while the sweep must wait for it.
    bool animating = false;

    ItemColor color() const override { return _color; }
    void SetColor(ItemColor value) override { _color = value; }
    // The set directions: Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, TopLeft.
    std::vector<Side> Sides() const;

    void Reset() override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot* slot) override;

    Engine::Routine Explode() override;
    // The slots of the sweep in the order it hits them.
    std::vector<Slot*> GetExplodeScope() override;
    Engine::Routine Destroying() override;
    int destroyReward() const override { return 3; }
    bool destroying() const override { return ISlotContent::destroying(); }

    static void DescribeFields(Engine::FieldSet<CrossBomb>& f);

private:
    std::vector<std::vector<int2>> PlanSweep() const;
    ItemColor _color = ItemColor::Unknown;
};

} // namespace Match3
