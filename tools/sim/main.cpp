// lantervale-sim: plays levels headless with the autopilot, once per seed, and prints what happened
// as one JSON document on standard output (wall time on standard error). Exits 1 when a run stalls
// or any error line is written, 2 on a bad command line.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "FakeGateway.h"
#include "SimReport.h"
#include "SimRunner.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "src/app/GameConfig.h"
#include "src/app/GameController.h"
#include "src/boot/StartupWiring.h"
#include "src/net/NetTransport.h"

namespace {

struct Arguments {
    int first = 1;
    int last = 1;
    int seeds = 1;
    int frameBound = 36000;
    std::string log;
};

int Usage(const std::string& problem) {
    std::fprintf(stderr,
                 "lantervale-sim: %s\nusage: lantervale-sim --levels A-B --seeds N [--frame-bound F] [--log FILE]\n",
                 problem.c_str());
    return 2;
}

bool ParseCount(const std::string& text, int low, int high, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end || value < low || value > high) return false;
    out = static_cast<int>(value);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Arguments args;
    bool levelsGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return Usage(flag + " needs a value");
        const std::string value = argv[++i];
        if (flag == "--levels") {
            if (!Sim::ParseLevelRange(value, args.first, args.last)) return Usage("--levels wants A-B");
            levelsGiven = true;
        } else if (flag == "--seeds") {
            if (!ParseCount(value, 1, 100000, args.seeds)) return Usage("--seeds wants a count of 1 or more");
        } else if (flag == "--frame-bound") {
            if (!ParseCount(value, 60, 100000000, args.frameBound)) return Usage("--frame-bound wants frames");
        } else if (flag == "--log") {
            args.log = value;
        } else {
            return Usage("unknown flag " + flag);
        }
    }
    if (!levelsGiven) return Usage("--levels is needed");

    std::vector<Sim::Job> jobs;
    for (int level = args.first; level <= args.last; ++level)
        for (int seed = 1; seed <= args.seeds; ++seed)
            jobs.push_back({level, seed});

    const auto started = std::chrono::steady_clock::now();
    // The game's own files go to a scratch folder; preferences stay in memory.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("lantervale-sim-" + std::to_string(::getpid()));
    const std::string dataText = data.string();
    std::vector<const char*> engineArgs{argv[0], "--headless", "--seed", "1", "--debug", "--data", dataText.c_str()};

    Engine::Log::SetEchoToStderr(false);
    if (!args.log.empty()) Engine::Log::SetFile(args.log);
    Sim::FakeGateway gateway;
    Net::NetTransport::Use(&gateway);
    Engine::Handle<Sim::SimRunner> runner;
    int totalErrors = 0;
    const int listener = Engine::Log::AddListener([&](Engine::LogType type, const std::string&) {
        if (type != Engine::LogType::Error && type != Engine::LogType::Exception) return;
        ++totalErrors;
        if (Sim::SimRunner* r = runner.Get()) r->CountError();
    });

    std::vector<Sim::RunResult> results;
    bool done = false;
    Engine::Application::Setup setup;
    setup.firstScene = "InitScene";
    setup.configure = [&](const Engine::LaunchOptions& options) {
        InstallStartupWiring(options);
        // Nobody looks at the frames: the board is played, not drawn.
        Engine::Runtime::Get().SetRenderCallback({});
        Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
        GameController::CurrentWiring().loadFirstScene = [&] {
            if (GameConfig* config = GameConfig::TryInst()) {
                config->autoPilot = true;
                config->DebugEnable = true;
            }
            Engine::GameObject* object = Engine::GameObject::Create("LevelSimulator");
            Engine::GameObject::DontDestroyOnLoad(object);
            Sim::SimRunner* r = object->AddComponent<Sim::SimRunner>();
            r->jobs = jobs;
            r->frameBound = args.frameBound;
            r->gateway = &gateway;
            r->finished = [&](const std::vector<Sim::RunResult>& all) {
                results = all;
                done = true;
                Engine::Application::Quit();
            };
            runner = r;
            return true;
        };
    };
    const int status = Engine::Application::Run(static_cast<int>(engineArgs.size()), engineArgs.data(), std::move(setup));
    Engine::Log::RemoveListener(listener);
    Net::NetTransport::Use(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!done) {
        std::fprintf(stderr, "lantervale-sim: the game ended before the runs did (status %d, %d error lines)\n",
                     status, totalErrors);
        return 1;
    }
    std::cout << Sim::ReportJson(results) << "\n";
    long long frames = 0;
    for (const Sim::RunResult& run : results)
        frames += run.frames;
    std::fprintf(stderr, "lantervale-sim: %zu runs, %lld frames in %.2f s wall (%.0f frames per second)\n",
                 results.size(), frames, wall, wall > 0 ? frames / wall : 0.0);
    return Sim::Passed(results) ? 0 : 1;
}
