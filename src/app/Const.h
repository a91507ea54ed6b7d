#pragma once
#include "engine/core/Color.h"

// Constants shared by the panels and texts.
class Const {
public:
    static constexpr const char* UIPanelPath = "UI/";
    static constexpr const char* AtlasPath = "Atlas/";
    static constexpr const char* LevelPrePath = "Prefab/GameWord/UILevel/";
    // The placeholder in dialog texts that the story panel replaces with the player's name.
    static constexpr const char* PlayerNameKey = "player_name";
    // The nickname that means no name has been chosen yet.
    static constexpr const char* DefaultPlayerName = "玩家";
    static constexpr int QQ_GROUP_GIFT = 1;
    static constexpr const char* TimePoint = "tPoint";
    static constexpr float ChinHeight = 65.0f;
};

class ColorConst {
public:
    // White with zero alpha.
    static constexpr Engine::Color Transparent{1, 1, 1, 0};
};
