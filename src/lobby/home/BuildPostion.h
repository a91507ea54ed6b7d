#pragma once
#include "engine/core/Component.h"
#include "engine/templates/FieldSet.h"

// A marker the room layout carries where a piece of furniture stands; it does nothing in play.
class BuildPostion : public Engine::Component {
public:
    bool selected = false;
    LV_FIELDS(BuildPostion, selected)
};
