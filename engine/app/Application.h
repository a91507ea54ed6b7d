#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/app/Driver.h"
#include "engine/app/LaunchOptions.h"

namespace Engine {

// The main loop: parses the command line, seeds the random service, creates the runtime, lets
// the game register its scenes, loads the first one and steps frames until asked to quit.
class Application {
public:
    struct Setup {
        std::string firstScene = "InitScene";
        // Registers scenes and game-wide services; runs once the runtime exists.
        std::function<void(const LaunchOptions&)> configure;
        // Builds the window driver when not headless (the render layer provides it).
        std::function<std::unique_ptr<Driver>(const LaunchOptions&)> makeWindowDriver;
        // Runs after the last frame, before the runtime ends.
        std::function<void(const LaunchOptions&)> shutdown;
    };

    static int Run(int argc, const char* const* argv, Setup setup);
    static const LaunchOptions& Options();
    static bool IsHeadless();
    static void Quit();
    static Driver* CurrentDriver();
};

} // namespace Engine
