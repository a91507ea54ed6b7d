#pragma once
#include "src/board/ISlotContent.h"

namespace Match3 {

// Base of the slot modifiers, kept in a list per slot and hit together with the slot's chip layer.
class ISlotModifier : public ISlotContent {};

} // namespace Match3
