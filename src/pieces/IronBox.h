#pragma once
#include "engine/templates/FieldSet.h"
#include "src/board/IBlock.h"

namespace Match3 {

// An iron crate: no neighbour match hurts it; the first explosion or booster hit breaks it.
class IronBox : public IBlock, public IDestroyable {
public:
    static constexpr const char* kSound = "Match3Submodule/Export/Audio/Sound/71_item_lunchbox";
    static constexpr const char* kBreakEffect =
        "Match3Submodule/Export/Match/LevelPrefabs/Feature/IronBox/IronBox_destroy_Effect";
    static constexpr float kEffectSeconds = 1.25f;

    bool CanItContainChip() override { return false; }
    int destroyReward() const override { return 1; }
    Engine::Routine Destroying() override;

    static void DescribeFields(Engine::FieldSet<IronBox>&) {}
};

} // namespace Match3
