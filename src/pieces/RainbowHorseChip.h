#pragma once
#include "src/board/IChip.h"

namespace Match3 {

// A glass star: matches beside it leave it alone; only a hit on its own slot (a bomb, a booster)
// breaks it.
class RainbowHorseChip : public IChip,
                         public IDestroyable,
                         public INeedToBeSetup,
                         public IGenerated,
                         public IGeneratedWithProbability {
public:
    static constexpr int kEffectRow = 35;
    static constexpr const char* kSound = "Match3Submodule/Export/Audio/Sound/141_item_cup";

    int destroyReward() const override { return 1; }
    void Initialize() override;
    void OnSetupByContentInfo(Slot*, const SlotContent*) override {}
    void OnSetup(Slot*) override {}
    Engine::Routine Destroying() override;

protected:
    const char* IconPath() const override { return "Icon/RealIcon"; }
};

} // namespace Match3
