#pragma once
#include <vector>

#include "src/debug/DebugCfg.h"

// The debug panel's action buttons. The game offers none: its debug changes go through the console.
class DebugModel {
public:
    static std::vector<DebugCfg> GetCfg();
};
