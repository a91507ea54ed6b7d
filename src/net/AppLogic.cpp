/*
 * Holds the backend's switches in a model that is loaded from local storage and refreshed over
 * HTTP. Init builds the request address and loads the stored record, so it has to run before
 * FetchInfo. FetchInfo answers from the model while its time stamp is young enough; otherwise it
 * sends a GET, and a readable reply overwrites the switches, renews the stamp and saves. Each path
 * through FetchInfo ends in the callback, if one was given.
 */
#include "src/net/AppLogic.h"

#include "engine/core/Log.h"
#include "src/app/DebugUtil.h"
#include "src/app/DeviceHelper.h"
#include "src/app/DeviceInfo.h"
#include "src/app/GameConfig.h"
#include "src/app/SystemClock.h"
#include "src/net/NetTransport.h"

namespace {

// A missing member or one of another type counts as false, so a reply without "allowGuestLogin"
// switches guest login off although a fresh model allows it.
bool BoolMember(const Engine::Json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

} // namespace

AppModel AppLogic::FreshModel() {
    AppModel fresh;
    fresh.AllowGuestLogin = true;
    return fresh;
}

void AppLogic::Init() {
    if (initialized) return;
    const GameConfig* config = GameConfig::TryInst();
    appUrl = (config ? GameConfig::ServerUrl() : std::string()) + "app";
    LoadData();
    initialized = true;
}

void AppLogic::LoadData() {
    model = FreshModel();
    std::string error;
    if (!localStorage.LoadInto(model, &error)) {
        Engine::Log::Error("The stored app information could not be read: " + error);
        // Goes back to the defaults, so nothing a failed read may have put into the model is kept.
        model = FreshModel();
    }
}

void AppLogic::FetchInfo(std::function<void()> callback) {
    const int64_t now = SystemClock::Now();
    // With a stamp of 1000, a call at 8200 (7200 seconds later) is still answered from the model;
    // a call at 8201 sends a request.
    if (now - model.UpdateTime < RefreshSeconds) {
        if (callback) callback();
        return;
    }
    const Framework::DeviceInfo& device = Framework::DeviceInfo::deviceInfo();
    const std::string address = appUrl + "?pf=" + Framework::DeviceHelper::GetPlatformString() +
                                "&version=" + Framework::DeviceHelper::GetAppVersion() +
                                "&pkg=" + device.packagename.value_or("");
    DebugUtil::Log("++++++++++++++++App Url: " + address + " ");

    Engine::HttpTransport* transport = Net::NetTransport::Get();
    if (!transport) {
        Engine::Log::Error("app info error!");
        if (callback) callback();
        return;
    }
    Engine::HttpRequest request;
    request.method = "GET";
    request.url = address;
    request.timeoutSeconds = TimeoutSeconds;
    // The request can outlive this object, so the reply handler goes through a handle and skips
    // the model when the object is gone; the callback still runs.
    Engine::Handle<AppLogic> self(this);
    transport->Send(std::move(request), [self, callback](const Engine::HttpResponse& response) {
        AppLogic* logic = self.Get();
        if (logic && response.Ok()) {
            Engine::JsonParseResult parsed = Engine::ParseJson(response.body);
            if (parsed && parsed.Value.is_object()) {
                logic->model.TaptapLoginOnly = BoolMember(parsed.Value, "taptapLoginOnly");
                logic->model.AllowGuestLogin = BoolMember(parsed.Value, "allowGuestLogin");
                logic->model.AppleCommitVersion = BoolMember(parsed.Value, "appleCommitVersion");
                // Stamped only after a readable reply, so a failed fetch leaves the old stamp and
                // the next call tries again.
                logic->model.UpdateTime = SystemClock::Now();
                logic->Save();
            } else {
                Engine::Log::Error("app info error! the reply is not a JSON object");
            }
        } else {
            Engine::Log::Error("app info error!");
        }
        if (callback) callback();
    });
}

void AppLogic::Save() {
    localStorage.SaveData(model);
}

void AppLogic::Clear() {
    model = FreshModel();
    localStorage.ClearData();
}
