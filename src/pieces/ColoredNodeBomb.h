#pragma once
#include "src/pieces/NodeBomb.h"

namespace Match3 {

// The general colour bomb of a fixed colour, taken from its level record (or drawn from the level's
// colours when the record names none).
class ColoredNodeBomb : public NodeBomb, public IColored, public INeedToBeSetup {
public:
    ItemColor color() const override { return targetColor; }
    void SetColor(ItemColor value) override { targetColor = value; }

    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot* slot) override;

    LV_FIELDS_DERIVED(ColoredNodeBomb, NodeBomb)
};

} // namespace Match3
