#include "src/app/DebugUtil.h"

#include "src/app/GameConfig.h"

bool DebugUtil::Enabled() {
    const GameConfig* config = GameConfig::TryInst();
    return config && config->DebugEnable;
}
