#pragma once
#include <vector>

#include "src/pieces/Ice.h"
#include "src/pieces/Slime.h"

namespace Match3 {

class ISlotContent;

// The per-move marks of board pieces that the rule clears between moves. The pieces themselves come
// later; their marks start here, empty.
} // namespace Match3
