/*
 * Chains the login steps through callbacks: sign-in, OnTapTapLogin, on Android the play-time
 * check, CheckAndLogin, then RpcLogic::GameInit with the caller's callback. Each step hands the
 * rest of the chain on as a callable, so a step that does not run it ends the login there.
 */
#include "src/lobby/UserMediator.h"

#include <string>

#include "engine/core/Log.h"
#include "src/lobby/LobbyPanels.h"
#include "src/lobby/LobbyPlatform.h"
#include "src/lobby/LocalLogic.h"
#include "src/net/RegisterLogic.h"
#include "src/net/RpcLogic.h"
#include "src/net/TapTapLogic.h"
#include "src/storage/UserLogic.h"

void UserMediator::StartLoginTapTap(Callback callback) {
    TapTapLogic::Inst()->LoginTapTap(
        [callback](const Net::StorePlatform::User& user) {
            UserMediator::Inst()->OnTapTapLogin(user, callback);
        },
        false);
}

void UserMediator::StartGuestLogin(Callback callback) {
    // Same path as the account sign-in; only the last argument differs, true for a guest.
    TapTapLogic::Inst()->LoginTapTap(
        [callback](const Net::StorePlatform::User& user) {
            UserMediator::Inst()->OnTapTapLogin(user, callback);
        },
        true);
}

void UserMediator::OnTapTapLogin(const Net::StorePlatform::User& user, Callback callback) {
    LocalLogic::Inst()->UpdateTapTapUser(user);
    // Puts GameInit between the backend login and the caller's callback. The callback is captured
    // by value, because the answer may come after this function has returned.
    Callback next = [callback] { RpcLogic::Inst()->GameInit(callback); };
    if (!LobbyPlatform::IsAndroid()) {
        CheckAndLogin(std::move(next));
        return;
    }
    TapTapLogic::Inst()->StartAntiAddition([next](int32_t code, const std::string& message) {
        // Any other code drops `next`, so neither the backend login nor the caller's callback
        // runs.
        if (code != Net::StorePlatform::PlayTimeAllowedCode) {
            Engine::Log::Info("play time refused: " + std::to_string(code) + " " + message);
            return;
        }
        UserMediator::Inst()->CheckAndLogin(next);
    });
}

void UserMediator::CheckAndLogin(Callback next) {
    RegisterLogic& registration = *RegisterLogic::Inst();
    if (!registration.IsLocalOldUser()) {
        registration.DoRegisterUser(LocalLogic::Inst()->Model);
        return;
    }
    RpcLogic& rpc = *RpcLogic::Inst();
    if (rpc.NeedLogin())
        rpc.Login(std::move(next));
    else
        rpc.FlushPendingRequests(std::move(next));
}

void UserMediator::ShowGetMoreCoin() {
    // Only the lowest bit of Flag counts here: 5 (binary 101) opens the code panel, 4 (binary 100)
    // the follow-gift panel.
    const bool followGiftClaimed = (UserLogic::Inst()->User.UserExtend().Flag & 1) != 0;
    LobbyPanels::Open(followGiftClaimed ? CdKeyGiftPanel : FollowGiftPanel, false);
}
