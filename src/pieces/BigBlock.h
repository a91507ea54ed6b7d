#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "src/board/kit/int2.h"

namespace Match3 {

class ISlotContent;
class Slot;
class SlotContent;

// What the 2x2 blocks share: where they sit over their four cells, which cells those are, and the
// layer drawings they switch.
namespace BigBlock {

// Puts the block under its anchor slot, half a slot step right and down (the centre of its square),
// at unit scale.
void Place(ISlotContent* block, Slot* slot);
// The anchor and the three cells the block also covers (right, below, below right).
std::vector<int2> Cells(int2 anchor);
// Whether all four cells lie on the level's board. An error line names the level, the cell and the
// piece when they do not.
bool FitsTheBoard(const ISlotContent* block, const Slot* slot);
// Shows drawing i exactly when `shown(i)` answers true.
template <class F> void ShowEach(const std::vector<Engine::Handle<Engine::GameObject>>& drawings, F shown) {
    for (size_t i = 0; i < drawings.size(); ++i)
        if (Engine::GameObject* go = drawings[i].Get()) go->SetActive(shown(static_cast<int>(i)));
}

} // namespace BigBlock

} // namespace Match3
