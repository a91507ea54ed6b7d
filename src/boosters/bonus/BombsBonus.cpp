#include "src/boosters/bonus/BombsBonus.h"

#include "engine/templates/ComponentRegistry.h"

LV_REGISTER_COMPONENT(Match3::BombsBonus)
