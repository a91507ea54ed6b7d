/*
 * Registers RecordingPanel as a component under its class name.
 */
#include "RecordingPanel.h"

#include "engine/templates/ComponentRegistry.h"

LV_REGISTER_COMPONENT(RecordingPanel)
