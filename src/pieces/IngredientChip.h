#pragma once
#include <vector>

#include "src/board/IChip.h"

namespace Match3 {

// An ingredient: a chip that cannot be matched or blown up. It rides down the board with gravity and
// is collected once it rests on a slot carrying an exit (`IngredientHolder`). The level rule waits
// for falling ingredients and asks whether each will be collected.
class IngredientChip : public IChip, public IDestroyable {
public:
    static constexpr const char* kSound = "Match3Submodule/Export/Audio/Sound/81_item_card_land";

    int destroyReward() const override { return 1; }
    void Initialize() override;
    // Refused (0) unless the slot carries an exit; `ancestor` skips that check (the big kind has
    // already found its exit).
    int Hit(HitReason reason, ILiveContent* from, bool ancestor) override;
    void OnLand(float velocity) override;
    Engine::Routine Destroying() override;
    // Whether the falling path from its slot ends on an exit.
    virtual bool willBeCollected();
    // Follows the falling path from `slot` as far as an ingredient could go.
    virtual void NextSlot(Slot*& slot);

    // For level tools: a generator of the slot's record makes ingredients.
    static bool IsTagVisible(const SlotSettings& slot);

    // The ingredients on the board, for the rule's wait.
    static std::vector<IChip*> All();
    static bool WillBeCollected(IChip* chip);

protected:
    bool LandsWhileResting() const override { return true; }
    const char* IconPath() const override { return "Icon/RealIcon"; }
};

} // namespace Match3
