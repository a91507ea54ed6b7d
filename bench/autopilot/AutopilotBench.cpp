// Headless frames per wall second of a level played by the autopilot, against frames of the same
// board left idle, in the same run: the game started as lantervale-sim starts it, a level on the
// board, first idle (the touch control in its regular mode with no input), then with the autopilot
// tapping until the level ends or the frames are counted. Target: at least 60,000 frames (1,000 game seconds) per wall second while playing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define LV_CG_MARK(name) do { CALLGRIND_DUMP_STATS_AT(name); } while (0)
#else
#define LV_CG_MARK(name) do {} while (0)
#endif

#include "FakeGateway.h"
#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Random.h"
#include "engine/io/Json.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "src/app/GameConfig.h"
#include "src/app/GameController.h"
#include "src/app/SceneLoadManager.h"
#include "src/boot/StartupWiring.h"
#include "src/net/NetTransport.h"
#include "src/net/RpcSender.h"
#include "src/rules/ControlAssistant.h"
#include "src/rules/LevelRule.h"
#include "src/rules/PlayingMode.h"
#include "src/rules/LevelsManager.h"
#include "src/rules/SessionInfo.h"
#include "src/storage/UserLogic.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 1800;
// A level long enough for the autopilot to play through the measured frames (about 14 moves).
constexpr int kLevel = 10;

// Starts the level, waits until it plays, then times kFrames idle frames and up to kFrames
// autopilot frames (the level may end sooner: only frames of play count).
class FrameTimer : public Engine::Component {
public:
    Sim::FakeGateway* gateway = nullptr;
    double idleSeconds = 0;
    double playSeconds = 0;
    int playFrames = 0;
    int moves = 0;
    bool done = false;

    void Update() override {
        if (gateway) gateway->Pump();
        Match3::SessionInfo* session = Match3::SessionInfo::current.get();
        switch (m_phase) {
        case 0:
            // After start-up's own scene switch, as a player's tap on the level would come.
            if (SceneLoadManager* loader = SceneLoadManager::Inst(); loader && loader->IsSwitching()) return;
            UserLogic::Inst()->User.Level(kLevel);
            RpcSender::Inst()->url = "http://sim.invalid/gateway";
            LevelsManager::Inst()->StartLevel(kLevel);
            m_phase = 1;
            return;
        case 1:
            // Wait for play, and a little more so the control routine is feeding the rule.
            if (++m_waited > 6000) {
                Engine::Application::Quit();
                m_phase = 4;
                return;
            }
            if (!session || !session->isPlaying || ++m_count < 60) return;
            if (auto* control = Match3::ControlAssistant::main.Get())
                control->ChangeMode(Match3::ControlAssistant::ControlMode::Regular);
            LV_CG_MARK("start-up");
            Begin(2);
            return;
        case 2:
            if (++m_count < kFrames) return;
            idleSeconds = Elapsed();
            LV_CG_MARK("idle");
            if (auto* control = Match3::ControlAssistant::main.Get())
                control->ChangeMode(Match3::ControlAssistant::ControlMode::Autopilot);
            Begin(3);
            return;
        case 3: {
            Match3::LevelRule* rule = session ? session->rule.Get() : nullptr;
            const bool playing = rule && session->isPlaying && rule->GetMode() != Match3::PlayingMode::YouWin &&
                                 rule->GetMode() != Match3::PlayingMode::YouLose;
            if (playing) moves = rule->UsedMoves;
            if (playing && ++m_count < kFrames) return;
            playSeconds = Elapsed();
            LV_CG_MARK("autopilot");
            playFrames = m_count;
            done = true;
            m_phase = 4;
            Engine::Application::Quit();
            return;
        }
        default:
            return;
        }
    }

private:
    void Begin(int phase) {
        m_phase = phase;
        m_count = 0;
        m_start = Clock::now();
    }
    double Elapsed() const { return std::chrono::duration<double>(Clock::now() - m_start).count(); }

    int m_phase = 0;
    int m_count = 0;
    int m_waited = 0;
    Clock::time_point m_start;
};

void BM_AutopilotFrames(benchmark::State& state) {
    for (auto _ : state) {
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() / ("lantervale-bench-" + std::to_string(::getpid()));
        const std::string program = "bench_autopilot";
        const std::string dataText = data.string();
        std::vector<const char*> args{program.c_str(), "--headless", "--seed", "1", "--data", dataText.c_str()};
        Engine::Log::SetEchoToStderr(false);
        // The game's built-in resources and shipped bundles, beside the game's executable.
        Engine::Paths::SetBuiltinFolder(std::string(LV_RUNTIME_DIR) + "/builtin");
        Engine::Paths::SetShippedFolder(std::string(LV_RUNTIME_DIR) + "/shipped");
        Sim::FakeGateway gateway;
        Net::NetTransport::Use(&gateway);
        Engine::Handle<FrameTimer> timer;
        double idle = 0, play = 0;
        int moves = 0, playFrames = 0;
        bool done = false;
        Engine::Application::Setup setup;
        setup.configure = [&](const Engine::LaunchOptions& options) {
            InstallStartupWiring(options);
            // Nobody looks at the frames: the board is played, not drawn.
            Engine::Runtime::Get().SetRenderCallback({});
            Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
            GameController::CurrentWiring().loadFirstScene = [&] {
                if (GameConfig* config = GameConfig::TryInst()) config->autoPilot = true;
                UserLogic::Inst()->OnGameInit(Engine::Json{{"user", {{"level", kLevel}}},
                                                           {"userExtend", {{"chapters", Engine::Json::array()}}},
                                                           {"props", Engine::Json::array()},
                                                           {"buffs", Engine::Json::array()}});
                Engine::GameObject* object = Engine::GameObject::Create("FrameTimer");
                Engine::GameObject::DontDestroyOnLoad(object);
                FrameTimer* t = object->AddComponent<FrameTimer>();
                t->gateway = &gateway;
                timer = t;
                return true;
            };
        };
        // Read before the runtime ends, while the timer still exists.
        setup.shutdown = [&](const Engine::LaunchOptions&) {
            if (FrameTimer* t = timer.Get()) {
                idle = t->idleSeconds;
                play = t->playSeconds;
                moves = t->moves;
                playFrames = t->playFrames;
                done = t->done;
            }
        };
        Engine::Application::Run(static_cast<int>(args.size()), args.data(), std::move(setup));
        Net::NetTransport::Use(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
        if (!done || idle <= 0 || play <= 0 || playFrames < 300) {
            state.SkipWithError("the level did not play through the measured frames");
            return;
        }
        state.counters["idle_fps"] = kFrames / idle;
        const double idleFps = kFrames / idle;
        const double playFps = playFrames / play;
        state.counters["autopilot_fps"] = playFps;
        state.counters["autopilot_to_idle"] = playFps / idleFps;
        state.counters["autopilot_frames"] = playFrames;
        state.counters["moves"] = moves;
        state.counters["target_fps"] = 60000;
    }
}
BENCHMARK(BM_AutopilotFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
