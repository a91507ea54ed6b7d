#include "src/pieces/PieceSeams.h"

#include "src/pieces/IngredientChip.h"
#include "src/pieces/MoveFlags.h"
#include "src/pieces/Reaction.h"
#include "src/rules/RuleSeams.h"

namespace Match3::PieceSeams {

void Install() {
    RuleSeams& seams = RuleSeams::Get();
    seams.getReactions = [] { return Reaction::GetReactions(); };
    seams.clearTriggeredInThisMove = [] { TriggerChip::TriggerdInThisMove.clear(); };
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
