#pragma once
#include "src/app/D_MonoSingleton.h"
#include "src/net/StorePlatform.h"
#include "src/storage/LocalModels.h"
#include "src/storage/LocalStorage.h"

// The small device-local record: pre-story seen, the store-platform account and the privacy
// consent. Loaded once at start-up and written whole after every change.
class LocalLogic : public D_MonoSingleton<LocalLogic> {
public:
    static constexpr const char* StorageKey = "ls-common";
    static constexpr int32_t LocalTutorialPreStory = 1;
    static constexpr const char* PlatformTapTap = "taptap";

    void Init() { LoadData(); }
    // A missing record gives a fresh one; a record that does not read is logged and replaced by a
    // fresh one in memory (the stored text stays until the next change is saved).
    void LoadData();
    void SaveData();
    // Deletes the stored record and starts a fresh one.
    void Clear();

    // A store-platform account has signed in on this device (an empty id counts).
    bool HasUserObjectId() const { return Model.UserObjectId.has_value(); }
    bool IsPreStoryCompleted() const { return (Model.LocalTutorialFlag & LocalTutorialPreStory) != 0; }
    void CompletePreStory();
    void UpdateTapTapUser(const Net::StorePlatform::User& user);
    void UserAgreePrivacy();
    // The stored consent; the phone builds count it as given.
    bool IsUserAgreePrivacy() const;

    LocalModel Model;

private:
    LocalStorage _storage{StorageKey};
};
