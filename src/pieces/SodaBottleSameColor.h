#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/templates/FieldSet.h"
#include "src/board/IBlock.h"
#include "src/board/ItemColor.h"
#include "src/pieces/Reaction.h"
#include "src/pieces/SodaCrate.h"

namespace Match3 {

// A single-ink crate over 2 x 2 slots: its bottles, one per level colour, all hold its one colour,
// and each match of that colour touching it empties one, at most one per move; each bomb or booster
// empties one too. Every emptied bottle is announced so its goal counts it.
class SodaBottleSameColor : public IBlock, public ILayered, public IDestroyable, public INeedToBeSetup, public IBigSize {
public:
    // The bottle drawing of each chip colour, Red (0) to Orange (5).
    std::vector<std::shared_ptr<Engine::Sprite>> Sprites;
    std::vector<Engine::Handle<Engine::GameObject>> layerObjects;
    ItemColor Color = ItemColor::Red;
    bool isHit = false;
    SodaCrate::Sources privBombs;

    bool CanItContainChip() override { return false; }
    int GetSize() override { return 2; }
    int GetLayerCount() override { return static_cast<int>(layerObjects.size()); }
    int layer() const override { return m_layer; }
    void setLayer(int value) override { m_layer = value; }
    int destroyLayerReward() const override { return 1; }
    int destroyReward() const override { return 3; }

    void Initialize() override;
    void Reset() override;
    void OnKill() override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot* slot) override;
    int Hit(HitReason reason, ILiveContent* from, bool ancestor) override;
    void OnChangeLayer(int layer) override;
    Engine::Routine Destroying() override;
    std::string GetGoalIconName(const std::string& goalIconName, ItemColor color) override;

    static void DescribeFields(Engine::FieldSet<SodaBottleSameColor>& f);

private:
    void OnContentDestroyed(ISlotContent* content);
    void Fill(Slot* slot);

    int m_layer = 1;
};

// After every spent move the single-ink crates take a match and each bomb anew.
class SodaSameColorReaction : public MoveReaction {
public:
    Engine::Routine React() override;
};

} // namespace Match3
