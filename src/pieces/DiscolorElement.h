#pragma once
#include <memory>
#include <optional>

#include "engine/templates/FieldSet.h"
#include "src/board/IChip.h"
#include "src/board/ItemColor.h"
#include "src/board/design/LevelParameter.h"
#include "src/pieces/Reaction.h"

namespace Match3 {

class GeneratorGroupDraws;

// A mood candle: shows one of the chip colours, breaks when a chip of that colour is matched beside
// it, and changes colour at the end of every move, from the level's cyclic list or drawn by the
// level's weights. A generated candle keeps its colour.
class DiscolorElement : public IChip,
                        public IDestroyable,
                        public INeedToBeSetup,
                        public IColored,
                        public IGenerated,
                        public IGeneratedWithProbability {
public:
    // Position of the next colour in the cyclic list.
    int index = 0;
    // The colour rules from the level; none for a generated piece.
    std::optional<DiscolorElementExtension> discolorData;
    // A neighbour hit was taken this move.
    bool alreadyDiscolor = false;

    ItemColor color() const override { return _color; }
    void SetColor(ItemColor value) override { _color = value; }
    int destroyReward() const override { return 1; }

    void Initialize() override;
    void Reset() override;
    void OnKill() override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot* slot) override;
    std::string GetGoalIconName(const std::string& goalIconName, ItemColor) override { return goalIconName; }
    Engine::Routine Destroying() override { co_return; }

    // The colour step of a move: the new colour, or 0 when nothing changed.
    int ElementDiscolor();

    static void DescribeFields(Engine::FieldSet<DiscolorElement>& f);

private:
    void OnChipDestroyed(ISlotContent* content);
    // The next colour of the rules, advancing the list; none when the rules give none.
    std::optional<ItemColor> NextColor();
    ItemColor _color = ItemColor::Unknown;
    // The draws of the colour rules' weights, made at the first draw and kept while the rules last.
    std::shared_ptr<GeneratorGroupDraws> m_draws;
};

// Moves every uncovered candle on to its next colour and marks the board changed.
class DiscolorElementReaction : public MoveReaction {
public:
    Engine::Routine React() override;
};

} // namespace Match3
