#pragma once
#include "src/pieces/OncePerMoveChip.h"
#include "src/pieces/Reaction.h"

namespace Match3 {

// A paper gourd of several layers: a match beside it takes one layer per move at most; its last
// three layers each come off with a burst of paper.
class Watermelon : public OncePerMoveChip {
public:
    static constexpr const char* kLayerEffect = "Match3Submodule/Export/Match/LevelPrefabs/Feature/WatermelonDestroyEffect_";
    static constexpr float kEffectSeconds = 1.5f;
    static constexpr const char* kLayerSound = "Match3Submodule/Export/Audio/Sound/181_item_watermelon1";
    static constexpr const char* kBreakSound = "Match3Submodule/Export/Audio/Sound/181_item_watermelon2";

    // A neighbour hit was taken this move.
    bool alreadySubOneLayer = false;

    void Reset() override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot*) override {}
    void OnChangeLayer(int layer) override;

    static void DescribeFields(Engine::FieldSet<Watermelon>& f) { DescribeLayers(f); }

protected:
    void OnContentDestroyed(ISlotContent* content) override;
};

// Gives every gourd on the board its next neighbour hit.
class WatermelonReaction : public MoveReaction {
public:
    Engine::Routine React() override;
};

} // namespace Match3
