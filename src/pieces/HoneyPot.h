#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/templates/FieldSet.h"
#include "src/board/IChip.h"

namespace Match3 {

// A wax pot: breaks when a chip is matched beside it and leaves a wax drip (`Honey`) in its slot.
class HoneyPot : public IChip, public IDestroyable {
public:
    static constexpr const char* kSound = "Match3Submodule/Export/Audio/Sound/91_item_honey1_pot";
    static constexpr const char* kBreakEffect =
        "Match3Submodule/Export/Match/LevelPrefabs/Feature/HoneyPot/Fengmi_bottle_destroy";
    // The drip appears this long after the pot's burst starts.
    static constexpr float kHoneyDelay = 0.15f;

    // Authored drawings; the pot's behaviour does not use them.
    std::vector<Engine::Handle<Engine::GameObject>> layerObjects;

    int destroyReward() const override { return 3; }
    void Initialize() override;
    void OnKill() override;
    Engine::Routine Destroying() override;

    static void DescribeFields(Engine::FieldSet<HoneyPot>& f);

private:
    void OnChipDestroyed(ISlotContent* content);
};

} // namespace Match3
