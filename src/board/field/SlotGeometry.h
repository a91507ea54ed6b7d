#pragma once
#include "engine/core/Vector.h"
#include "src/board/kit/int2.h"

namespace Match3 {

// Centre of slot `position` on a board of `width` × `height` slots `slotOffset` apart: the board is
// centred on the origin and y grows upwards.
Engine::Vector3 SlotCenter(int2 position, int width, int height, float slotOffset);

} // namespace Match3
