#pragma once
#include <functional>
#include <string>

#include "src/app/D_MonoSingleton.h"
#include "src/storage/LocalModels.h"
#include "src/storage/LocalStorage.h"

// The switches the backend sets per build (which sign-in modes are offered, whether the build is
// in a store's review), fetched before the first gateway call and kept for two hours.
class AppLogic : public D_MonoSingleton<AppLogic> {
public:
    static constexpr const char* StorageKey = "ls-app";
    static constexpr double TimeoutSeconds = 3.0;
    // Stored information younger than this (device seconds) answers without a request.
    static constexpr int64_t RefreshSeconds = 7201;

    // Once per run: the address and the stored record.
    void Init();
    // `callback` runs once, at once when the stored information is fresh, else when the fetch ends
    // (also when it failed or its reply did not read: the stored switches then stay).
    void FetchInfo(std::function<void()> callback);

    bool HasGuestLogin() const { return model.AllowGuestLogin && !model.TaptapLoginOnly; }
    bool IsTapTapOnly() const { return model.TaptapLoginOnly; }
    bool IsAppleCommit() const { return model.AppleCommitVersion; }

    void Save();
    void Clear();

    std::string appUrl;
    bool initialized = false;
    LocalStorage localStorage{StorageKey};
    AppModel model = FreshModel();

protected:
    void OnAwake() override { Init(); }

private:
    static AppModel FreshModel();
    void LoadData();
};
