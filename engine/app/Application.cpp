/*
 * Runs the program from command line to exit status. Run parses the options, picks a window or
 * headless driver, creates the runtime, lets the game configure itself, loads the first scene and
 * then steps, draws and paces frames until something ends the loop. The current options, driver
 * and failure status live in file-level variables, so the static accessors answer from anywhere
 * during a run. A run's set-up order matters: limits, seed, data folder and asset source are in
 * place before the game's own code and scenes use them.
 */
#include "engine/app/Application.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <typeindex>

#include "engine/app/InputScriptRunner.h"
#include "engine/app/WindowDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/HttpClient.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLimits.h"
#include "engine/templates/TemplateValidator.h"

namespace Engine {
namespace {
LaunchOptions g_options;
// Borrowed from the unique_ptr inside Run, so it must be cleared before that driver is destroyed.
Driver* g_driver = nullptr;
// The first non-zero status given to QuitFailed during the run; 0 means none was given.
int g_failedStatus = 0;
} // namespace

const LaunchOptions& Application::Options() {
    return g_options;
}
bool Application::IsHeadless() {
    return g_options.headless;
}
Driver* Application::CurrentDriver() {
    return g_driver;
}

int Application::ValidateTemplateAndReport(const std::string& path, std::FILE* out) {
    auto t = Assets::Load<Template>(path);
    // Loading gives null both for a missing file and for one that is no JSON object, so the source
    // is asked whether the path exists to word the message. Both cases return 1, as do validation
    // issues.
    if (!t) {
        const bool exists = Assets::Source().Exists(std::type_index(typeid(Template)), path);
        std::fprintf(out, "%s: %s\n", path.c_str(),
                     exists ? "not a template (not a JSON object)" : "template not found");
        return 1;
    }
    auto issues = ValidateTemplate(*t, Assets::Source());
    for (const auto& i : issues)
        std::fprintf(out, "%s: %s: %s\n", path.c_str(), i.node.c_str(), i.message.c_str());
    if (issues.empty()) std::fprintf(out, "%s: ok\n", path.c_str());
    return issues.empty() ? 0 : 1;
}

std::unique_ptr<Driver> Application::MakeHeadlessDriver(const LaunchOptions& options, bool keepPixels) {
    int w = Screen::kDefaultWidth, h = Screen::kDefaultHeight;
    if (auto size = options.Get("window"); size && !ParseWindowSize(*size, w, h))
        Log::Warning("--window wants WIDTHxHEIGHT; using 1280x720");
    Screen::SetResolution(w, h);
    // Pixels are kept only when a screenshot is asked for; otherwise the pipeline runs without drawing.
    std::unique_ptr<RenderDevice> device;
    // Offscreen may yield no device; the null device below then takes its place, so the driver
    // always gets one.
    if (!options.screenshot.empty() || keepPixels) device = SdlRenderDevice::Offscreen(w, h);
    if (!device) device = std::make_unique<NullRenderDevice>(Vector2Int{w, h});
    return std::make_unique<HeadlessDriver>(60.0, std::move(device));
}

// Only a request: the loop tests it before starting a frame, so a frame in progress is still
// finished and drawn. Without a current runtime it does nothing.
void Application::Quit() {
    if (Runtime* rt = Runtime::Current()) rt->RequestQuit();
}

// The first failure is kept: QuitFailed(4) followed by QuitFailed(5) exits with 4. A status of 0
// is just a plain Quit.
void Application::QuitFailed(int status) {
    if (status != 0 && g_failedStatus == 0) g_failedStatus = status;
    Quit();
}

int Application::Run(int argc, const char* const* argv, Setup setup) {
    g_options = LaunchOptions::Parse(argc, argv);
    g_failedStatus = 0;
    for (const auto& e : g_options.errors)
        std::fprintf(stderr, "lantervale: %s\n", e.c_str());
    // Returns only after every error has been printed, and before anything is created.
    if (!g_options.errors.empty()) return 2;
    // The whole script is read first: a malformed one runs nothing.
    std::optional<InputScript> script;
    // The script must also be loaded before the driver is made, because its screenshot steps
    // decide whether a headless driver needs a device that keeps pixels.
    if (!g_options.inputScript.empty()) {
        std::string error;
        script = InputScript::Load(g_options.inputScript, error);
        if (!script) {
            Log::Error(error);
            return InputScriptRunner::kFailureStatus;
        }
    }

    // Starts from the limits in force, so a flag that was not given leaves its limit alone.
    JsonLimits limits = JsonLimits::Current();
    if (g_options.jsonMaxBytes) limits.maxBytes = *g_options.jsonMaxBytes;
    if (g_options.jsonMaxDepth) limits.maxDepth = *g_options.jsonMaxDepth;
    JsonLimits::SetCurrent(limits);

    // Without --seed the clock supplies one. The start-up log line prints the seed either way, so
    // a run can be repeated with the same random sequence.
    uint64_t seed = g_options.seed
                        ? *g_options.seed
                        : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::InitState(seed);
    if (!g_options.dataDir.empty()) Paths::SetWritableFolder(g_options.dataDir);

    std::unique_ptr<Driver> driver;
    if (!g_options.headless && setup.makeWindowDriver) driver = setup.makeWindowDriver(g_options);
    if (!driver) {
        if (!g_options.headless) Log::Warning("No window available; running headless");
        // Also reached when a window was wanted but none could be made. The option is corrected so
        // that IsHeadless and the script runner agree with the driver actually in use.
        g_options.headless = true;
        driver = MakeHeadlessDriver(g_options, script && script->NeedsPixels());
    }
    g_driver = driver.get();

    int exitCode = 0;
    {
        // The runtime lives in this inner block so that it is destroyed before the driver: its
        // render callback holds a raw pointer to a device the driver owns.
        Runtime runtime;
        // Preferences reach the disk whenever the platform may end us: at pause and at quit.
        runtime.SetAfterNotice([](Runtime::Notice n) {
            if (n != Runtime::Notice::Resume) PlayerPrefs::Save();
        });
        Log::Info(std::string("Lantervale starting (") + driver->Name() + ", seed " + std::to_string(seed) +
                  ")");
        if (driver->WaitsForNetwork()) runtime.Service<HttpClient>().SetWaitForReplies(true);
        if (RenderDevice* device = driver->Device())
            runtime.SetRenderCallback([device] { RenderPipeline::Render(*device); });
        if (auto budget = g_options.Get("template-node-budget")) {
            char* end = nullptr;
            unsigned long long nodes = std::strtoull(budget->c_str(), &end, 10);
            // strtoull accepts a minus sign and wraps the value round, so a leading '-' is refused
            // by hand. A non-zero *end catches trailing text such as "500x".
            if (budget->empty() || *end || nodes == 0 || budget->front() == '-')
                Log::Warning("--template-node-budget wants a positive count; keeping " +
                             std::to_string(TemplateLimits::NodeBudget()));
            else
                TemplateLimits::SetNodeBudget(static_cast<size_t>(nodes));
        }
        // Comes before configure and the template check, so both read from the chosen folder.
        if (auto root = g_options.Get("content-root"))
            Assets::SetSource(std::make_unique<FolderAssetSource>(*root));
        if (setup.configure) setup.configure(g_options);
        if (auto path = g_options.Get("validate-template")) {
            // This return skips the clearing at the end of Run, and the driver dies with it, so
            // the pointer is dropped here.
            g_driver = nullptr;
            return ValidateTemplateAndReport(*path);
        }
        std::string firstScene = setup.firstScene;
        // Engine smoke tests start straight in a scene made from a template (a resource path).
        if (auto sceneTemplate = g_options.Get("scene-template"); sceneTemplate && !sceneTemplate->empty()) {
            RegisterTemplateScene("TemplateScene", *sceneTemplate);
            firstScene = "TemplateScene";
        }
        // Loaded after configure, which is where the game registers its scenes. An empty name
        // starts the loop with no scene.
        if (!firstScene.empty()) SceneManager::LoadScene(firstScene);
        std::unique_ptr<InputScriptRunner> scriptRunner;
        if (script)
            scriptRunner =
                std::make_unique<InputScriptRunner>(std::move(*script), *driver, g_options.headless);

        int frames = 0;
        while (!runtime.QuitRequested()) {
            if (!driver->PumpEvents(runtime)) {
                runtime.NotifyQuit();
                break;
            }
            // NextDelta must come before Now: the headless clock advances inside it, so the first
            // frame steps 1/60 s at time 1/60, not at time 0.
            double dt = driver->NextDelta();
            runtime.Step(dt, driver->Now());
            // Before the frame is presented, so that a screenshot step reads what was just drawn.
            if (scriptRunner) scriptRunner->AfterFrame();
            driver->Render(runtime);
            // A mark for start-up timings: what the player waited for the first picture.
            if (frames == 0) Log::Info("First frame drawn");
            ++frames;
            // A negative limit means no limit. The test follows the frame, so a limit of 0 still
            // runs one.
            if (g_options.frames >= 0 && frames >= g_options.frames) break;
            // The small tolerance absorbs rounding in the summed clock: sixty steps of 1/60 may
            // land a hair under 1.0, which would otherwise cost an extra frame.
            if (g_options.seconds >= 0 && driver->Now() + 1e-9 >= g_options.seconds) break;
            driver->WaitForNextFrame();
        }
        runtime.NotifyQuit();
        if (scriptRunner) {
            scriptRunner->RunEnded();
            exitCode = scriptRunner->ExitStatus();
        }
        // A script's own failure status takes precedence, then the one from QuitFailed. A failed
        // screenshot sets 1 only when neither did.
        if (exitCode == 0) exitCode = g_failedStatus;
        if (!g_options.screenshot.empty()) {
            RenderDevice* device = driver->Device();
            if ((!device || !device->SaveScreenshot(g_options.screenshot)) && exitCode == 0) exitCode = 1;
        }
        if (setup.shutdown) setup.shutdown(g_options);
        Log::Info("Lantervale stopped after " + std::to_string(Time::FrameCount()) + " frames");
    }
    // The run is over: its driver and options go with it, so code that runs on in the same process
    // (a test executable with several runs, or none) is not taken for part of a headless run.
    g_driver = nullptr;
    g_options = LaunchOptions{};
    return exitCode;
}

} // namespace Engine
