/*
 * Anchors the level scene: it publishes itself as the live instance in Awake, then in Start opens
 * the level menu and the settings view. LeaveLevel is the static way out, quitting a running
 * session before it switches scenes.
 */
#include "src/level_ui/LevelStart.h"

#include "engine/core/Log.h"
#include "src/app/SceneLoadManager.h"
#include "src/level_ui/GameSettingView.h"
#include "src/level_ui/UILevelMenu.h"
#include "src/rules/SessionAssistant.h"
#include "src/rules/SessionInfo.h"
#include "src/ui/UIManager.h"

std::function<void(const std::string&)> LevelStart::LoadScene = [](const std::string& scene) {
    if (SceneLoadManager* loader = SceneLoadManager::Inst()) loader->LoadScene(scene);
};

LevelStart* LevelStart::Instance::Get() const {
    LevelStart* live = m_live.Get();
    if (!live) Engine::Log::Error(NotReadyError);
    return live;
}

void LevelStart::Awake() {
    main.m_live = this;
}

void LevelStart::Start() {
    // Without screens there is no menu to start the session, so it is started here; otherwise
    // UILevelMenu::Initialise does it after binding its bars.
    if (!buildScreens) {
        if (Match3::SessionAssistant* assistant = Match3::SessionAssistant::main())
            assistant->Initialize();
        else
            Engine::Log::Error("LevelStart: the level scene holds no session assistant");
        return;
    }
    UIManager* ui = UIManager::Inst();
    if (!ui) {
        Engine::Log::Error("LevelStart: no panel manager to open the level menu");
        return;
    }
    // The cast gives null both when nothing opened and when the panel is of another type; each is
    // logged and the other panel is still opened.
    levelUI = dynamic_cast<UILevelMenu*>(ui->ShowUI(MenuPath));
    settingView = dynamic_cast<GameSettingView*>(ui->ShowUI(SettingViewPath));
    if (!levelUI) Engine::Log::Error(std::string("LevelStart: the level menu did not open: ") + MenuPath);
    if (!settingView) Engine::Log::Error(std::string("LevelStart: the settings view did not open: ") + SettingViewPath);
}

void LevelStart::OnDestroy() {
    // Clears the entry only if it is still this object, so a newer anchor that has already
    // registered is kept.
    if (main.m_live.Get() == this) main.m_live.Reset();
}

bool LevelStart::LeaveLevel(const std::string& scene) {
    Match3::SessionInfo* session = Match3::SessionInfo::current.get();
    if (session && session->rule) {
        if (Match3::SessionAssistant* assistant = Match3::SessionAssistant::main()) assistant->Quit();
    }
    // Tested after the quit: a false result means the scene stays, but the session has already
    // been ended.
    if (!LoadScene) {
        Engine::Log::Warning("LevelStart: no scene loader, staying in the level");
        return false;
    }
    LoadScene(scene);
    return true;
}
