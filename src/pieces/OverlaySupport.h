#pragma once
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "src/board/BoardFwd.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

class ISlotContent;

// What the cages, masks and slot modifiers share.
namespace Overlays {

// A chip matched on the overlay's cell or beside it; pebbles count, bombs do not.
inline constexpr NeighbourRule kMatchedBeside{false, true, std::nullopt};

// Whether a goal is a collection goal of a piece's template. The goals sit above the pieces, so they
// answer it (installed with the goal kinds); until then no goal is.
inline std::function<bool(ILevelGoal*, const ISlotContent*)> isCollectionGoalOf = [](ILevelGoal*, const ISlotContent*) {
    return false;
};

// Shows drawing `index` alone; an index outside the drawings hides them all.
void ShowOnly(const std::vector<Engine::Handle<Engine::GameObject>>& drawings, int index);
// Shows the drawings below `count` and hides the rest.
void ShowBelow(const std::vector<Engine::Handle<Engine::GameObject>>& drawings, int count);
// Which drawings are shown now.
std::vector<bool> Shown(const std::vector<Engine::Handle<Engine::GameObject>>& drawings);

} // namespace Overlays

} // namespace Match3
