/*
 * Geometry for blocks that hang from one anchor slot and reach one cell right and one cell down.
 * Placing, the cell list and the board check all rest on that one shape.
 */
#include "src/pieces/BigBlock.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "src/board/BoardHooks.h"
#include "src/board/ISlotContent.h"
#include "src/board/Slot.h"
#include "src/board/design/LevelDesign.h"
#include "src/board/field/SlotGeometry.h"

namespace Match3::BigBlock {

void Place(ISlotContent* block, Slot* slot) {
    if (!block || !slot) return;
    const float half = CurrentSlotOffset() * 0.5f;
    Engine::Transform* t = block->transform();
    if (block->gameObject()->Parent() != slot->gameObject())
        block->gameObject()->SetParent(slot->gameObject(), false);
    // Down is negative y: a slot step of 1 puts the block at (0.5, -0.5).
    t->SetLocalPosition({half, -half, 0});
    t->SetLocalScale(Engine::Vector3::One());
}

std::vector<int2> Cells(int2 anchor) {
    // Anchor (3, 4) gives (3, 4), (4, 4), (3, 3) and (4, 3).
    return {anchor, anchor + int2{1, 0}, anchor + int2{0, -1}, anchor + int2{1, -1}};
}

bool FitsTheBoard(const ISlotContent* block, const Slot* slot) {
    if (!block || !slot) return false;
    const LevelDesign* design = BoardHooks::Get().design();
    if (!design) design = LevelDesign::selected;
    // Without a design there are no bounds to test, so the block passes.
    if (!design) return true;
    // An anchor with y 0 fails, because its lower cells would have y -1.
    for (int2 c : Cells(slot->position))
        if (c.x < 0 || c.y < 0 || c.x >= design->width() || c.y >= design->height()) {
            Engine::Log::Error(
                "Level " + std::to_string(design->number) + ", cell (" + std::to_string(slot->position.x) +
                ", " + std::to_string(slot->position.y) +
                "), Piece: " + (block->gameObject() ? block->gameObject()->Name() : std::string("?")) +
                ": its 2x2 square leaves the board; the piece is left out");
            return false;
        }
    return true;
}

} // namespace Match3::BigBlock
