// Wall time of a level frame at 1280 x 720 (the frame's update and its drawing with the software
// renderer) with the level screen over the board (the top bar with four goal counters, the four
// booster buttons and the settings gear) against the same board with the level screen hidden, in the
// same run. Level 29 as a player who reached it sees it, idle (no taps), so both phases draw the same
// board. Target: the HUD frame at most 1.5 times the board-alone frame; the whole HUD frame is
// reported against 4 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "FakeGateway.h"
#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Json.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderDevice.h"
#include "src/app/GameConfig.h"
#include "src/app/GameController.h"
#include "src/app/SceneLoadManager.h"
#include "src/boot/StartupWiring.h"
#include "src/level_ui/GameSettingView.h"
#include "src/level_ui/LevelStart.h"
#include "src/level_ui/UILevelMenu.h"
#include "src/net/NetTransport.h"
#include "src/net/RpcSender.h"
#include "src/rules/LevelsManager.h"
#include "src/rules/SessionInfo.h"
#include "src/storage/UserLogic.h"

namespace {

using Clock = std::chrono::steady_clock;
// Frames in each measured phase, and the divisor that turns a phase's seconds into time per frame.
constexpr int kFrames = 600;
constexpr int kLevel = 29;

// Starts the level, waits until it plays and its counters are up, then times kFrames frames with
// the level screen and kFrames with it hidden; each frame is drawn once, here.
class FrameTimer : public Engine::Component {
public:
    // Not owned; it points at the benchmark's local gateway, which outlives the application run.
    Sim::FakeGateway* gateway = nullptr;
    std::unique_ptr<Engine::SdlRenderDevice> device;
    // Both totals cover a whole phase of kFrames frames, not a single frame.
    double hudSeconds = 0;
    double boardSeconds = 0;
    int counters = 0;
    int buttons = 0;
    bool done = false;

    // A small state machine, advanced once a frame: 0 starts the level, 1 waits for play, 2 times
    // the frames with the level screen, 3 those without it, and 4 does nothing while the
    // application quits. A phase's clock starts at the end of one LateUpdate and stops after the
    // draw in the kFrames-th one after it, so it spans kFrames updates and kFrames draws.
    void LateUpdate() override {
        if (gateway) gateway->Pump();
        switch (m_phase) {
        case 0:
            // Starting the level waits until a scene switch already under way has finished.
            if (SceneLoadManager* loader = SceneLoadManager::Inst(); loader && loader->IsSwitching()) return;
            UserLogic::Inst()->User.Level(kLevel);
            // The .invalid domain is reserved and never resolves, so this address can't reach a
            // real server.
            RpcSender::Inst()->url = "http://sim.invalid/gateway";
            LevelsManager::Inst()->StartLevel(kLevel);
            m_phase = 1;
            return;
        case 1: {
            // Gives up after 6,000 frames of waiting. done stays false then, and the benchmark
            // reports an error instead of figures.
            if (++m_waited > 6000) return Stop();
            Match3::SessionInfo* session = Match3::SessionInfo::current.get();
            // The order of the tests matters: m_count goes up only on frames where the session is
            // playing, so the wait is 240 frames of play, however long the loading took.
            if (!session || !session->isPlaying || ++m_count < 240) return;
            // Has to come before the screen is hidden, since hidden buttons are not counted, and
            // before Begin, so that it isn't timed.
            Count();
            Begin(2);
            return;
        }
        case 2:
            Draw();
            if (++m_count < kFrames) return;
            hudSeconds = Elapsed();
            // Switched after the first clock is read and before the second starts, so the cost of
            // hiding falls in neither phase.
            ShowScreen(false);
            Begin(3);
            return;
        case 3:
            Draw();
            if (++m_count < kFrames) return;
            boardSeconds = Elapsed();
            done = true;
            return Stop();
        default:
            return;
        }
    }

private:
    void Draw() {
        if (device) Engine::RenderPipeline::Render(*device);
    }
    // Records what was on the screen, so the report shows whether the HUD was really there; both
    // figures stay 0 if the menu doesn't exist.
    void Count() {
        LevelStart* start = LevelStart::main.Peek();
        UILevelMenu* menu = start ? start->levelUI.Get() : nullptr;
        if (!menu) return;
        if (LevelTop* top = menu->levelTop.Get())
            if (Engine::Transform* goals = top->GoalContainer.Get()) counters = goals->ChildCount();
        // Only buttons active along with all their parents count, that is, those on show.
        if (LevelBottom* bottom = menu->levelBottom.Get())
            for (const auto& item : bottom->boosterItems)
                if (item && item->gameObject()->ActiveInHierarchy()) ++buttons;
    }
    // The settings view is switched separately from the menu; hiding the menu alone would leave it
    // in the board-only frames.
    void ShowScreen(bool shown) {
        LevelStart* start = LevelStart::main.Peek();
        if (!start) return;
        if (UILevelMenu* menu = start->levelUI.Get()) menu->gameObject()->SetActive(shown);
        if (GameSettingView* view = start->settingView.Get()) view->gameObject()->SetActive(shown);
    }
    void Stop() {
        m_phase = 4;
        Engine::Application::Quit();
    }
    // m_count serves the wait and both timed phases, so it must return to 0 at each change.
    void Begin(int phase) {
        m_phase = phase;
        m_count = 0;
        m_start = Clock::now();
    }
    double Elapsed() const { return std::chrono::duration<double>(Clock::now() - m_start).count(); }

    int m_phase = 0;
    int m_count = 0;
    // Kept apart from m_count because it also counts the frames before play starts.
    int m_waited = 0;
    Clock::time_point m_start;
};

// One iteration is one complete run of the application. The framework's own time therefore
// includes start-up and loading, and the figures to read are the counters set at the end.
void BM_LevelFrameWithHud(benchmark::State& state) {
    for (auto _ : state) {
        // The process id in the name keeps runs going on at the same time out of each other's
        // data.
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() / ("lantervale-hud-bench-" + std::to_string(::getpid()));
        const std::string program = "bench_autopilot_hud";
        const std::string dataText = data.string();
        // The list holds bare pointers into program and dataText, so both strings must live until
        // Run returns.
        std::vector<const char*> args{program.c_str(), "--headless", "--seed", "1", "--window", "1280x720",
                                      "--data", dataText.c_str()};
        Engine::Log::SetEchoToStderr(false);
        Engine::Paths::SetBuiltinFolder(std::string(LV_RUNTIME_DIR) + "/builtin");
        Engine::Paths::SetShippedFolder(std::string(LV_RUNTIME_DIR) + "/shipped");
        Sim::FakeGateway gateway;
        Net::NetTransport::Use(&gateway);
        Engine::Handle<FrameTimer> timer;
        double hud = 0, board = 0;
        int counters = 0, buttons = 0;
        bool done = false;
        Engine::Application::Setup setup;
        setup.configure = [&](const Engine::LaunchOptions& options) {
            // Installed first, so that the settings made below are the ones that stand.
            InstallStartupWiring(options);
            // The timer draws each frame itself, into a 1280 x 720 picture.
            Engine::Runtime::Get().SetRenderCallback({});
            Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
            // Runs later than configure, so it uses only the benchmark's locals, which last until
            // Run has returned, and not the options parameter.
            GameController::CurrentWiring().loadFirstScene = [&] {
                // A minimal player: at the measured level, with no chapters, props or buffs.
                UserLogic::Inst()->OnGameInit(Engine::Json{{"user", {{"level", kLevel}}},
                                                           {"userExtend", {{"chapters", Engine::Json::array()}}},
                                                           {"props", Engine::Json::array()},
                                                           {"buffs", Engine::Json::array()}});
                Engine::GameObject* object = Engine::GameObject::Create("FrameTimer");
                // Starting the level can change the scene, and the timer has to survive that to
                // keep counting.
                Engine::GameObject::DontDestroyOnLoad(object);
                FrameTimer* t = object->AddComponent<FrameTimer>();
                t->gateway = &gateway;
                // The same size as the --window argument above; change the two together.
                t->device = Engine::SdlRenderDevice::Offscreen(1280, 720);
                timer = t;
                return true;
            };
        };
        setup.shutdown = [&](const Engine::LaunchOptions&) {
            // The results are copied out here because the timer is gone once the application has
            // ended. A null handle leaves done false.
            if (FrameTimer* t = timer.Get()) {
                hud = t->hudSeconds;
                board = t->boardSeconds;
                counters = t->counters;
                buttons = t->buttons;
                done = t->done;
                // Releases the render device while the engine is still up, rather than leaving it
                // to the timer's destruction.
                t->device.reset();
            }
        };
        Engine::Application::Run(static_cast<int>(args.size()), args.data(), std::move(setup));
        // Unhooks the gateway before it goes out of scope, so the transport isn't left with a
        // dangling pointer.
        Net::NetTransport::Use(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
        // Also keeps the ratio below from dividing by zero.
        if (!done || hud <= 0 || board <= 0) {
            state.SkipWithError("the level did not reach the measured frames");
            return;
        }
        // Seconds for the phase become milliseconds per frame: 2.4 s over 600 frames is 4 ms.
        const double hudMs = hud * 1000 / kFrames;
        const double boardMs = board * 1000 / kFrames;
        state.counters["hud_frame_ms"] = hudMs;
        state.counters["board_frame_ms"] = boardMs;
        state.counters["hud_to_board"] = hudMs / boardMs;
        // The target and the budget are reported beside the results for comparison; going over
        // them doesn't fail the run.
        state.counters["target_ratio"] = 1.5;
        state.counters["frame_budget_ms"] = 4;
        state.counters["goal_counters"] = counters;
        state.counters["booster_buttons"] = buttons;
    }
}
BENCHMARK(BM_LevelFrameWithHud)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
