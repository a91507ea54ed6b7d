#pragma once
#include <string>

#include "engine/templates/FieldSet.h"

// Where a guide view belongs: the home screens or a level. Its name is part of the view's template
// name ("GuideInGame1_0").
enum class GuideType { InHome = 0, InGame = 1 };

inline std::string GuideTypeName(GuideType type) {
    return type == GuideType::InHome ? "InHome" : "InGame";
}

LV_ENUM_NAMES(GuideType, InHome, InGame)
