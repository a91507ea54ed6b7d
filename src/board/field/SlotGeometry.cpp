/*
 * Computes slot centres on a board centred on the origin and supplies the slot spacing in force.
 */
#include "src/board/field/SlotGeometry.h"

namespace Match3 {

// With width 8 and offset 1, x = 0 gives 0.5 - 4 = -3.5 and x = 7 gives 3.5.
Engine::Vector3 SlotCenter(int2 position, int width, int height, float slotOffset) {
    const float halfWidth = slotOffset * static_cast<float>(width) * 0.5f;
    const float halfHeight = slotOffset * static_cast<float>(height) * 0.5f;
    return {(static_cast<float>(position.x) + 0.5f) * slotOffset - halfWidth,
            (static_cast<float>(position.y) + 0.5f) * slotOffset - halfHeight, 0};
}

} // namespace Match3

#include "src/board/Project.h"

namespace Match3 {

float CurrentSlotOffset() {
    const Project* project = Project::main();
    return project ? project->slot_offset : Project::kPlaySlotOffset;
}

} // namespace Match3
