/*
 * Carries the player to the home scene along a chain of callbacks: InitData prepares the services
 * and fetches the app info, OnAppInfo checks the consent, EnterLogin picks the next panel or the
 * sign-in, and GameInit leads to EnterHomeScene. The pre-story and login panels are opened without
 * a callback, so from there the chain resumes in ProcessAction when the register action arrives on
 * the bus. The callbacks hold a handle to the scene, so a reply that comes after its destruction
 * does nothing.
 */
#include "src/boot/StartScene.h"

#include <cstdio>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/ActionBus.h"
#include "src/app/GamePatcher.h"
#include "src/app/SceneLoadManager.h"
#include "src/app/SceneName.h"
#include "src/assets/Res.h"
#include "src/boot/MetaServices.h"
#include "src/boot/PanelClear.h"
#include "src/boot/Panels.h"
#include "src/net/AppLogic.h"
#include "src/net/LoginManager.h"
#include "src/net/RegisterLogic.h"
#include "src/net/RpcLogic.h"
#include "src/net/TapTapLogic.h"
#include "src/tables/TableBI.h"
#include "src/ui/BaseUI.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(StartScene)

namespace {
BaseUI* Open(const std::string& path, const UIArgs& args = {}) {
    Engine::Log::Info("StartScene opens " + path);
    UIManager* ui = UIManager::Inst();
    return ui ? ui->ShowUI(path, false, args) : nullptr;
}
// Ends the chain with a log line; no panel opens and no later step is called.
void Missing(const char* what) {
    Engine::Log::Error(std::string("StartScene: ") + what + " is not available; the sign-in stops here");
}
} // namespace

void StartScene::Stamp(const std::string& label) {
    LoginManager* login = LoginManager::Inst();
    // Recorded first, because the value logged below is the lastStepTime read after it; 1.5 is
    // written as 1.500.
    login->RecordStepTime(label);
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.3f", login->lastStepTime);
    Engine::Log::Info("Sign-in stamp " + label + " " + ms);
}

void StartScene::Awake() {
    if (UIManager* ui = UIManager::Inst(); ui && ui->StartGameImage)
        ui->StartGameImage->gameObject()->SetActive(true);
}

void StartScene::Start() {
    Engine::Log::Info("Enter StartScene!!!");
    ActionBus::Inst()->Bind(this, &StartScene::ProcessAction);
    m_bound = true;
    StartCoroutine(InitData());
}

void StartScene::OnDestroy() {
    // A scene destroyed before Start has bound nothing, so the bus is left alone.
    if (m_bound)
        if (ActionBus* bus = ActionBus::Inst()) bus->Unbind(this, &StartScene::ProcessAction);
    m_bound = false;
}

Engine::Routine StartScene::InitData() {
    ClearPanelsSparingLoading();
    Stamp("UIManager clear");
    Framework::Asset::Res::Inst()->Release();
    Stamp("Res release");
    co_await Engine::WaitForSeconds(0.1);
    Stamp("wait 0.1s");
    Stamp("StorageManager");
    // Checks once a frame and holds back the patcher and the service set-up until a login already
    // under way has left LOGINING, whatever its outcome.
    while (LoginManager::Inst()->loginStatus == LoginManager::LoginStatus::LOGINING)
        co_await Engine::NextFrame{};
    Stamp("login wait end");
    Stamp("DataManager SetDefaultValue after");
    GamePatcher::Patcher();
    Stamp("GamePatcher.Patcher");
    Stamp("ServerDataManager");
    RpcLogic::Inst()->Init();
    RegisterLogic::Inst()->Init();
    Engine::Handle<StartScene> self(this);
    AppLogic::Inst()->FetchInfo([self] {
        if (StartScene* scene = self.Get()) scene->OnAppInfo();
    });
}

void StartScene::OnAppInfo() {
    const MetaServices& meta = MetaServices::Current();
    // Tested before the call, since calling an empty std::function throws.
    if (!meta.isUserAgreePrivacy) return Missing("the privacy consent");
    if (meta.isUserAgreePrivacy()) return EnterLogin();
    BaseUI* panel = Open(StartupPanels::UserAgreement);
    if (!panel) return;
    Engine::Handle<StartScene> self(this);
    // Closing the panel is not taken as consent. The answer is read again at that moment, and
    // without it the flow stays where it is.
    panel->OnCloseLister.Add([self] {
        const MetaServices& services = MetaServices::Current();
        StartScene* scene = self.Get();
        if (scene && services.isUserAgreePrivacy && services.isUserAgreePrivacy()) scene->EnterLogin();
    });
}

void StartScene::EnterLogin() {
    TapTapLogic::Inst()->Init();
    const MetaServices& meta = MetaServices::Current();
    if (!meta.isPreStoryCompleted || !meta.userObjectId) return Missing("the local model");
    if (!meta.isPreStoryCompleted()) {
        Open(StartupPanels::PreStory);
        return;
    }
    // An empty object id is a guest who has signed in before; only an absent one means never.
    if (meta.userObjectId().has_value()) {
        if (!meta.checkAndLogin) return Missing("the user mediator");
        Engine::Handle<StartScene> self(this);
        meta.checkAndLogin([self] {
            if (StartScene* scene = self.Get()) scene->GameInit();
        });
    } else {
        Open(StartupPanels::Login);
    }
}

void StartScene::ProcessAction(const ActionPayloadVo& action) {
    // The bus may deliver other actions too. For the register action, empty Data means success and
    // leads to login and then GameInit.
    if (action.Name != UserRegisterAction) return;
    if (!action.Data.has_value()) {
        Engine::Handle<StartScene> self(this);
        RpcLogic::Inst()->Login([self] {
            if (StartScene* scene = self.Get()) scene->GameInit();
        });
    } else {
        // The argument marks a registration error: the panel's retry reloads the start scene.
        Open(StartupPanels::NetworkError, UIArgs{std::any(true)});
    }
}

void StartScene::GameInit() {
    Engine::Handle<StartScene> self(this);
    RpcLogic::Inst()->GameInit([self] {
        if (StartScene* scene = self.Get()) scene->EnterHomeScene();
    });
}

void StartScene::EnterHomeScene() {
    SceneLoadManager::Inst()->LoadScene(SceneName::HomeScene);
    Stamp("HomeScene load");
    Framework::Tables::TableBI::InitTime(LoginManager::Inst()->InitStepCostTime());
}
