#pragma once
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "src/board/ItemColor.h"
#include "src/pieces/OncePerMoveChip.h"
#include "src/pieces/Reaction.h"

namespace Match3 {

// A moth cocoon of two layers. Its first layer comes off at the first chip matched beside it in a
// move, whatever its colour, and the cocoon takes that colour; its last layer only at a match of
// that colour. The first matched neighbour of a move decides: one of another colour uses the
// cocoon's chance for that move. A direct hit cracks it to a random colour of the level.
class Egg : public OncePerMoveChip {
public:
    static constexpr int kCrackRow = 28;
    static constexpr float kCrackSeconds = 1.0f;
    static constexpr int kBreakRow = 29;
    static constexpr float kBreakSeconds = 1.5f;
    static constexpr const char* kBreakSound = "Match3Submodule/Export/Audio/Sound/201_item_lightbulb2_broken";
    static constexpr const char* kCrackSound = "Match3Submodule/Export/Audio/Sound/201_item_lightbulb1_change";
    static constexpr const char* kColorSprite = "Icon/layers/box1";

    ItemColor eggColor = ItemColor::Unknown;
    // The drawing of the opened cocoon for each chip colour, Red (0) to Orange (5).
    std::vector<std::shared_ptr<Engine::Sprite>> colorList;
    // The first matched neighbour of this move has been seen.
    bool alreadySub = false;

    void Reset() override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot* slot) override;
    void OnChangeLayer(int layer) override { OnChangeLayer(layer, false); }
    void OnChangeLayer(int layer, bool noSound);

    static void DescribeFields(Engine::FieldSet<Egg>& f);

protected:
    void OnContentDestroyed(ISlotContent* content) override;
};

// Gives every uncovered cocoon its next matched neighbour.
class EggReaction : public MoveReaction {
public:
    Engine::Routine React() override;
};

} // namespace Match3
