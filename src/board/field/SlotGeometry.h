#pragma once
#include "engine/core/Vector.h"
#include "src/board/kit/int2.h"

namespace Match3 {

// Centre of slot `position` on a board of `width` × `height` slots `slotOffset` apart: the board is
// centred on the origin and y grows upwards.
Engine::Vector3 SlotCenter(int2 position, int width, int height, float slotOffset);

} // namespace Match3

namespace Match3 {

// The distance between slot centres in force: the level scene's board settings, or the play value
// when there are none (tools and tests).
float CurrentSlotOffset();

} // namespace Match3
