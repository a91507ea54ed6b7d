// Wall time from process start to the home scene, headless against the local backend, for a player
// who has signed in before (the start every later launch makes), beside the same run's time to its
// first frame. The split by start-up stamp comes from the game's own "Startup stamp" and "Sign-in
// stamp" lines. Reported, not asserted; the aim is the home scene within 0.5 s of wall time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/boot/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Line {
    double ms; // since the process was spawned
    std::string text;
};

// Runs the game with its output on a pipe and stamps every line with its arrival time.
std::vector<Line> RunTimed(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    std::vector<std::string> envs;
    for (char** e = environ; *e; ++e)
        envs.emplace_back(*e);
    envs.insert(envs.end(), env.begin(), env.end());
    std::vector<std::string> argsCopy = args;
    std::vector<char*> argv, envp;
    for (auto& a : argsCopy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : envs)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const auto start = Clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::vector<Line> lines;
    if (spawned != 0) {
        close(fds[0]);
        return lines;
    }
    std::string pending;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t nl; (nl = pending.find('\n')) != std::string::npos;) {
            lines.push_back({ms, pending.substr(0, nl)});
            pending.erase(0, nl + 1);
        }
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return lines;
}

std::vector<std::string> GameEnv() {
    return {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "LANTERVALE_STORE_CLIENT_ID=lantervale-local",
            "LANTERVALE_STORE_CLIENT_TOKEN=lantervale-local-stand-in"};
}

// A backend and a data folder whose player has been through the first run once.
struct Returning {
    fs::path dir = fs::temp_directory_path() / ("lantervale-startup-bench-" + std::to_string(getpid()));
    std::unique_ptr<Flow::Backend> backend;
    bool ready = false;

    Returning() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        backend = std::make_unique<Flow::Backend>(dir / "backend");
        std::ofstream(dir / "first.script")
            << "tap YesButton 30\ntap btnSkip\ntap btnSkip\ntap btnSkip\n"
               "tap start/btnTapGuest\ntap root/Dialog/SkipButton 30\nwait 2\nquit\n";
        std::ofstream(dir / "home.script") << "wait-for UILobby 30\nquit\n";
        auto lines = RunTimed({Flow::Bin("lantervale"), "--headless", "--data", (dir / "data").string(),
                               "--server", backend->Url(), "--input-script", (dir / "first.script").string(),
                               "--store-account", "guest"},
                              GameEnv());
        for (const auto& l : lines)
            ready = ready || l.text.find("Enter GameScene!!!") != std::string::npos;
    }
    ~Returning() {
        backend.reset();
        fs::remove_all(dir);
    }
};

void BM_StartToHomeScene(benchmark::State& state) {
    static Returning fixture;
    if (!fixture.ready) {
        state.SkipWithError("the first run did not reach level 1; is the build complete?");
        return;
    }
    std::map<std::string, double> stampTotals;
    double toFirstFrame = 0, toHome = 0;
    int runs = 0;
    for (auto _ : state) {
        auto lines = RunTimed({Flow::Bin("lantervale"), "--headless", "--data",
                               (fixture.dir / "data").string(), "--server", fixture.backend->Url(),
                               "--input-script", (fixture.dir / "home.script").string()},
                              GameEnv());
        double firstFrame = -1, home = -1;
        for (const auto& l : lines) {
            if (firstFrame < 0 && l.text.find("First frame drawn") != std::string::npos) firstFrame = l.ms;
            if (home < 0 && l.text.find("Enter HomeScene!!!") != std::string::npos) home = l.ms;
            // "Startup stamp <n> <name> <ms>" and "Sign-in stamp <name> <ms>".
            for (const char* kind : {"Startup stamp ", "Sign-in stamp "}) {
                const size_t at = l.text.find(kind);
                if (at == std::string::npos) continue;
                std::string rest = l.text.substr(at + std::string(kind).size());
                if (kind[1] == 't') rest = rest.substr(rest.find(' ') + 1);
                const size_t space = rest.rfind(' ');
                if (space == std::string::npos) continue;
                stampTotals[std::string(kind[1] == 't' ? "" : "signin ") + rest.substr(0, space)] +=
                    std::atof(rest.c_str() + space + 1);
            }
        }
        if (home < 0) {
            state.SkipWithError("the run did not reach the home scene");
            return;
        }
        toFirstFrame += firstFrame;
        toHome += home;
        ++runs;
    }
    state.counters["first_frame_ms"] = toFirstFrame / runs;
    state.counters["home_scene_ms"] = toHome / runs;
    for (const auto& [name, total] : stampTotals) {
        std::string key = name;
        for (char& c : key)
            if (c == ' ') c = '_';
        state.counters[key] = total / runs;
    }
}
BENCHMARK(BM_StartToHomeScene)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
