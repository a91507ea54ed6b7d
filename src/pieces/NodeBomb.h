#pragma once
#include <string>
#include <vector>

#include "engine/templates/FieldSet.h"
#include "src/board/IChip.h"
#include "src/board/ItemColor.h"
#include "src/pieces/BombPlans.h"

namespace Match3 {

// The general colour bomb: when destroyed (or mixed) it sends a strike flight to every cell of its
// target colour, hits each on arrival and then hits them all as a match. With a second colour bomb
// every cell a chip may stand on becomes a bomb of the second kind first.
class NodeBomb : public IChip, public IBomb, public IDestroyable, public IMixable {
public:
    static constexpr int kBonusCoins = 5;

    int mixingPriority = 0;
    // The template of the strike flight (a collection-effect template name).
    std::string rocketEffect;
    ItemColor targetColor = ItemColor::Unknown;

    void Reset() override;

    Engine::Routine Explode() override;
    // The cells it will go for: those of its colour once it has one (none before).
    std::vector<Slot*> GetExplodeScope() override;
    Engine::Routine Destroying() override;
    int destroyReward() const override { return 5; }
    bool destroying() const override { return ISlotContent::destroying(); }
    int GetMixingLogicPriority() override { return mixingPriority; }
    Engine::Routine Mixing(IChip* secondChip, IChip* clickChip, std::vector<Slot*> combineSlots) override;

    // Puts a new piece of `elementId` into `slot` as a mix-made piece, one generation younger.
    static ISlotContent* EmitBomb(int elementId, Slot* slot, ItemColor color, Engine::Vector3 position);

    LV_FIELDS(NodeBomb, mixingPriority, rocketEffect)

protected:
    // The slots the bomb goes for; `second` is the other piece of a mix, if any.
    virtual std::vector<Slot*> GetTargets(IChip* second);
    // The colour it goes for: its own when set, else the second chip's, else one of the level's.
    ItemColor ChooseTargetColor(ItemColor own, IChip* second) const;
    // Every active slot as the target planner reads it, in board order: a plain chip of its chip's
    // colour counts as a plain chip; `slots` gets the slot of each cell.
    static std::vector<BombPlans::TargetCell> ReadTargetCells(std::vector<Slot*>& slots);
    // Whether `second` is a colour bomb (two colour bombs turn the board into bombs).
    static bool IsColourBomb(IChip* second);
    // Whether a chip may stand in the slot (no block or cage there that cannot hold one).
    static bool ChipMayStand(Slot* slot);
    // The cell of the tapped chip of a mix (the first of the mix's cells once the chip has left it).
    static Slot* TappedSlot(IChip* clickChip, const std::vector<Slot*>& combineSlots);
    // Hits the target: a bomb in it (made by the mix) or the piece there, with this bomb as hitter.
    void HitTarget(Slot* target);
};

} // namespace Match3
