#pragma once
#include <any>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "src/board/IBlock.h"

namespace Match3 {

// A glow frog: a block that stays for the whole level and shoots a bubble onto a free cell each time
// a match touches it or anything hits it, until the level's bubble goal has been shot; then it shows
// its finished face.
class BubbleFishTriggerChip : public IBlock, public ILayered, public INeedToBeSetup, public ISortingLayer {
public:
    static constexpr int kLayers = 4;
    static constexpr int kCountWithoutGoal = 10;
    static constexpr float kAim = 0.3f;
    static constexpr float kFlight = 1.1f;
    static constexpr const char* kGoal = "BubbleGoal";
    static constexpr const char* kShootState = "fish_bubble";
    static constexpr const char* kShooting = "Zhangyu/shenti/Z02";
    static constexpr const char* kFinished = "Zhangyu/shenti/Yan02";
    static constexpr const char* kBubble = "Bubble";

    // Bubbles still to shoot in the level (1 before any level).
    static inline int bubbleCount = 1;
    // The cells a bubble is flying to.
    static inline std::vector<Engine::Handle<Slot>> bubbleTarget;
    // A new level: nothing is in flight any more.
    static void ResetForLevel() { bubbleTarget.clear(); }

    bool CanItContainChip() override { return false; }
    int GetLayerCount() override { return kLayers; }
    int layer() const override { return kLayers; }
    void setLayer(int) override {}
    int destroyLayerReward() const override { return 1; }

    void Initialize() override;
    void OnKill() override;
    void OnDestroy() override;
    void OnChangeLayer(int layer) override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot* slot) override;
    void sortingLayer(int layer) override;

    // The cells a bubble may be shot at now: active, without a block, without a bubble on them and
    // not already aimed at.
    static std::vector<Slot*> Candidates();
    // Shoots one bubble when any are left to shoot and a cell is free; false when none went.
    bool GenerateBubble();

private:
    void OnContentDestroyed(ISlotContent* content);
    void OnFishDie(const std::any&);
    void Mirror();
    Engine::Routine Shoot(Engine::Handle<Slot> target);

    bool m_listening = false;
};

} // namespace Match3
