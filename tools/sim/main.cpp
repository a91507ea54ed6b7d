// lantervale-sim: plays levels headless with the autopilot, once per seed, and prints what happened
// as one JSON document on standard output (wall time on standard error). Exits 1 when a run stalls
// or any error line is written, 2 on a bad command line. Each run is played by a process of its own
// (up to --jobs at once), so no state of one run can reach another, and the document does not depend
// on how many ran side by side.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <sys/wait.h>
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
#include "src/level_ui/LevelStart.h"
#include "src/boot/StartupWiring.h"
#include "src/net/NetTransport.h"

namespace {

struct Arguments {
    int first = 1;
    int last = 1;
    int seeds = 1;
    int frameBound = 36000;
    int jobs = 1;
    bool hashes = false;
    std::string log;
    std::vector<int> frontBoosters;
    std::vector<int> boosters;
};

int Usage(const std::string& problem) {
    std::fprintf(stderr,
                 "lantervale-sim: %s\nusage: lantervale-sim --levels A-B --seeds N [--jobs J] [--frame-bound F] [--log FILE] [--hashes]\n"
                 "       [--front-boosters 101,102,103] [--boosters 201,202,203,204,205]\n",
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

// A comma-separated list of goods ids, each one of `allowed` and none twice; false when malformed.
bool ParseGoods(const std::string& text, const std::vector<int>& allowed, std::vector<int>& out) {
    out.clear();
    size_t begin = 0;
    while (begin <= text.size()) {
        const size_t comma = std::min(text.find(',', begin), text.size());
        int goods = 0;
        if (!ParseCount(text.substr(begin, comma - begin), 1, 999, goods)) return false;
        if (std::find(allowed.begin(), allowed.end(), goods) == allowed.end()) return false;
        if (std::find(out.begin(), out.end(), goods) != out.end()) return false;
        out.push_back(goods);
        begin = comma + 1;
    }
    return !out.empty();
}

// Plays one run in this process and returns its result; a game that ends before the run did is a
// stall with an error line.
Sim::RunResult PlayOne(const Sim::Job& job, const Arguments& args) {
    // The game's own files go to a fresh scratch folder of this run; preferences stay in memory. The
    // folder is made new (never named after the process alone): a folder left behind by a run that
    // died, under a process id used again, would hand this run its unpacked bundles.
    std::string pattern = (std::filesystem::temp_directory_path() / "lantervale-sim-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        Sim::RunResult failed;
        failed.level = job.level;
        failed.seed = job.seed;
        failed.errors = 1;
        std::fprintf(stderr, "lantervale-sim: cannot make a scratch folder under %s\n",
                     std::filesystem::temp_directory_path().c_str());
        return failed;
    }
    const std::filesystem::path data = pattern;
    const std::string dataText = data.string();
    const std::string seedText = std::to_string(Sim::RunSeed(job.level, job.seed) % 1000000007ull);
    std::vector<const char*> engineArgs{"lantervale-sim", "--headless", "--seed", seedText.c_str(), "--debug",
                                        "--data", dataText.c_str()};

    Engine::Log::SetEchoToStderr(false);
    if (!args.log.empty())
        Engine::Log::SetFile(args.log + "." + std::to_string(job.level) + "-" + std::to_string(job.seed));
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
        // Nobody looks at the frames: the board is played, not drawn, and no level screen is built.
        LevelStart::buildScreens = false;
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
            r->jobs = {job};
            r->frameBound = args.frameBound;
            r->gateway = &gateway;
            r->frontBoosters = args.frontBoosters;
            r->inLevelBoosters = args.boosters;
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
    if (done && results.size() == 1) return results.front();
    Sim::RunResult failed;
    failed.level = job.level;
    failed.seed = job.seed;
    failed.errors = totalErrors + 1;
    std::fprintf(stderr, "lantervale-sim: level %d seed %d: the game ended before the run did (status %d)\n",
                 job.level, job.seed, status);
    return failed;
}

// Every job in a child process of its own, up to `args.jobs` at once; results in job order.
std::vector<Sim::RunResult> PlayAll(const std::vector<Sim::Job>& jobs, const Arguments& args) {
    struct Child {
        pid_t pid;
        int fd;
        size_t job;
        std::string text;
    };
    std::vector<Sim::RunResult> results(jobs.size());
    std::vector<Child> running;
    size_t next = 0;
    auto reap = [&](Child& child) {
        char buffer[4096];
        for (ssize_t n; (n = ::read(child.fd, buffer, sizeof buffer)) > 0;) {
            child.text.append(buffer, static_cast<size_t>(n));
            if (child.text.size() > (1u << 20)) break;
        }
        ::close(child.fd);
        int status = 0;
        ::waitpid(child.pid, &status, 0);
        Sim::RunResult& run = results[child.job];
        if (!Sim::RunFromJson(child.text, run)) {
            run = Sim::RunResult{};
            run.level = jobs[child.job].level;
            run.seed = jobs[child.job].seed;
            run.errors = 1;
            std::fprintf(stderr, "lantervale-sim: level %d seed %d: the run's process failed (status %d)\n",
                         run.level, run.seed, status);
        }
    };
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && static_cast<int>(running.size()) < args.jobs) {
            int pipeFds[2];
            if (::pipe(pipeFds) != 0) {
                std::perror("lantervale-sim: pipe");
                std::exit(1);
            }
            std::fflush(nullptr);
            const pid_t pid = ::fork();
            if (pid < 0) {
                std::perror("lantervale-sim: fork");
                std::exit(1);
            }
            if (pid == 0) {
                ::close(pipeFds[0]);
                const std::string text = Sim::RunToJson(PlayOne(jobs[next], args));
                size_t written = 0;
                while (written < text.size()) {
                    const ssize_t n = ::write(pipeFds[1], text.data() + written, text.size() - written);
                    if (n <= 0) break;
                    written += static_cast<size_t>(n);
                }
                ::close(pipeFds[1]);
                std::fflush(nullptr);
                ::_exit(0);
            }
            ::close(pipeFds[1]);
            running.push_back(Child{pid, pipeFds[0], next, {}});
            ++next;
        }
        // The oldest first: children finish in about the order they started.
        reap(running.front());
        running.erase(running.begin());
    }
    return results;
}

} // namespace

int main(int argc, char** argv) {
    Arguments args;
    bool levelsGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--hashes") {
            args.hashes = true;
            continue;
        }
        if (i + 1 >= argc) return Usage(flag + " needs a value");
        const std::string value = argv[++i];
        if (flag == "--levels") {
            if (!Sim::ParseLevelRange(value, args.first, args.last)) return Usage("--levels wants A-B");
            levelsGiven = true;
        } else if (flag == "--seeds") {
            if (!ParseCount(value, 1, 100000, args.seeds)) return Usage("--seeds wants a count of 1 or more");
        } else if (flag == "--frame-bound") {
            if (!ParseCount(value, 60, 100000000, args.frameBound)) return Usage("--frame-bound wants frames");
        } else if (flag == "--jobs") {
            if (!ParseCount(value, 1, 64, args.jobs)) return Usage("--jobs wants 1 to 64");
        } else if (flag == "--front-boosters") {
            if (!ParseGoods(value, {101, 102, 103}, args.frontBoosters))
                return Usage("--front-boosters wants goods ids among 101, 102 and 103, comma-separated");
        } else if (flag == "--boosters") {
            if (!ParseGoods(value, {201, 202, 203, 204, 205}, args.boosters))
                return Usage("--boosters wants goods ids among 201 to 205, comma-separated");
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
    std::vector<Sim::RunResult> results = PlayAll(jobs, args);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << Sim::ReportJson(results) << "\n";
    long long frames = 0;
    for (const Sim::RunResult& run : results) {
        frames += run.frames;
        // --hashes: each run's board, for golden comparisons.
        if (args.hashes)
            std::fprintf(stderr, "level %d seed %d board %s after move %d\n", run.level, run.seed,
                         run.boardHash.empty() ? "-" : run.boardHash.c_str(), run.hashMoves);
    }
    std::fprintf(stderr, "lantervale-sim: %zu runs, %lld frames in %.2f s wall (%.0f frames per second)\n",
                 results.size(), frames, wall, wall > 0 ? frames / wall : 0.0);
    return Sim::Passed(results) ? 0 : 1;
}
