#pragma once
#include "engine/core/Component.h"

namespace Match3 {

// Marks the object of a level's bonus; it has no behaviour.
class LevelBonus : public Engine::Component {};

} // namespace Match3
