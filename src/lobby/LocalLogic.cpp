/*
 * Keeps the device's record in Model; each change edits Model and then saves it whole.
 */
#include "src/lobby/LocalLogic.h"

#include "engine/core/Log.h"
#include "src/lobby/LobbyPlatform.h"

void LocalLogic::LoadData() {
    // Read into a separate object, so a record that fails halfway never leaves Model partly
    // filled.
    LocalModel loaded;
    std::string error;
    if (!_storage.LoadInto(loaded, &error)) {
        Engine::Log::Error("The local user record could not be read: " + error);
        Model = LocalModel{};
        return;
    }
    Model = std::move(loaded);
}

void LocalLogic::SaveData() {
    _storage.SaveData(Model);
}

void LocalLogic::Clear() {
    _storage.ClearData();
    Model = LocalModel{};
}

void LocalLogic::CompletePreStory() {
    Model.LocalTutorialFlag |= LocalTutorialPreStory;
    SaveData();
}

void LocalLogic::UpdateTapTapUser(const Net::StorePlatform::User& user) {
    Model.UserObjectId = user.objectId;
    Model.Platform = PlatformTapTap;
    Model.Nickname = user.nickname.value_or("");
    SaveData();
}

void LocalLogic::UserAgreePrivacy() {
    Model.PrivacyAgreed = true;
    SaveData();
}

// On Android this is true even while the stored flag is still false.
bool LocalLogic::IsUserAgreePrivacy() const {
    return Model.PrivacyAgreed || LobbyPlatform::IsAndroid();
}
