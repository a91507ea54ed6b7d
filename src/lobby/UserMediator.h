#pragma once
#include <functional>

#include "src/app/D_MonoSingleton.h"
#include "src/net/StorePlatform.h"

// Runs the login: the store-platform sign-in (account or guest), on phones the minors' play-time
// check, registration or login at the backend and the start-up data fetch. A failed or cancelled
// sign-in, or refused play time, leaves the callback unrun: the caller stays on its screen.
class UserMediator : public D_MonoSingleton<UserMediator> {
public:
    static constexpr const char* CdKeyGiftPanel = "Prefab/GameUI/Panel/UICdKeyGiftPanel";
    static constexpr const char* FollowGiftPanel = "Prefab/GameUI/Panel/UIFollowGiftPanel";

    using Callback = std::function<void()>;

    // Sign-in, then OnTapTapLogin with the signed-in account.
    void StartLoginTapTap(Callback callback);
    void StartGuestLogin(Callback callback);
    // Keeps the account in the local record, then (after the play-time check on phones) logs in and
    // fetches the start-up data; callback runs once the data is in.
    void OnTapTapLogin(const Net::StorePlatform::User& user, Callback callback);
    // A device with a backend user logs in when the sender needs it, else resends the pending calls;
    // then `next` runs. A device without one registers: `next` does not run, the outcome comes as the
    // action "UserRegister" (on success calling CheckAndLogin again logs in).
    void CheckAndLogin(Callback next);
    // The gift-code panel once the follow gift has been claimed, else the follow-gift panel.
    void ShowGetMoreCoin();

protected:
    void OnAwake() override {}
};
