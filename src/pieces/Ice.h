#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "src/board/IBlock.h"
#include "src/board/display/DisplayCell.h"
#include "src/board/kit/int2.h"

namespace Match3 {

// Frost over a slot that keeps its chip: one hit (a chip matched beside it or in its own slot, a
// blast, a booster) melts it. All frost of the board is drawn as one joined outline by a shared
// renderer, which the first frost of a field makes under the field's folder.
class Ice : public IBlock, public IDestroyable {
public:
    static constexpr const char* kOutlineTemplate = "CellSpine_ice";
    // The outline is a see-through film over every frost cell, above the chips of every row.
    static constexpr int kOutlineOrder = 700;
    // Drawing order of a frost sheet over the chip of its cell.
    static constexpr int kOverChip = 4;

    // Some frost was hit during the current move; the rule clears it after the move's reactions.
    static inline bool crushed = false;
    // The shared outline of all frost; without one, rebuilding does nothing.
    static inline Engine::Handle<Display::DisplayCell> renderer;

    bool CanItContainChip() override { return true; }
    int destroyReward() const override { return 1; }

    void Initialize() override;
    void OnKill() override;
    void Setup(Slot* slot, const SlotContent* content) override;
    int Hit(HitReason reason, ILiveContent* from, bool ancestor) override;
    Engine::Routine Destroying() override;

    // Redraws the shared outline over every live frost that is not being destroyed.
    static void Rebuild();
    // The cells the outline covers now.
    static std::vector<int2> OutlineCells();

    static void DescribeFields(Engine::FieldSet<Ice>&) {}

private:
    void OnContentDestroyed(ISlotContent* content);
    Engine::Routine Creating();
    static void EnsureRenderer();
};

} // namespace Match3
