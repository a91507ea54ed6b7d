#pragma once
#include <string>

namespace Engine {
struct LaunchOptions;
class GameObject;
} // namespace Engine

// Switches the debug tools on or off for a run and puts them in place: the console with the game's
// options and the test tools' actions, the test scene, and the console lines given with --debug-exec,
// run once the start-up data has arrived. The debug canvas (above the panels) is part of the first
// scene, which outlives the others; it hides its button and panel unless debug is on.
//
// Debug is on with --debug, or when the built-in settings ask for it in a build made with
// LANTERVALE_DEBUG (the default of Debug builds). The console and its options exist only in such a
// build; the settings' switch alone never turns on the log lines a release build holds back.
class DebugTools {
public:
    static constexpr const char* CanvasPath = "Prefab/Common/DebugCanvas";
    static constexpr const char* ExecFlag = "debug-exec";

    // Whether this executable was built with the debug tools.
    static bool BuildHasConsole();
    // Whether the console and options exist in this run.
    static bool ConsoleEnabled();

    // Sets the settings' debug switch from the command line and the build; keeps --debug-exec for
    // later (or ignores it with one warning when the console is off).
    // Registers the test scene and gives the lobby's demonstration buttons the test tools.
    static void Configure(const Engine::LaunchOptions& options);
    // The lobby's demonstration buttons open their panels through the test tools (in every build:
    // the buttons themselves show only in debug runs).
    static void InstallLobbyTools();
    // The start-up's debug step: the console with its options, the test tools and the action that
    // makes a new debug canvas when the first scene's is gone.
    static void InitDebugCanvas();
    // Opens the debug canvas under nothing (a persistent root); null when its template is missing.
    static Engine::GameObject* CreateCanvas();
    // Puts the test tools on the console as actions.
    static void RegisterTestTools();
};
