#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "src/app/D_MonoSingleton.h"
#include "src/net/StorePlatform.h"

class UserBo;

// The game's one gateway to the store platform: its SDK's set-up, the account or guest sign-in, the
// play-time check for minors and the platform's analytics of the player's id and level.
class TapTapLogic : public D_MonoSingleton<TapTapLogic> {
public:
    using AntiCallback = std::function<void(int32_t code, const std::string& message)>;
    using LoginCallback = std::function<void(const Net::StorePlatform::User& user)>;

    // The game's registration at the platform: settings of the build (GameConfig's StoreClientId,
    // StoreClientToken, StoreServiceUrl), each overridden by its environment variable
    // ("LANTERVALE_STORE_CLIENT_ID", "LANTERVALE_STORE_CLIENT_TOKEN", "LANTERVALE_STORE_SERVICE_URL").
    static std::string ClientId();
    static std::string ClientToken();
    static std::string ServiceUrl();

    void Init();
    void InitSDK();
    void InitAntiAddiction();
    void StartAntiAddition(AntiCallback callback);
    void AntiAddictionEnterGame();
    void AntiAddictionExitGame();
    // Calls back only with a signed-in user; a failed or cancelled sign-in is logged and ends there.
    void LoginTapTap(LoginCallback callback, bool guestLogin);
    void Logout();
    void InitTapDb(const UserBo& user);
    void UpdateUserLevel(int32_t userLevel);

    bool AntiAddictionStarted() const { return antiAddictionStarted; }

private:
    void OnPlayTimeResult(int32_t code, const std::string& message);

    AntiCallback antiCallback;
    bool antiAddictionStarted = false;
};
