#pragma once
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldSet.h"
#include "src/board/IBlock.h"
#include "src/board/ItemColor.h"
#include "src/pieces/Reaction.h"
#include "src/pieces/SodaCrate.h"

namespace Match3 {

// An ink crate over 2 x 2 slots with one full bottle per level colour. A match of a still-full
// colour touching it empties that bottle; each bomb or booster empties one at random. It takes at
// most one layer per move from matches and one per bomb or booster, and announces every emptied
// bottle so its goal counts it.
class SodaBottle : public IBlock, public ILayered, public IDestroyable, public INeedToBeSetup, public IBigSize {
public:
    // One drawing per bottle, in the order of `layoutColors`.
    std::vector<Engine::Handle<Engine::GameObject>> layerObjects;
    ItemColor color = ItemColor::Unknown;
    // A match took a layer in this move.
    bool isHit = false;
    Engine::Vector3 effectPosition;
    // The colours whose bottles are still full.
    std::vector<ItemColor> layerColors;
    // The colour of each bottle drawing.
    std::vector<ItemColor> layoutColors;
    std::map<int, std::vector<float>> layoutBottlePos;
    // The colour the last hit emptied.
    ItemColor destoryContentColor = ItemColor::Unknown;
    // The bombs and boosters that took a layer in this move.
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

    static void DescribeFields(Engine::FieldSet<SodaBottle>& f);

private:
    void OnContentDestroyed(ISlotContent* content);
    void Fill(Slot* slot);
    // A full colour at random; Unknown when every bottle is empty.
    ItemColor AnyFullColour() const;
    bool Full(ItemColor c) const;

    int m_layer = 1;
    // The colour a match beside the crate asks to empty; Unknown for any other hit.
    ItemColor m_matchedColour = ItemColor::Unknown;
};

// After every spent move the multi-colour crates take a match and each bomb anew.
class SodaReaction : public MoveReaction {
public:
    Engine::Routine React() override;
};

} // namespace Match3
