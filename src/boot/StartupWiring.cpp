/*
 * Fills the callback slots of the start-up controller, the scene switch, the scene controllers and
 * the panels with lambdas that reach into storage, bundles, tables, UI, login and levels. The
 * lambdas look up their singletons when they are called, so installing them does not need those
 * subsystems to be ready. InstallStartupWiring puts the regular wiring in first and then lets the
 * launch options change it. InstallDirectLevel edits the wiring that InstallStartupSteps has
 * handed over, so these two must keep their order.
 */
#include "src/boot/StartupWiring.h"

#include <climits>
#include <exception>
#include <filesystem>
#include <optional>
#include <cstdlib>
#include <memory>

#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/AssetSource.h"
#include "src/app/DeviceHelper.h"
#include "src/app/GameConfig.h"
#include "src/app/GameController.h"
#include "src/app/SceneLoadManager.h"
#include "src/assets/ApplicationQuit.h"
#include "src/assets/AssetBundleConfig.h"
#include "src/assets/AssetBundleManager.h"
#include "src/assets/EngineHttpFetcher.h"
#include "src/assets/Res.h"
#include "src/assets/ResAssetSource.h"
#include "src/assets/ResUILoader.h"
#include "src/assets/AssetLoaderUtils.h"
#include "src/boot/BuiltinScenes.h"
#include "src/boot/MetaServices.h"
#include "src/boot/PanelClear.h"
#include "src/boot/SceneLoadingPanel.h"
#include "src/debug/AutoPlay.h"
#include "src/debug/DebugTools.h"
#include "src/level_ui/LevelScreens.h"
#include "src/level_ui/UIGameLevel.h"
#include "src/level_ui/booster/GameBuyItemPanel.h"
#include "src/level_ui/panels/GameFailPanel.h"
#include "src/lobby/LocalLogic.h"
#include "src/lobby/MetaInstaller.h"
#include "src/lobby/StartupPanelHooks.h"
#include "src/lobby/story/StoryPreview.h"
#include "src/lobby/UserMediator.h"
#include "src/net/AppLogic.h"
#include "src/net/LoginManager.h"
#include "src/net/StorageUpload.h"
#include "src/net/TapTapLogic.h"
#include "src/net/URLConfig.h"
#include "src/pieces/PieceSeams.h"
#include "src/rules/LevelsManager.h"
#include "src/tutorial/GuideManager.h"
#include "src/tutorial/UITutorialSimplePanel.h"
#include "src/storage/StorageManager.h"
#include "src/storage/UserLogic.h"
#include "src/tables/LanguageTool.h"
#include "src/tables/Table.h"
#include "src/ui/BackEventManager.h"
#include "src/ui/SimpleItem.h"
#include "src/ui/SoundPlay.h"
#include "src/ui/UIManager.h"
#include "src/ui/UIRes.h"

namespace {

// The back-key handlers are subscribed under these names and unsubscribed by them, so both sides
// must use the same constants.
constexpr const char* kUiBackName = "CK_UIManager.Back";
constexpr const char* kExitPanelName = "Exit Panel";

// The position in LanguageNames is used as the enum value: a name found at index 3 becomes
// SystemLanguage 3. The list and the enum must therefore keep the same order. A name that is not
// in the list gives English.
Framework::Tables::SystemLanguage DeviceLanguage() {
    const std::string name = Engine::DeviceFacts::Current().SystemLanguage();
    const auto& names = Engine::DeviceFacts::LanguageNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<Framework::Tables::SystemLanguage>(i);
    return Framework::Tables::SystemLanguage::English;
}

// An unknown id and a row without a clip both give nullopt, so the caller cannot tell them apart.
std::optional<std::string> SoundClip(int soundId) {
    const auto* row = Table::Sounds.Get(soundId);
    if (!row || !row->Sound_Res) return std::nullopt;
    return *row->Sound_Res;
}

// The type picks the table: COLLECTION ids are looked up in Collection, all other types in Goods.
// The same id can thus give two different pictures, and a missing row or picture gives nullopt.
std::optional<std::string> PictureName(int itemId, Tavrin::Scripts::Common::SimpleItem::ItemType type) {
    if (type == Tavrin::Scripts::Common::SimpleItem::ItemType::COLLECTION) {
        const auto* row = Table::Collection.Get(itemId);
        if (!row || !row->Image) return std::nullopt;
        return *row->Image;
    }
    const auto* row = Table::Goods.Get(itemId);
    if (!row || !row->Icon) return std::nullopt;
    return *row->Icon;
}

void InstallMetaServices() {
    MetaServices& m = MetaServices::Current();
    m.initLocal = [] {
        LocalLogic::Inst()->Init();
        // The lobby builds its chapters, grand task and stories from the start-up reply.
        MetaInstaller::Install();
    };
    m.isUserAgreePrivacy = [] { return LocalLogic::Inst()->IsUserAgreePrivacy(); };
    m.isPreStoryCompleted = [] { return LocalLogic::Inst()->IsPreStoryCompleted(); };
    // Returns the optional itself, not its text, because StartScene::EnterLogin tells an absent id
    // from an empty one.
    m.userObjectId = [] { return LocalLogic::Inst()->Model.UserObjectId; };
    m.checkAndLogin = [](std::function<void()> next) {
        UserMediator::Inst()->CheckAndLogin(std::move(next));
    };
}

void InstallPanelHooks() {
    StartupPanelHooks& h = StartupPanelHooks::Get();
    h.UserAgreePrivacy = [] { LocalLogic::Inst()->UserAgreePrivacy(); };
    h.CompletePreStory = [] { LocalLogic::Inst()->CompletePreStory(); };
    h.StartLoginTapTap = [](StartupPanelHooks::Callback done) {
        UserMediator::Inst()->StartLoginTapTap(std::move(done));
    };
    h.StartGuestLogin = [](StartupPanelHooks::Callback done) {
        UserMediator::Inst()->StartGuestLogin(std::move(done));
    };
    h.LoadScene = [](const std::string& scene) {
        // Without a loader the request is dropped silently.
        if (SceneLoadManager* loader = SceneLoadManager::Inst()) loader->LoadScene(scene);
    };
    // Through the engine's quit, so the controller's quit notice sets the quit flag first.
    h.ApplicationQuit = [] { Engine::Application::Quit(); };
    // The build does not start a browser from the game; the address is left in the log.
    h.OpenUrl = [](const std::string& url) { Engine::Log::Info("The privacy agreement is at " + url); };
    h.StartLevel = [](int level) { LevelsManager::Inst()->StartLevel(level); };
    // Too few coins for an offer inside a level: the lobby's get-more-coins offer.
    GameFailPanel::showGetMoreCoin = [] { UserMediator::Inst()->ShowGetMoreCoin(); };
    GameBuyItemPanel::showGetMoreCoin = [] { UserMediator::Inst()->ShowGetMoreCoin(); };
    UIGameLevel::LoadScene = [](const std::string& scene) {
        if (SceneLoadManager* loader = SceneLoadManager::Inst()) loader->LoadScene(scene);
    };
    h.StoryFirstLine = [](const std::any& story) {
        StartupPanelHooks::StoryLine line;
        // A story without a first line gives back the default-made line, so the caller gets a
        // StoryLine either way.
        if (auto first = StoryPreview::FirstLine(story)) line = {first->speaker, first->text};
        return line;
    };
}

// Collects the steps in a local Wiring and hands it over in one piece at the end. Nothing runs
// here: when and in which order the steps are called is up to the controller, and only the order
// inside a step is fixed below.
void InstallStartupSteps() {
    GameController::Wiring w;
    w.initStorage = [] {
        // The version source and the upload connection are in place before Init, so that Init
        // already finds them.
        Framework::Storage::StorageManager::SetAppVersionSource(&Framework::DeviceHelper::GetAppVersion);
        Net::ConnectStorageUpload();
        Framework::Storage::StorageManager::Inst()->Init();
    };
    w.debugEnabled = [] {
        // TryInst may give null; a missing config counts as debugging switched off.
        GameConfig* config = GameConfig::TryInst();
        return config && config->DebugEnable;
    };
    // The debug console with the game's options (F12) and the debug tools.
    w.initDebugCanvas = [] { DebugTools::InitDebugCanvas(); };
    w.useAssetBundles = [] { AssetBundleConfig::Inst().UseAssetBundle = true; };
    w.initUrlConfig = [] { URLConfig::Init(); };
    w.initSound = [] { SoundPlay::Init(); };
    w.initBundles = [] { return Framework::Asset::AssetBundleManager::Inst()->Init(); };
    w.initRes = [] {
        // Res comes first, because the UI loader and the asset source installed after it belong to
        // the same resource layer.
        Framework::Asset::Res::Init();
        UIRes::SetLoader(std::make_unique<Framework::Asset::ResUILoader>());
        Engine::Assets::SetSource(std::make_unique<Framework::Asset::ResAssetSource>());
    };
    w.initTables = [] {
        // The tables are loaded before the sound and picture lookups are handed out, since both
        // read their rows. The device language source likewise has to be set before GetLangType
        // asks for the language.
        Table::Init();
        Framework::Tables::LanguageTool::SetSystemLanguageSource(&DeviceLanguage);
        Framework::Tables::LanguageTool::GetLangType();
        SoundPlay::SetSoundTable(&SoundClip);
        Tavrin::Scripts::Common::SimpleItem::SetPictureNames(&PictureName);
    };
    w.initLocalAndApp = [] {
        // A missing local model is logged and does not end the step: AppLogic is still initialised
        // afterwards.
        if (const auto& initLocal = MetaServices::Current().initLocal)
            initLocal();
        else
            Engine::Log::Error("Start-up: the local model is not available");
        AppLogic::Inst()->Init();
    };
    w.subscribeUiBack = [] {
        BackEventManager::Subscribe(BackEventManager::Handler(UIManager::Inst(), &UIManager::Back), 1,
                                    kUiBackName);
    };
    w.subscribeExitPanel = [] {
        BackEventManager::Subscribe(
            BackEventManager::Handler(BackEventManager::Inst(), &BackEventManager::HandleBackAction), INT_MAX,
            kExitPanelName);
    };
    w.unsubscribeBackKeys = [] {
        BackEventManager::UnSubscribe(kUiBackName);
        BackEventManager::UnSubscribe(kExitPanelName);
    };
    w.recordStep = [](const std::string& label) {
        LoginManager* login = LoginManager::Inst();
        // Recorded before lastStepTime is read, so the controller gets the time of this step and
        // not of the one before.
        login->RecordStepTime(label);
        return login->lastStepTime;
    };
    w.playTimeExit = [] { TapTapLogic::Inst()->AntiAddictionExitGame(); };
    w.playTimeEnter = [] { TapTapLogic::Inst()->AntiAddictionEnterGame(); };
    w.showStartupError = [](const std::string& reason) { BuiltinScenes::ShowStartupError(reason); };
    GameController::SetWiring(std::move(w));
}

void InstallSceneSwitchPanels() {
    SceneLoadManager::PanelHooks hooks;
    // This clearing spares the loading panel while a switch is running, so closeLoadingPanel below
    // is needed to close that panel by its path.
    hooks.clearPanels = [] { ClearPanelsSparingLoading(); };
    hooks.openLoadingPanel = [] { return OpenSceneLoadingPanel(); };
    hooks.closeLoadingPanel = [] {
        if (UIManager* ui = UIManager::Inst()) ui->CloseUI(SceneLoadManager::LoadingPanelPath);
    };
    SceneLoadManager::SetPanelHooks(std::move(hooks));
}

std::optional<int> FailingStep(const Engine::LaunchOptions& options) {
    auto text = options.Get("fail-startup-step");
    if (!text) return std::nullopt;
    // Checked before the number is read, so without --debug even a malformed value gets just this
    // warning.
    if (!options.Has("debug")) {
        Engine::Log::Warning("--fail-startup-step is a test switch and needs --debug; ignored");
        return std::nullopt;
    }
    char* end = nullptr;
    long step = std::strtol(text->c_str(), &end, 10);
    // The whole text must be a number: "7" gives step 7, while "7a" stops at the letter and is
    // refused. "0" and "21" fall outside the range, and an empty text is refused as well.
    if (text->empty() || *end || step < 1 || step > 20) {
        Engine::Log::Warning("--fail-startup-step wants a step from 1 to 20; ignored");
        return std::nullopt;
    }
    return static_cast<int>(step);
}

// `--level N`: the level a launch starts directly, as a player who has reached it.
std::optional<int> DirectLevel(const Engine::LaunchOptions& options) {
    auto text = options.Get("level");
    if (!text) return std::nullopt;
    char* end = nullptr;
    long level = std::strtol(text->c_str(), &end, 10);
    // A number too large for long comes back from strtol as LONG_MAX and fails the upper bound, so
    // the cast to int below cannot overflow.
    if (text->empty() || *end || level < 1 || level > 100000) {
        Engine::Log::Warning("--level wants a level number of 1 or more; ignored");
        return std::nullopt;
    }
    return static_cast<int>(level);
}

// Without a level the wiring stays as it is. Otherwise just the loadFirstScene slot is replaced,
// and the other start-up steps still come from InstallStartupSteps. The lambda keeps its own copy
// of the number, because it runs after this function has returned.
void InstallDirectLevel(std::optional<int> level) {
    if (!level) return;
    GameController::CurrentWiring().loadFirstScene = [level = *level] {
        // No sign-in happens: the player is one built locally who has reached the level.
        try {
            // Takes the place of a start-up reply and carries just the parts listed here. With
            // --level 12 the user has level 12, while chapters, props and buffs are empty lists.
            UserLogic::Inst()->OnGameInit(Engine::Json{{"user", {{"level", level}}},
                                                       {"userExtend", {{"chapters", Engine::Json::array()}}},
                                                       {"props", Engine::Json::array()},
                                                       {"buffs", Engine::Json::array()}});
            UserLogic::Inst()->User.Level(level);
        } catch (const std::exception& e) {
            // A throw from OnGameInit also skips the Level call after it; the level is still
            // started below.
            Engine::Log::Warning(std::string("--level: the player's level stays unset: ") + e.what());
        }
        Engine::Log::Info("Starting level " + std::to_string(level) + " directly");
        return LevelsManager::Inst()->StartLevel(level);
    };
}

// `--content-root DIR`: a level file found under DIR (by its resource path) is played instead of the
// shipped one, so a test can bring a level of its own.
void InstallContentRootLevels(const Engine::LaunchOptions& options) {
    auto root = options.Get("content-root");
    if (!root) return;
    // There are three outcomes: a readable file is played, a file that exists but cannot be read
    // gives an empty text, and without a file the shipped level is used. Folder "A/B" and name "5"
    // lead to A/B/5.json under the root.
    LevelsManager::TextSource = [root = *root](const std::string& folder, const std::string& name) {
        const std::filesystem::path file = std::filesystem::path(root) / folder / (name + ".json");
        std::error_code ec;
        // The error_code form does not throw on a file system error; a path that cannot be
        // examined counts as no file and falls through to the shipped level.
        if (std::filesystem::is_regular_file(file, ec)) {
            std::string error;
            if (auto text = Engine::Files::ReadText(file, &error)) {
                Engine::Log::Info("Level file " + folder + "/" + name + " from " + root);
                return *text;
            }
            Engine::Log::Error("Level file " + file.string() + " cannot be read: " + error);
            // No fall back to the shipped level here, so a test does not unknowingly play a
            // different level from the one it brought.
            return std::string();
        }
        return AssetLoaderUtils::GetText(folder, name);
    };
}

} // namespace

void InstallStartupWiring(const Engine::LaunchOptions& options) {
    Framework::Asset::InstallEngineHttpFetcher();
    // Loads and recycles are refused from the moment the controller sees the quit notice.
    Framework::Asset::ApplicationQuit::SetSource([] { return GameController::ApplicationQuit; });
    InstallStartupSteps();
    InstallSceneSwitchPanels();
    InstallMetaServices();
    InstallPanelHooks();
    // What the level rule asks of the pieces, the level screens and the guides.
    Match3::PieceSeams::Install();
    LevelScreens::Install();
    GuideManager::Install();
    UITutorialSimplePanel::Install();
    GameController::SetFailingStep(FailingStep(options));
    InstallDirectLevel(DirectLevel(options));
    InstallContentRootLevels(options);
    // Debug runs log what the debug gate holds back (requests, replies, panel opens); --debug-exec
    // lines wait for the start-up data.
    DebugTools::Configure(options);
    // `--autoplay N` plays as a player does, through the screens; the autopilot's own control would
    // bypass them, so the two do not go together.
    const std::optional<AutoPlay::Options> autoplay = AutoPlay::Parse(options);
    if (autoplay) AutoPlay::Install(*autoplay);
    // Parse gives nothing for a malformed --autoplay value, so in that case --autopilot is not
    // ignored and takes effect below.
    if (autoplay && options.Has("autopilot")) Engine::Log::Warning("--autopilot is ignored with --autoplay");
    // `--autopilot`: every level of the run plays itself.
    if (options.Has("autopilot") && !autoplay)
        if (GameConfig* config = GameConfig::TryInst()) config->autoPilot = true;
    BuiltinScenes::Register();
}
