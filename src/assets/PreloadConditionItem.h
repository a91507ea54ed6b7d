#pragma once
#include <string>

#include "engine/io/Serializable.h"

namespace Framework::Asset {

// A condition naming a bundle group to fetch early, carried from the bundle configuration into the
// version file.
struct PreloadConditionItem {
    int taskCondition = 0;
    std::string groupName;
};

LV_SERIALIZABLE(PreloadConditionItem, taskCondition, groupName)

} // namespace Framework::Asset
