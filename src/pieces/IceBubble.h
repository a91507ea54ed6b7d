#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "src/board/IChipModifier.h"

namespace Match3 {

// A frost bubble fastened to one chip: while it holds, the chip is left out of matches and moves.
// Each chip matched beside its chip melts one layer; at the last the chip is free. The bubble goes
// with its chip: destroyed when the chip is destroyed, taken off the board when the chip is, so it
// never rides a chip out of the pool.
class IceBubble : public IChipModifier, public ILayered, public IDestroyable, public INeedToBeSetup, public IGoalExclusive {
public:
    // The effect's own name is bare; the resource layer finds templates only inside a bundle's folder.
    static constexpr const char* kMeltEffect = "Match3Submodule/Export/Match/LevelPrefabs/Feature/ObstacleIce-FX";
    static constexpr float kMeltSeconds = 1.5f;
    static constexpr int kCrackRow = 32;

    // One drawing per layer; index 0 is the last layer.
    std::vector<Engine::Handle<Engine::GameObject>> layerObjects;

    int GetLayerCount() override { return m_layer; }
    int layer() const override { return m_layer; }
    void setLayer(int value) override { m_layer = value; }
    int destroyLayerReward() const override { return 1; }
    int destroyReward() const override { return 3; }

    void Initialize() override;
    void OnKill() override;
    void OnDisable() override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot* slot) override;
    void OnChangeLayer(int layer) override;
    Engine::Routine Destroying() override;
    bool IsCompatibleWithGoal(ILevelGoal* goal) override;

    // The chip it is fastened to; none once it has let go.
    ISlotContent* holder() const { return slotContent.Get(); }

    static void DescribeFields(Engine::FieldSet<IceBubble>& f);

private:
    void OnContentDestroyed(ISlotContent* content);
    // Lets go of the chip, announces itself once and plays its destruction off the chip.
    void Break();
    void LetGo();

    int m_layer = 1;
    bool m_listening = false;
};

} // namespace Match3
