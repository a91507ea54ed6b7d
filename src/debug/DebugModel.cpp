/*
 * Answers a request for debug buttons with a fresh empty list.
 */
#include "src/debug/DebugModel.h"

std::vector<DebugCfg> DebugModel::GetCfg() {
    return {};
}
