#pragma once
#include "src/pieces/OncePerMoveChip.h"
#include "src/pieces/Reaction.h"

namespace Match3 {

// An oil lamp of a few layers: a match beside it takes one layer per move at most, however many
// matched chips touch it; it lights up at its last layer and breaks after it.
class Bulb : public OncePerMoveChip {
public:
    static constexpr int kBreakRow = 24;
    static constexpr float kBreakSeconds = 1.25f;
    static constexpr const char* kBreakSound = "Match3Submodule/Export/Audio/Sound/51_Desklamp_break";
    static constexpr const char* kOpenSound = "Match3Submodule/Export/Audio/Sound/51_Desklamp_open";

    // A neighbour hit was taken this move.
    bool alreadySublayer = false;

    void Reset() override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot* slot) override;
    void OnChangeLayer(int layer) override;

    static void DescribeFields(Engine::FieldSet<Bulb>& f) { DescribeLayers(f); }

protected:
    void OnContentDestroyed(ISlotContent* content) override;
};

// Gives every lamp on the board its next neighbour hit.
class BulbReaction : public MoveReaction {
public:
    Engine::Routine React() override;
};

} // namespace Match3
