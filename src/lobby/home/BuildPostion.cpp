/*
 * Registers the marker component, which has no behaviour of its own.
 */
#include "src/lobby/home/BuildPostion.h"

#include "engine/templates/ComponentRegistry.h"

LV_REGISTER_COMPONENT(BuildPostion)
