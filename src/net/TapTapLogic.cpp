/*
 * Drives the store platform for the game: set-up, sign-in, the play-time check and analytics. Each
 * operation fetches the platform afresh through a helper that logs an error when there is none,
 * and then does without it. Play-time results come back through one stored callback, which a start
 * fills and the first result empties. Enter and leave notices pass only after a start has been
 * requested.
 */
#include "src/net/TapTapLogic.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "src/app/GameConfig.h"
#include "src/app/TextFormat.h"
#include "src/net/LocalRecord.h"
#include "src/net/RuntimePlatform.h"
#include "src/storage/UserBo.h"

namespace {

// The environment variable when set, else the settings' value.
std::string Setting(const char* name, std::string GameConfig::*field) {
    // A variable that is set but empty still counts as set and hides the settings' value; only an
    // absent one falls through to the settings, or to an empty string when no settings exist.
    if (const char* value = std::getenv(name)) return value;
    const GameConfig* config = GameConfig::TryInst();
    return config ? config->*field : std::string();
}

// The text given only completes the error line; every caller must handle a null result.
Net::StorePlatform* Platform(const char* what) {
    Net::StorePlatform* platform = Net::StorePlatform::Current();
    if (!platform) Engine::Log::Error(std::string("TapTapLogic: no store platform for ") + what);
    return platform;
}

bool DebugLogs() {
#ifndef NDEBUG
    return true;
#else
    const GameConfig* config = GameConfig::TryInst();
    return config && config->DebugEnable;
#endif
}

} // namespace

std::string TapTapLogic::ClientId() {
    return Setting("LANTERVALE_STORE_CLIENT_ID", &GameConfig::StoreClientId);
}
std::string TapTapLogic::ClientToken() {
    return Setting("LANTERVALE_STORE_CLIENT_TOKEN", &GameConfig::StoreClientToken);
}
std::string TapTapLogic::ServiceUrl() {
    return Setting("LANTERVALE_STORE_SERVICE_URL", &GameConfig::StoreServiceUrl);
}

void TapTapLogic::Init() {
    InitSDK();
    if (Net::RuntimePlatform::IsAndroid()) InitAntiAddiction();
}

void TapTapLogic::InitSDK() {
    Net::StorePlatform* platform = Platform("the SDK set-up");
    if (!platform) return;
    // The hook goes in before Init so that lines logged during the set-up already pass through it.
    // Level 0 is shown only when debug logs are on, 1 becomes a warning, and any other value is
    // logged as an error.
    platform->SetLogHook([](int level, const std::string& message) {
        if (level == 0) {
            if (DebugLogs()) Engine::Log::Info(message);
        } else if (level == 1) {
            Engine::Log::Warning(message);
        } else {
            Engine::Log::Error(message);
        }
    });
    // The region is not set here, so it keeps the struct's default, "CN".
    Net::StorePlatform::Config config;
    config.clientId = ClientId();
    config.clientToken = ClientToken();
    config.serviceUrl = ServiceUrl();
    config.analyticsChannel = "taptap";
    const GameConfig* settings = GameConfig::TryInst();
    config.gameVersion = settings ? settings->AppVersion : std::string();
    config.collectAdvertiserId = true;
    platform->Init(config);
}

void TapTapLogic::InitAntiAddiction() {
    Net::StorePlatform* platform = Platform("the play-time check");
    if (!platform) return;
    Net::StorePlatform::PlayTimeConfig config;
    config.useAccountSignIn = true;
    config.offerAccountSwitch = false;
    config.gameId = ClientId();
    // The result may come long after this call, so the lambda holds a handle rather than a bare
    // this, and drops the result when the handle no longer yields an object.
    Engine::Handle<TapTapLogic> self(this);
    platform->InitPlayTime(config, [self](int code, const std::string& message) {
        if (TapTapLogic* logic = self.Get()) logic->OnPlayTimeResult(code, message);
    });
}

void TapTapLogic::OnPlayTimeResult(int32_t code, const std::string& message) {
    // Only the first result after each start reaches a caller.
    AntiCallback callback = std::move(antiCallback);
    // A moved-from function has no guaranteed state, so it is cleared explicitly. This happens
    // before the call, so a callback that starts the check again stores its new callback without
    // having it wiped afterwards.
    antiCallback = nullptr;
    if (callback) callback(code, message);
    Engine::Log::Info(TextFormat::Format("InitAntiAddiction code: {0} error Message: {1}", code, message));
}

void TapTapLogic::StartAntiAddition(AntiCallback callback) {
    // Stored before the start, so a result delivered during StartPlayTime already finds it. A
    // second start before any result replaces the earlier callback, which then never runs.
    antiCallback = std::move(callback);
    if (Net::StorePlatform* platform = Platform("the play-time check")) {
        platform->StartPlayTime(Net::LocalRecord::Read().UserObjectId.value_or(""));
    }
    antiAddictionStarted = true;
}

void TapTapLogic::AntiAddictionEnterGame() {
    if (!antiAddictionStarted) return;
    if (Net::StorePlatform* platform = Platform("the play-time check")) platform->EnterGame();
}

void TapTapLogic::AntiAddictionExitGame() {
    if (!antiAddictionStarted) return;
    if (Net::StorePlatform* platform = Platform("the play-time check")) platform->LeaveGame();
}

// A user already signed in on the device is handed over at once and guestLogin is ignored; it
// matters only for a new sign-in. The callback runs only with a user: a cancelled or failed
// sign-in ends in the log. The lambdas do not capture this, so an answer does not depend on this
// object still existing.
void TapTapLogic::LoginTapTap(LoginCallback callback, bool guestLogin) {
    Net::StorePlatform* platform = Platform("the sign-in");
    if (!platform) return;
    platform->CurrentUser([callback, guestLogin](std::optional<Net::StorePlatform::User> current) {
        if (current) {
            Engine::Log::Info("已登录");
            if (callback) callback(*current);
            return;
        }
        Engine::Log::Info("当前未登录");
        // Looked up again because the answer comes later, when the platform seen at the start may
        // have been replaced.
        Net::StorePlatform* platform = Platform("the sign-in");
        if (!platform) return;
        platform->SignIn(guestLogin, [callback](std::optional<Net::StorePlatform::User> user,
                                                std::optional<Net::StorePlatform::Error> error) {
            if (user) {
                // The user object carries the player's account: it is not written to the log.
                Engine::Log::Info("login sucess");
                if (callback) callback(*user);
                return;
            }
            if (error) {
                Engine::Log::Info(
                    TextFormat::Format("encounter exception:{0} message:{1}", error->code, error->message));
                if (error->code == Net::StorePlatform::CancelledCode) Engine::Log::Info("登录取消");
            }
        });
    });
}

void TapTapLogic::Logout() {
    if (Net::StorePlatform* platform = Platform("the sign-out")) platform->SignOut();
}

void TapTapLogic::InitTapDb(const UserBo& user) {
    if (Net::StorePlatform* platform = Platform("the analytics")) {
        // Reports a level of at least 1: level 0 is sent as 1, level 7 stays 7.
        platform->AnalyticsUser(std::to_string(user.Uid()), std::max(user.Level(), 1));
    }
}

void TapTapLogic::UpdateUserLevel(int32_t userLevel) {
    if (Net::StorePlatform* platform = Platform("the analytics")) platform->AnalyticsLevel(userLevel);
}
