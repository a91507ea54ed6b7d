#pragma once
// Headless frames per wall second of autopilot play on a range of levels with heavy board pieces
// against the first ten levels (plain chips only), in one run of one game: the simulator's runner
// plays each level once, and a frame clock beside it adds each frame's wall time to the group of the
// level being played while the level plays (from its first playing frame to its end). Frames per
// second count the designed waits of a move as frames too, so they measure the cost of a frame, not
// how many moves a second brings. A game runs once per process, so each range has its executable.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "FakeGateway.h"
#include "SimRunner.h"
#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "src/app/GameConfig.h"
#include "src/app/GameController.h"
#include "src/boot/StartupWiring.h"
#include "src/net/NetTransport.h"
#include "src/rules/LevelRule.h"
#include "src/rules/PlayingMode.h"
#include "src/rules/SessionInfo.h"

namespace LevelFramesBench {

using Clock = std::chrono::steady_clock;
// Each level is left after this many frames when it has not ended by then (a minute of game time).
constexpr int kFramesPerLevel = 3600;

struct Group {
    double seconds = 0;
    long long frames = 0;
    double Fps() const { return seconds > 0 ? static_cast<double>(frames) / seconds : 0; }
};

// Adds each frame's wall time (from this frame's update to the next one's) to the group of the
// level that was playing during it.
class FrameClock : public Engine::Component {
public:
    Group pieces, plain;
    int firstPieceLevel = 0;

    void Update() override {
        const Clock::time_point now = Clock::now();
        if (m_counting) {
            const double dt = std::chrono::duration<double>(now - m_last).count();
            Group& group = m_level >= firstPieceLevel ? pieces : plain;
            group.seconds += dt;
            ++group.frames;
        }
        m_last = now;
        Match3::SessionInfo* session = Match3::SessionInfo::current.get();
        Match3::LevelRule* rule = session ? session->rule.Get() : nullptr;
        m_counting = rule && session->isPlaying && rule->GetMode() != Match3::PlayingMode::YouWin &&
                     rule->GetMode() != Match3::PlayingMode::YouLose;
        if (m_counting) m_level = session->level();
    }

private:
    bool m_counting = false;
    int m_level = 0;
    Clock::time_point m_last;
};

// Plays levels 1 to 10 and then first to last once each in one game, the named executable's, and
// reports the frames per wall second of both groups and their ratio.
inline void Run(benchmark::State& state, int first, int last, const char* executable) {
    for (auto _ : state) {
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() /
            ("lantervale-" + std::string(executable) + "-" + std::to_string(::getpid()));
        const std::string dataText = data.string();
        std::vector<const char*> args{executable, "--headless", "--seed", "1", "--data", dataText.c_str()};
        Engine::Log::SetEchoToStderr(false);
        Engine::Paths::SetBuiltinFolder(std::string(LV_RUNTIME_DIR) + "/builtin");
        Engine::Paths::SetShippedFolder(std::string(LV_RUNTIME_DIR) + "/shipped");
        Sim::FakeGateway gateway;
        Net::NetTransport::Use(&gateway);
        Engine::Handle<FrameClock> clock;
        Group pieces, plain;
        size_t played = 0;
        Engine::Application::Setup setup;
        setup.firstScene = "InitScene";
        setup.configure = [&](const Engine::LaunchOptions& options) {
            InstallStartupWiring(options);
            Engine::Runtime::Get().SetRenderCallback({});
            Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
            GameController::CurrentWiring().loadFirstScene = [&] {
                if (GameConfig* config = GameConfig::TryInst()) config->autoPilot = true;
                Engine::GameObject* object = Engine::GameObject::Create("LevelBench");
                Engine::GameObject::DontDestroyOnLoad(object);
                clock = object->AddComponent<FrameClock>();
                clock->firstPieceLevel = first;
                auto* runner = object->AddComponent<Sim::SimRunner>();
                for (int level = 1; level <= 10; ++level)
                    runner->jobs.push_back({level, 1});
                for (int level = first; level <= last; ++level)
                    runner->jobs.push_back({level, 1});
                runner->frameBound = kFramesPerLevel;
                runner->gateway = &gateway;
                runner->finished = [&](const std::vector<Sim::RunResult>& all) {
                    played = all.size();
                    Engine::Application::Quit();
                };
                return true;
            };
        };
        setup.shutdown = [&](const Engine::LaunchOptions&) {
            if (FrameClock* c = clock.Get()) {
                pieces = c->pieces;
                plain = c->plain;
            }
        };
        Engine::Application::Run(static_cast<int>(args.size()), args.data(), std::move(setup));
        Net::NetTransport::Use(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
        if (played != static_cast<size_t>(10 + last - first + 1) || plain.frames < 300 ||
            pieces.frames < 300) {
            state.SkipWithError("the levels did not play");
            return;
        }
        state.counters["plain_fps"] = plain.Fps();
        state.counters["pieces_fps"] = pieces.Fps();
        state.counters["plain_frames"] = static_cast<double>(plain.frames);
        state.counters["pieces_frames"] = static_cast<double>(pieces.frames);
        // At most 2: the piece levels may cost up to twice the wall time per frame.
        state.counters["slowdown"] = pieces.Fps() > 0 ? plain.Fps() / pieces.Fps() : 0;
    }
}

} // namespace LevelFramesBench
