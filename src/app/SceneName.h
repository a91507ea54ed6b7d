#pragma once

// The names of the game's scenes. Every switch goes through the intermediate scene, so the scene
// being left is gone before the target is built.
struct SceneName {
    static constexpr const char* InitScene = "InitScene";
    static constexpr const char* StartScene = "StartScene";
    static constexpr const char* HomeScene = "HomeScene";
    // Kept for the name list; nothing loads it.
    static constexpr const char* ShootScene = "ShootScene";
    static constexpr const char* MatchScene = "Game";
    static constexpr const char* IntermediaScene = "IntermediaScene";
};
