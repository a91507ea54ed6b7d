/*
 * Declares a chip that carries one colour, from which its matching, goal icon and pop effect
 * follow.
 */
#pragma once
#include "engine/templates/FieldSet.h"
#include "src/board/IChip.h"
#include "src/board/ItemColor.h"

namespace Match3 {

// A dyed sky lantern: pops when a chip of its own colour is matched beside it.
class ColorBalloon : public IChip,
                     public IDestroyable,
                     public INeedToBeSetup,
                     public IColored,
                     public IGenerated,
                     public IGeneratedWithProbability {
public:
    // One row number serves both the sound and the effect name.
    static constexpr int kEffectRow = 26;

    ItemColor color() const override { return _color; }
    // Stores the value and repaints nothing; painting happens in Initialize and through Repaint in
    // the setup methods.
    void SetColor(ItemColor value) override { _color = value; }
    int destroyReward() const override { return 1; }

    void Initialize() override;
    void OnKill() override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot* slot) override;
    std::string GetGoalIconName(const std::string& goalIconName, ItemColor color) override;
    Engine::Routine Destroying() override;

    static void DescribeFields(Engine::FieldSet<ColorBalloon>& f);

private:
    void OnChipDestroyed(ISlotContent* content);
    // Stays Unknown until SetColor is called, for instance through the "color" property.
    ItemColor _color = ItemColor::Unknown;
};

} // namespace Match3
