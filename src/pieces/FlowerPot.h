#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "src/board/IBlock.h"

namespace Match3 {

// A flower pot of one or two layers: when it breaks it plants moss on its own cell and on every
// cell around it that has no mask, and the board hears of the new moss once after the move.
class FlowerPot : public IBlock, public ILayered, public IDestroyable, public INeedToBeSetup {
public:
    static constexpr int kMoss = 29;
    static constexpr float kEffectSeconds = 1.25f;
    static constexpr float kPlantSeconds = 0.3f;
    static constexpr const char* kLayerSound = "Match3Submodule/Export/Audio/Sound/231_flower";
    static constexpr const char* kBreakSound = "Match3Submodule/Export/Audio/Sound/231_flowerpot";
    static constexpr const char* kLayerEffect =
        "Match3Submodule/Export/Match/LevelPrefabs/Feature/FlowerPot/FlowPot_destroy_2";
    static constexpr const char* kBreakEffect =
        "Match3Submodule/Export/Match/LevelPrefabs/Feature/FlowerPot/FlowPot_destroy_1";

    // The first shows at layer 1, the second at layer 2.
    std::vector<Engine::Handle<Engine::GameObject>> layerObjects;

    // A pot broke in this move; the rule announces the increase once after the move's reactions.
    static inline bool FlowerIncrease = false;

    bool CanItContainChip() override { return false; }
    int GetLayerCount() override { return m_layer; }
    int layer() const override { return m_layer; }
    void setLayer(int value) override { m_layer = value; }
    int destroyLayerReward() const override { return 1; }
    int destroyReward() const override { return 3; }

    void Initialize() override;
    void OnKill() override;
    void OnChangeLayer(int layer) override;
    Engine::Routine Destroying() override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot*) override { ShowLayer(m_layer); }

    static void DescribeFields(Engine::FieldSet<FlowerPot>& f);

private:
    void OnContentDestroyed(ISlotContent* content);
    void ShowLayer(int layer);

    int m_layer = 2;
};

} // namespace Match3
