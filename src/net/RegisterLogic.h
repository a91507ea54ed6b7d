#pragma once
#include <string>

#include "src/app/D_MonoSingleton.h"
#include "src/storage/LocalModels.h"
#include "src/storage/LocalStorage.h"

// Gives the backend this device's identity and keeps the user id it answers with; once an id is
// held it is handed to the gateway sender. The outcome is announced as the action "UserRegister":
// without data on success, with the error text on failure.
class RegisterLogic : public D_MonoSingleton<RegisterLogic> {
public:
    static constexpr const char* StorageKey = "ls-register";
    static constexpr const char* UserRegisterAction = "UserRegister";
    static constexpr double TimeoutSeconds = 3.0;

    void Init();
    void InitService();
    void RegisterUser(const LocalModel& localModel) { DoRegisterUser(localModel); }
    void DoRegisterUser(const LocalModel& localModel);
    bool IsLocalOldUser() const { return model.IsLocalOldUser(); }
    void SetUserId(int64_t userId);
    void SetSessionKey(std::string sk);
    void Save();
    void Clear();

    // The "info" value of the registration request: Base64 of the identity record's JSON text.
    static std::string BuildInfo(const LocalModel& localModel, std::string* sessionKeyOut = nullptr);

    std::string regUrl;
    bool initialized = false;
    LocalStorage localStorage{StorageKey};
    RegisterModel model;

protected:
    void OnAwake() override { Init(); }

private:
    void LoadData();
    void Fail(const std::string& error);
};
