/*
 * Decides whether a run has debug tools and puts them in place in two steps. Configure settles the
 * settings' DebugEnable switch, keeps the --debug-exec lines in a file-local slot and registers
 * the test scene. InitDebugCanvas then installs the console, fills it with actions and, if lines
 * are waiting, creates an object that runs them once the user data is filled. Configure has to
 * come first, because the second step reads both the switch and the slot.
 */
#include "src/debug/DebugTools.h"

#include <memory>
#include <optional>

#include "engine/app/LaunchOptions.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/DebugConsole.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "src/app/GameConfig.h"
#include "src/app/SceneLoadManager.h"
#include "src/app/SceneName.h"
#include "src/debug/DebugOptions.h"
#include "src/debug/StoryTest.h"
#include "src/debug/TestUI.h"
#include "src/debug/TestUIAnimation.h"
#include "src/debug/UIAnimTest.h"
#include "src/lobby/LobbyTestTools.h"
#include "src/storage/UserLogic.h"
#include "src/ui/UIManager.h"

namespace {

// An empty optional means there is nothing to run, which stays distinct from a flag given with
// empty text. As a function-local static it is built on first use, whatever the order of static
// initialisation.
std::optional<std::string>& PendingExec() {
    static std::optional<std::string> lines;
    return lines;
}

// Runs the --debug-exec lines once the player's values from the start-up reply are in place.
class DebugExecRunner : public Engine::Component {
public:
    void Update() override {
        UserLogic* user = UserLogic::Inst();
        // Polls once a frame: until the user data exists and is filled, the lines stay in the slot
        // and the next frame tries again.
        if (!user || user->User.IsEmpty()) return;
        Engine::DebugConsole* console = Engine::DebugConsole::Current();
        std::optional<std::string> lines = std::move(PendingExec());
        // Moving from an optional leaves it engaged with a moved-from string, so without this
        // reset the slot would still count as waiting. Emptying it before the lines run also keeps
        // them from being seen as pending by anything they start.
        PendingExec().reset();
        if (console && lines) {
            Engine::Log::Info("--debug-exec: " + *lines);
            const int failed = console->ExecuteAll(*lines);
            if (failed > 0) Engine::Log::Error("--debug-exec: " + std::to_string(failed) + " line(s) failed");
        }
        // The runner removes its object even when the console or the lines are gone, so the
        // polling ends after the first frame with user data.
        Engine::Object::Destroy(gameObject());
    }
};

// The template is looked up when the scene is loaded, not at registration, so a missing one is
// reported at that point.
void RegisterShootScene() {
    Engine::SceneManager::RegisterScene(SceneName::ShootScene, [](Engine::Scene& scene) {
        Engine::FolderAssetSource builtin(Engine::Paths::BuiltinFolder());
        if (auto t = builtin.Load<Engine::Template>(std::string("Scenes/") + SceneName::ShootScene))
            Engine::InstantiateScene(*t, scene);
        else
            Engine::Log::Error(std::string("Built-in scene ") + SceneName::ShootScene + " is missing");
    });
}

// Accepts the text only when the whole of it is a number. "12" gives 12; "12x" stops after two of
// three characters and gives the fallback. Empty text, plain words and values too large for an int
// make stoi throw, which also ends in the fallback.
int ReadInt(const std::string& text, int fallback) {
    try {
        size_t used = 0;
        const int value = std::stoi(text, &used);
        return used == text.size() ? value : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

} // namespace

bool DebugTools::BuildHasConsole() {
#ifdef LANTERVALE_DEBUG
    return true;
#else
    return false;
#endif
}

bool DebugTools::ConsoleEnabled() {
    const GameConfig* config = GameConfig::TryInst();
    return BuildHasConsole() && config && config->DebugEnable;
}

void DebugTools::Configure(const Engine::LaunchOptions& options) {
    // The flag turns the switch on in any build, while a true from the settings survives only in a
    // build with the console. A build without it, started with --debug, therefore has DebugEnable
    // on and ConsoleEnabled false. This must precede the ConsoleEnabled check below, which reads
    // the switch.
    if (GameConfig* config = GameConfig::TryInst())
        config->DebugEnable = options.Has("debug") || (config->DebugEnable && BuildHasConsole());
    // Drops lines kept by an earlier call, so configuring again without the flag runs nothing.
    PendingExec().reset();
    if (auto lines = options.Get(ExecFlag)) {
        if (ConsoleEnabled())
            PendingExec() = *lines;
        else
            Engine::Log::Warning("--debug-exec needs a debug run with the debug console; ignored");
    }
    RegisterShootScene();
    InstallLobbyTools();
}

void DebugTools::InstallLobbyTools() {
    LobbyTestTools::Get().ShowGrandRewardPanel = &TestUIAnimation::ShowGrandRewardPanel;
}

Engine::GameObject* DebugTools::CreateCanvas() {
    Engine::GameObject* canvas = Engine::InstantiateTemplate(CanvasPath);
    if (!canvas) {
        Engine::Log::Error(std::string("Debug canvas ") + CanvasPath + " is missing");
        return nullptr;
    }
    Engine::GameObject::DontDestroyOnLoad(canvas);
    return canvas;
}

void DebugTools::InitDebugCanvas() {
    if (!ConsoleEnabled()) {
        Engine::Log::Info("Debug run without the debug console: this build was made without it");
        return;
    }
    Engine::DebugConsole* console = Engine::DebugConsole::Install();
    if (!console) return;
    // This DebugOptions object is a temporary that ends with the statement, so what Register
    // leaves on the console must not point back to it.
    DebugOptions(DebugOptions::GamePorts()).Register(*console);
    // Finds the console through Current(), so it has to follow Install.
    RegisterTestTools();
    // The canvas is part of the first scene; the console's word ("DebugCanvas") makes a new one when
    // it is gone.
    console->AddOption({"DebugCanvas", Engine::DebugConsole::Kind::Action, {}, {}, [] {
                            if (!Engine::GameObject::Find("DebugCanvas")) CreateCanvas();
                        }});
    if (PendingExec()) {
        Engine::GameObject* runner = Engine::GameObject::Create("DebugExec");
        // The wait for the user data may span a scene change, which would otherwise destroy the
        // runner and lose the lines.
        Engine::GameObject::DontDestroyOnLoad(runner);
        runner->AddComponent<DebugExecRunner>();
    }
    Engine::Log::Info("Debug console ready (F12)");
}

// The actions look up their managers when they are triggered, so they can be registered before the
// UI or the scene loader exists.
void DebugTools::RegisterTestTools() {
    Engine::DebugConsole* console = Engine::DebugConsole::Current();
    if (!console) return;
    using Kind = Engine::DebugConsole::Kind;
    // Reads the stored arguments at the moment an action runs, so an edit made after registration
    // counts.
    auto args = [](const char* key) { return Engine::PlayerPrefs::GetString(key); };
    console->AddOption({"ShowGrandRewardPanel", Kind::Action, {}, {}, [args] {
                            // Args1 names the reward ("Bomb" when empty), Args2 its amount (1 when not a
                            // number).
                            std::string type = args(DebugOptions::Args1Key);
                            TestUIAnimation::ShowGrandRewardPanel(type.empty() ? "Bomb" : type,
                                                                  ReadInt(args(DebugOptions::Args2Key), 1));
                        }});
    console->AddOption({"ShowBoxItem", Kind::Action, {}, {}, [] { TestUIAnimation::ShowBoxItem(); }});
    console->AddOption({"DoStarFly", Kind::Action, {}, {}, [] {
                            // Without a UI manager or tip layer this passes null, which DoStarFly
                            // refuses with an error in the log.
                            UIManager* ui = UIManager::Inst();
                            Engine::UI::RectTransform* tips = ui ? ui->GetTipLayer() : nullptr;
                            TestUIAnimation::DoStarFly(tips ? static_cast<Engine::Transform*>(tips)
                                                            : nullptr);
                        }});
    console->AddOption({"StartStory", Kind::Action, {}, {}, [] { StoryTest::StartStory(); }});
    console->AddOption({"UIAnimTest", Kind::Action, {}, {}, [] {
                            if (UIManager* ui = UIManager::Inst()) ui->ShowUI(UIAnimTest::Path);
                        }});
    console->AddOption({"TestUI", Kind::Action, {}, {}, [] {
                            if (UIManager* ui = UIManager::Inst()) ui->ShowUI(TestUI::Path);
                        }});
    console->AddOption({"ShootScene", Kind::Action, {}, {}, [] {
                            if (SceneLoadManager* loader = SceneLoadManager::Inst())
                                loader->LoadScene(SceneName::ShootScene);
                        }});
}
