/*
 * Registers GuideHand with the component registry; its behaviour is in the header.
 */
#include "src/tutorial/GuideHand.h"

#include "engine/templates/ComponentRegistry.h"

LV_REGISTER_COMPONENT(GuideHand)
