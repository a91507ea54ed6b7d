#pragma once
#include "src/board/ISlotContent.h"

namespace Match3 {

// Base of the pieces in a slot's mask layer, the topmost: a mask takes every hit on its slot and
// shields what lies below.
class ISlotMask : public ISlotContent {};

} // namespace Match3
