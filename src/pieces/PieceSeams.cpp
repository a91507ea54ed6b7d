#include "src/pieces/PieceSeams.h"

#include "src/pieces/BubbleFishTriggerChip.h"
#include "src/pieces/FlowerPot.h"
#include "src/pieces/IngredientChip.h"
#include "src/pieces/MoveFlags.h"
#include "src/pieces/Reaction.h"
#include "src/pieces/TriggerChip.h"
#include "src/rules/RuleSeams.h"

namespace Match3::PieceSeams {

void Install() {
    RuleSeams& seams = RuleSeams::Get();
    // Asked once per level, right after its field is built: the per-move marks and the frog's aims of
    // the level before must not reach into this one.
    seams.getReactions = [] {
        TriggerChip::TriggerdInThisMove = false;
        FlowerPot::FlowerIncrease = false;
        BubbleFishTriggerChip::ResetForLevel();
        return Reaction::GetReactions();
    };
    seams.clearTriggeredInThisMove = [] { TriggerChip::TriggerdInThisMove = false; };
    seams.clearCrushed = [] {
        Ice::crushed = false;
        Slime::crushed = false;
    };
    seams.takeFlowerIncrease = [] {
        const bool grew = FlowerPot::FlowerIncrease;
        FlowerPot::FlowerIncrease = false;
        return grew;
    };
    seams.ingredients = [] { return IngredientChip::All(); };
    seams.willBeCollected = [](IChip* chip) { return IngredientChip::WillBeCollected(chip); };
}

} // namespace Match3::PieceSeams
