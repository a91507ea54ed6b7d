#include "engine/templates/ComponentRegistry.h"
#include "src/boosters/ExtraMovesBooster.h"
#include "src/boosters/FireworkBooster.h"

// The boosters whose whole class lives in its header.
LV_REGISTER_COMPONENT(Match3::ExtraMovesBooster)
LV_REGISTER_COMPONENT(Match3::FireworkBooster)
