#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/templates/FieldSet.h"
#include "src/board/IBlock.h"

namespace Match3 {

// A wax drip left by a broken wax pot: a one-hit block that also breaks when a chip is matched
// beside it (a pebble matched beside it does not count).
class Honey : public IBlock, public IDestroyable {
public:
    static constexpr const char* kSound = "Match3Submodule/Export/Audio/Sound/91_item_honey2";
    static constexpr const char* kBreakEffect =
        "Match3Submodule/Export/Match/LevelPrefabs/Feature/HoneyPot/Fengmi_destroy";

    // Authored drawings; the drip's behaviour does not use them.
    std::vector<Engine::Handle<Engine::GameObject>> layerObjects;

    bool CanItContainChip() override { return false; }
    int destroyReward() const override { return 1; }
    void Initialize() override;
    void OnKill() override;
    Engine::Routine Destroying() override;

    static void DescribeFields(Engine::FieldSet<Honey>& f);

private:
    void OnContentDestroyed(ISlotContent* content);
};

} // namespace Match3
