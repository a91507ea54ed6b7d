#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "src/board/IBlock.h"

namespace Match3 {

// A stack of lanterns over 2x2 cells: nine layers, one lost for every matched chip touching any of
// its cells (no limit per move), each lost layer announced for the goals and shaking the stack.
class CanTower : public IBlock, public ILayered, public IDestroyable, public IBigSize, public INeedToBeSetup {
public:
    static constexpr int kLayers = 9;
    static constexpr int kBreakRow = 25;
    static constexpr float kEffectSeconds = 1.5f;
    static constexpr const char* kLayerSound = "Match3Submodule/Export/Audio/Sound/13_cans";
    static constexpr const char* kBreakSound = "Match3Submodule/Export/Audio/Sound/13_cansbox_break";
    static constexpr const char* kShake = "isShake";

    // The cans, top first: a lost layer hides the next one.
    std::vector<Engine::Handle<Engine::GameObject>> layerObjects;
    // The animator of the child "Icon".
    Engine::Handle<Engine::Animator> shakeAnimator;

    bool CanItContainChip() override { return false; }
    int GetSize() override { return 2; }
    int GetLayerCount() override { return static_cast<int>(layerObjects.size()); }
    int layer() const override { return m_layer; }
    void setLayer(int value) override { m_layer = value; }
    int destroyLayerReward() const override { return 1; }
    int destroyReward() const override { return 3; }

    void Initialize() override;
    void OnKill() override;
    int Hit(HitReason reason, ILiveContent* from, bool ancestor) override;
    void OnChangeLayer(int layer) override;
    Engine::Routine Destroying() override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot* slot) override;
    // The end of the shake clip.
    void SetPlayShakeCancel();

    // How many of `drawings` cans a tower with `layer` layers hides: all that are gone, never fewer
    // than none nor more than all.
    static int Hidden(int drawings, int layer);

    static void DescribeFields(Engine::FieldSet<CanTower>& f);

private:
    void OnContentDestroyed(ISlotContent* content);
    void Place(Slot* slot);
    void ShowCans(int layer);

    int m_layer = kLayers;
    int m_shakeListener = 0;
};

} // namespace Match3
