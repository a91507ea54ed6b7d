#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "src/board/ISlotMask.h"

namespace Match3 {

// Moss over a whole slot: it takes every hit on the slot, one layer at a time, and a chip matched
// on its cell or beside it takes a layer too. Flower pots plant it at run time with one layer.
class Grass : public ISlotMask,
              public ILayered,
              public IDestroyable,
              public INeedToBeSetup,
              public IGoalExclusive,
              public ISortingLayer {
public:
    static constexpr const char* kLayerSound = "Match3Submodule/Export/Audio/Sound/61_item_grass1_flower";
    static constexpr const char* kLastSound = "Match3Submodule/Export/Audio/Sound/61_item_grass2";
    static constexpr const char* kLayerEffect = "Match3Submodule/Export/Match/LevelPrefabs/Feature/grass/GrassDestroyEffect_2";
    static constexpr const char* kLastEffect = "Match3Submodule/Export/Match/LevelPrefabs/Feature/grass/GrassDestroyEffect_1";
    static constexpr float kEffectSeconds = 1.5f;

    // One drawing per layer; index 0 is the last layer.
    std::vector<Engine::Handle<Engine::GameObject>> layerObjects;

    int GetLayerCount() override { return static_cast<int>(layerObjects.size()); }
    int layer() const override { return m_layer; }
    void setLayer(int value) override { m_layer = value; }
    int destroyLayerReward() const override { return 1; }
    int destroyReward() const override { return 3; }

    void Initialize() override;
    void OnKill() override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot* slot) override;
    void OnChangeLayer(int layer) override;
    Engine::Routine Destroying() override;
    bool IsCompatibleWithGoal(ILevelGoal* goal) override;
    // Every sprite under the moss above the chips of its row.
    void sortingLayer(int row) override;

    static void DescribeFields(Engine::FieldSet<Grass>& f);

private:
    void OnContentDestroyed(ISlotContent* content);

    int m_layer = 1;
};

} // namespace Match3
