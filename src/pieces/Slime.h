#pragma once
#include <vector>

#include "engine/templates/FieldSet.h"
#include "src/board/IBlock.h"
#include "src/pieces/Reaction.h"

namespace Match3 {

// Soot: fills a slot, breaks at one hit (a chip matched beside it, a blast, a booster) and spreads
// to one free straight neighbour after each spent move in which no soot was hit.
class Slime : public IBlock, public IDestroyable {
public:
    static constexpr int kBreakRow = 41;
    static constexpr float kEffectSeconds = 1.2f;

    // Some soot was hit during the current move; the rule clears it after the move's reactions.
    static inline bool crushed = false;

    bool CanItContainChip() override { return false; }
    int destroyReward() const override { return 1; }
    // Generators never put soot in a new slot. Not the plain-piece interface: soot is no plain chip.
    bool CanBeSetInNewSlot(const LevelDesign*, const SlotSettings*) { return false; }

    void Initialize() override;
    void OnKill() override;
    void Setup(Slot* slot, const SlotContent* content) override;
    int Hit(HitReason reason, ILiveContent* from, bool ancestor) override;
    Engine::Routine Destroying() override;

    static void DescribeFields(Engine::FieldSet<Slime>&) {}

private:
    void OnContentDestroyed(ISlotContent* content);
};

// After a move without a soot hit, soot spreads into one random free straight neighbour of any soot.
class SlimeReaction : public MoveReaction {
public:
    static constexpr int kSpreadRow = 40;
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kEffectSeconds = 1.2f;

    Engine::Routine React() override;

    // The slots soot may spread into from the given soot slots, each once, in the order found: a
    // straight neighbour that is active, uncaged, holds no block (frost and padlocks included) and
    // either nothing or a plain chip, and is no soot slot itself.
    static std::vector<Slot*> Candidates(const std::vector<Slot*>& slimedSlots);
    // The slots whose top content is soot.
    static std::vector<Slot*> SlimedSlots();
};

} // namespace Match3
