#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "src/board/ISlotModifier.h"

namespace Match3 {

// A bubble around a slot's chip: hits on the slot pass it by, but each plain chip or bomb destroyed
// in its own cell takes one of its layers, with that chip's hit reason.
class Bubble : public ISlotModifier, public ILayered, public IDestroyable, public INeedToBeSetup, public IGoalExclusive {
public:
    static constexpr int kLayerRow = 22;
    static constexpr int kLastRow = 21;
    static constexpr float kLayerSeconds = 1.25f;
    static constexpr int kPopRow = 23;
    static constexpr float kPopSeconds = 1.6f;
    static constexpr const char* kPopSound = "Match3Submodule/Export/Audio/Sound/9_bubble（泡泡）";

    // One drawing per layer; index 0 is the last layer.
    std::vector<Engine::Handle<Engine::GameObject>> layerObjects;

    int GetLayerCount() override { return static_cast<int>(layerObjects.size()); }
    int layer() const override { return m_layer; }
    void setLayer(int value) override { m_layer = value; }
    int destroyLayerReward() const override { return 1; }
    int destroyReward() const override { return 3; }

    // Hits through the slot pass the bubble by.
    int Hit(HitReason, ILiveContent*, bool) override { return 0; }
    void Initialize() override;
    void Reset() override;
    void OnKill() override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot* slot) override;
    void OnChangeLayer(int layer) override;
    Engine::Routine Destroying() override;
    bool IsCompatibleWithGoal(ILevelGoal* goal) override;

    static void DescribeFields(Engine::FieldSet<Bubble>& f);

private:
    void OnContentDestroyed(ISlotContent* content);

    int m_layer = 1;
    bool m_captured = false;
    Engine::Vector3 m_templateScale{1, 1, 1};
};

} // namespace Match3
