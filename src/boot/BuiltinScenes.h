#pragma once
#include <string>

namespace Engine {
class GameObject;
}

// The game's five scenes and the start-up error panel are built-in templates ("Scenes/<name>",
// "Prefab/StartupErrorPanel" in the built-in folder), read without the resource layer or the bundles:
// the first scene exists before either is open, and the error panel must show whichever step failed.
class BuiltinScenes {
public:
    static constexpr const char* ErrorPanelPath = "Prefab/StartupErrorPanel";

    // Registers "InitScene", "StartScene", "HomeScene", "Game" and "IntermediaScene".
    static void Register();
    // Opens the start-up error panel with the reason as its detail line; null when the built-in
    // template is missing (the reason is then only in the log).
    static Engine::GameObject* ShowStartupError(const std::string& reason);
};
