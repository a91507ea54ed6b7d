#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "src/board/IBlock.h"
#include "src/pieces/Reaction.h"

namespace Match3 {

// A bell: a block that stays for the whole level and counts for its goal each time a match touches
// it or anything hits it, ringing once per move for all bells together, until its goal is reached.
class TriggerChip : public IBlock, public ILayered, public IDestroyable, public INeedToBeSetup {
public:
    static constexpr int kPlayLayers = 1000;
    static constexpr const char* kSound = "Match3Submodule/Export/Audio/Sound/21_accordion";
    static constexpr const char* kState = "Trigger";
    static constexpr const char* kClip = "TriggerChip";

    // Authored parts the rules leave alone.
    std::vector<Engine::Handle<Engine::GameObject>> particles;
    std::vector<Engine::Handle<Engine::GameObject>> animators;
    Engine::Handle<Engine::Animator> triggerAnima;
    // The goal is reached: hits change nothing visible and are not announced any more.
    bool StopAnim = false;

    // A bell has rung in this move; cleared when the rule waits for the next move.
    static inline bool TriggerdInThisMove = false;

    bool CanItContainChip() override { return false; }
    int GetLayerCount() override { return m_layer; }
    int layer() const override { return m_layer; }
    void setLayer(int value) override { m_layer = value; }
    int destroyLayerReward() const override { return 1; }
    int destroyReward() const override { return 3; }

    void Initialize() override;
    void Reset() override;
    void OnKill() override;
    void OnChangeLayer(int layer) override;
    Engine::Routine Destroying() override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot*) override {}

    static void DescribeFields(Engine::FieldSet<TriggerChip>& f);

private:
    void OnContentDestroyed(ISlotContent* content);
    void OnTargetReached(ISlotContent* target);
    Engine::Routine PlayTrigger();

    int m_layer = kPlayLayers;
};

// Its place in the running order holds nothing to do.
class TriggerChipReaction : public MoveReaction {
public:
    Engine::Routine React() override;
};

} // namespace Match3
