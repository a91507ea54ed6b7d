#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/io/Serializable.h"

// The local user record under "ls-common": first-run steps, the store-platform account and the
// privacy consent.
struct LocalModel {
    // Bit 0: the pre-story has been seen.
    int32_t LocalTutorialFlag = 0;
    // "taptap" after a store-platform sign-in.
    std::string Platform;
    // The store-platform account's object id; none until an account has signed in. An empty id
    // that was stored still counts as signed in.
    std::optional<std::string> UserObjectId;
    std::string Nickname;
    bool PrivacyAgreed = false;
};
LV_SERIALIZABLE(LocalModel, LocalTutorialFlag, Platform, UserObjectId, Nickname, PrivacyAgreed)

// The registration record under "ls-register".
struct RegisterModel {
    bool SnsLogin = false;
    int32_t NewbieFlag = 0;
    // The user id the registration call gave; -1 until this device has registered.
    int64_t UserId = -1;
    // The key sent as "sk" with the registration call.
    std::optional<std::string> SessionKey;

    bool IsLocalOldUser() const { return UserId > 0; }
};
LV_SERIALIZABLE(RegisterModel, SnsLogin, NewbieFlag, UserId, SessionKey)

// The app information under "ls-app", from the backend's "app" reply.
struct AppModel {
    bool AllowGuestLogin = false;
    bool TaptapLoginOnly = false;
    bool AppleCommitVersion = false;
    // Device seconds when the reply was taken.
    int64_t UpdateTime = 0;
};
LV_SERIALIZABLE(AppModel, AllowGuestLogin, TaptapLoginOnly, AppleCommitVersion, UpdateTime)
