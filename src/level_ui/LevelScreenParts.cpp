/*
 * Registers the level scene's three components with the engine's component registry.
 */
#include "engine/templates/ComponentRegistry.h"
#include "src/level_ui/GameCamera.h"
#include "src/level_ui/LevelAnimStateMachine.h"
#include "src/level_ui/LevelStart.h"

LV_REGISTER_COMPONENT(GameCamera)
LV_REGISTER_COMPONENT(LevelStart)
LV_REGISTER_COMPONENT(LevelAnimStateMachine)
