#pragma once
#include <cstdint>
#include <string>

#include "engine/io/Json.h"
#include "engine/io/Serializable.h"

// The server's global configuration ("globalConfig" of the start-up reply).
struct GlobalConfigModel {
    // Level from which won levels count towards the win streak gift.
    int32_t ConWinGiftUnlockLevel = 0;
    int32_t GrandTaskUnlockLevel = 0;
    // Seconds per life refilled over time.
    int32_t LifeRecoverTimeInterval = 0;
    // Refilling over time stops at this count of lives.
    int32_t LifeMaxCount = 0;
    std::string qqGroupUrl;

    static GlobalConfigModel From(const Engine::Json& value);
};
LV_SERIALIZABLE(GlobalConfigModel, ConWinGiftUnlockLevel, GrandTaskUnlockLevel, LifeRecoverTimeInterval,
                LifeMaxCount, qqGroupUrl)
