#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "src/board/IChip.h"
#include "src/pieces/Reaction.h"

namespace Match3 {

// A firefly jar: opens and closes at the end of every move and can only be destroyed while open,
// by any hit on its slot or by a chip matched beside it. A closed jar takes hits without effect.
class PearlChip : public IChip,
                  public IDestroyable,
                  public INeedToBeSetup,
                  public ISetRandomElementData,
                  public IGenerated,
                  public IGeneratedWithProbability {
public:
    static constexpr int kOpenRow = 37;
    static constexpr int kCollectRow = 38;
    static constexpr float kCollectSeconds = 1.5f;

    // Shown while open / while closed.
    Engine::Handle<Engine::GameObject> openLayer;
    Engine::Handle<Engine::GameObject> closeLayer;
    // Only written to the hit's log line.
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

    static void DescribeFields(Engine::FieldSet<PearlChip>& f);

private:
    void OnChipDestroyed(ISlotContent* content);
    void ShowLayers();
    bool _open = false;
};

// Flips every uncovered jar at the end of a move.
class PearlReaction : public MoveReaction {
public:
    Engine::Routine React() override;
};

} // namespace Match3
