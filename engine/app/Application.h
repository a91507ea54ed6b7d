#pragma once
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/Driver.h"
#include "engine/app/LaunchOptions.h"

namespace Engine {

// The main loop: parses the command line, seeds the random service, creates the runtime, lets
// the game register its scenes, loads the first one and steps frames until asked to quit. Frames are
// drawn by the render pipeline into the driver's device; --screenshot PATH writes the last frame.
// Headless, each frame waits for the HTTP requests in flight (up to their time-outs) before the
// virtual clock moves on, so a run sees every reply in the same frame whatever the machine's speed.
// Hidden flags for engine checks: --content-root DIR (where templates read assets) and
// --scene-template PATH (start in a scene built from that template), --validate-template PATH (check a
// template and exit), --template-node-budget N (objects one instantiation may make).
// --input-script FILE drives the run from a script of taps, keys and checks (InputScriptRunner); a
// script that is malformed or fails ends the run with status 3.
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
    // Ends the run as failed: the process exits with `status` (not 0) unless a script already failed it.
    static void QuitFailed(int status);
    static Driver* CurrentDriver();
    // The driver of --headless runs: a virtual 60 fps clock and a null render device, or an offscreen
    // software target when a screenshot is asked for (--screenshot, or `keepPixels` for an input script
    // that takes them; --window WxH sets its size).
    static std::unique_ptr<Driver> MakeHeadlessDriver(const LaunchOptions& options, bool keepPixels = false);
    // --validate-template PATH: prints every problem of the template ("PATH: node/path: problem", or
    // "PATH: ok"); 0 when there is none.
    static int ValidateTemplateAndReport(const std::string& path, std::FILE* out = stderr);
};

} // namespace Engine
