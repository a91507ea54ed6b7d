/*
 * Registers the empty test panel in the component registry.
 */
#include "src/debug/UITest.h"

#include "engine/templates/ComponentRegistry.h"

LV_REGISTER_COMPONENT(UITest)
