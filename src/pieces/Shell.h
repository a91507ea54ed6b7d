#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "src/board/IChip.h"
#include "src/pieces/Reaction.h"

namespace Match3 {

// A lantern shutter: opens when its slot is hit or a chip is matched beside it, stays open through
// the end of the following move and closes again unless destroyed by then. Only an open shutter
// can be destroyed; a shutter opened by a booster closes at the end of the same move.
class Shell : public IChip,
              public IDestroyable,
              public INeedToBeSetup,
              public ISetRandomElementData,
              public IGenerated,
              public IGeneratedWithProbability {
public:
    static constexpr const char* AppearAnimationName = "shellOpen_appear";
    static constexpr const char* ShowAnimationName = "shellOpen_loop";
    static constexpr const char* CloseAnimationName = "shellOpen_close";
    static constexpr const char* DefaultAnimationName = "New State";
    static constexpr int kOpenRow = 37;
    static constexpr int kCollectRow = 38;
    static constexpr float kCollectSeconds = 1.5f;

    Engine::Handle<Engine::GameObject> openLayers;
    Engine::Handle<Engine::GameObject> closeLayers;
    Engine::Handle<Engine::Animator> appearAnimator;
    Engine::Handle<Engine::Animator> openAnimator;
    Engine::Handle<Engine::Animator> closeAnimator;
    // Opened during the current move: it stays open through the end of the next one.
    bool newOpen = false;

    bool open() const { return _open; }
    void setOpen(bool value);

    int destroyReward() const override { return 1; }
    void Initialize() override;
    void Reset() override;
    void OnKill() override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot*) override {}
    void OnSetupRandomElementInfo(Slot* slot, const SlotContent* info) override;
    int Hit(HitReason reason, ILiveContent* from, bool ancestor) override;
    Engine::Routine Destroying() override;

    static void DescribeFields(Engine::FieldSet<Shell>& f);

private:
    void OnChipDestroyed(ISlotContent* content);
    Engine::Routine OpenAnimation();
    Engine::Routine CloseAnimation();
    // Only `only` of the three animated drawings shows and animates (none: all three off).
    void Animate(Engine::Animator* only);
    void ShowStill();
    static float ClipLength(Engine::Animator* animator, const char* clip);
    bool _open = false;
};

// Closes every uncovered shutter that stayed open through a whole move, and ends the current move's
// grace of those opened in it.
class ShellReaction : public MoveReaction {
public:
    Engine::Routine React() override;
};

} // namespace Match3
