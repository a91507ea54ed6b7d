#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "src/board/ISlotModifier.h"
#include "src/board/kit/int2.h"

namespace Match3 {

class IChip;

// An entrance that passes the chip resting on its slot to a partner slot elsewhere on the board, one
// chip at a time while the board's chips fall.
class Teleport : public ISlotModifier, public INeedToBeSetup {
public:
    Engine::Handle<Engine::GameObject> enter;
    Engine::Handle<Engine::GameObject> exit;
    Engine::Handle<Slot> target;
    int2 target_postion;
    // When the teleport last looked at its chip, and how long it waits between looks.
    float lastTime = -10.f;
    float delay = 0.15f;

    void Reset() override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot*) override {}
    void Update() override;

    // Whether a slot's level record names a teleport.
    static bool IsTagVisible(const SlotSettings& slot);
    // Whether the chip on `from` may pass to `to` now: the chip is free (no block, cage or mask over
    // it, not condemned) and the target is an empty slot that takes chips.
    static bool CanPass(const Slot* from, const Slot* to);

    static void DescribeFields(Engine::FieldSet<Teleport>& f);

private:
    // The target slot, found once the board has it.
    Slot* Bind();
    // Passes the chip once it has come to rest on the slot.
    void TryPass(Slot* from, Slot* to);
};

} // namespace Match3
