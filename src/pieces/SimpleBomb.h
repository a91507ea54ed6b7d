#pragma once
#include <vector>

#include "engine/templates/FieldSet.h"
#include "src/board/IChip.h"
#include "src/board/ItemColor.h"

namespace Match3 {

// The general small bomb: a coloured chip that, when destroyed, plays its "Destroying" clip and
// sound and hits its eight neighbours as a bomb explosion.
class SimpleBomb : public IChip, public IBomb, public IDestroyable, public IColored, public INeedToBeSetup {
public:
    ItemColor color() const override { return _color; }
    void SetColor(ItemColor value) override { _color = value; }

    void Reset() override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot* slot) override;

    Engine::Routine Explode() override;
    // Its eight neighbours that are active slots, in the board's side order.
    std::vector<Slot*> GetExplodeScope() override;
    Engine::Routine Destroying() override;
    int destroyReward() const override { return 3; }
    bool destroying() const override { return ISlotContent::destroying(); }

    static void DescribeFields(Engine::FieldSet<SimpleBomb>& f);

private:
    ItemColor _color = ItemColor::Unknown;
};

} // namespace Match3
