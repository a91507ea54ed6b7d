/*
 * Registers the device with one GET request and stores the user id from the reply together with
 * the session key that was sent. Init() works once, on awake: it loads the stored registration,
 * passes a held id to RpcSender and builds the address that DoRegisterUser() needs. A reply ends
 * either in Fail() or in an updated and saved model, and both announce the outcome on the action
 * bus.
 */
#include "src/net/RegisterLogic.h"

#include <climits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Base64.h"
#include "src/app/ActionBus.h"
#include "src/app/DebugUtil.h"
#include "src/app/DeviceHelper.h"
#include "src/app/DeviceInfo.h"
#include "src/app/GameConfig.h"
#include "src/net/NetTransport.h"
#include "src/net/RpcSender.h"

void RegisterLogic::Init() {
    if (initialized) return;
    initialized = true;
    LoadData();
    InitService();
    const GameConfig* config = GameConfig::TryInst();
    // Nothing is put between the parts, so a separating slash has to come from ServerUrl().
    regUrl = (config ? GameConfig::ServerUrl() : std::string()) + "reg";
}

void RegisterLogic::LoadData() {
    model = RegisterModel{};
    std::string error;
    if (!localStorage.LoadInto(model, &error)) {
        Engine::Log::Error("The stored registration could not be read: " + error);
        // A failed load may have filled some fields, so the model is reset as a whole.
        model = RegisterModel{};
    }
}

void RegisterLogic::InitService() {
    // Only a positive id counts as registered; with 0 or less the sender is left alone.
    if (model.UserId > 0) RpcSender::Inst()->UpdateUserReg(model.UserId, model.SessionKey.value_or(""));
}

std::string RegisterLogic::BuildInfo(const LocalModel& localModel, std::string* sessionKeyOut) {
    using Framework::DeviceHelper;
    const std::string objectId = localModel.UserObjectId.value_or("");
    // The user's object id goes first and the device id stands in when it is empty. The choice is
    // handed back as well, so the caller can store exactly the key it sent.
    const std::string sk = objectId.empty() ? DeviceHelper::GetDeviceId() : objectId;
    if (sessionKeyOut) *sessionKeyOut = sk;
    Engine::Json info = Engine::Json::object();
    info["sk"] = sk;
    info["pf"] = DeviceHelper::GetPlatformString();
    info["version"] = DeviceHelper::GetAppVersion();
    info["vc"] = DeviceHelper::GetAppVersionCode();
    info["pkg"] = Framework::DeviceInfo::deviceInfo().packagename.value_or("");
    info["osVer"] = DeviceHelper::GetOSVersion();
    // An empty platform is sent as JSON null, with the key still present.
    info["upf"] = localModel.Platform.empty() ? Engine::Json() : Engine::Json(localModel.Platform);
    return Engine::Base64::Encode(Engine::DumpJson(info));
}

void RegisterLogic::DoRegisterUser(const LocalModel& localModel) {
    std::string sk;
    // Sent as it is: the backend reads the raw query, so "+" and "/" arrive unchanged.
    const std::string address = regUrl + "?info=" + BuildInfo(localModel, &sk);
    DebugUtil::Log("++++++++++++++++Register User Url: " + address + " ");

    Engine::HttpTransport* transport = Net::NetTransport::Get();
    if (!transport) {
        Fail("no HTTP client");
        return;
    }
    Engine::HttpRequest request;
    request.method = "GET";
    request.url = address;
    request.timeoutSeconds = TimeoutSeconds;
    // The component may be gone when the reply comes; the callback then drops the reply without
    // announcing anything.
    Engine::Handle<RegisterLogic> self(this);
    transport->Send(std::move(request), [self, sk](const Engine::HttpResponse& response) {
        RegisterLogic* logic = self.Get();
        if (!logic) return;
        if (!response.Ok()) {
            logic->Fail(!response.error.empty() ? response.error : "HTTP " + std::to_string(response.status));
            return;
        }
        Engine::JsonParseResult parsed = Engine::ParseJson(response.body);
        std::optional<int64_t> uid;
        if (parsed && parsed.Value.is_object()) {
            auto member = parsed.Value.find("uid");
            // Values above INT64_MAX are refused before the conversion, where 18446744073709551615
            // would turn into -1. They are reported as a missing uid, like text or a fraction.
            if (member != parsed.Value.end() && member->is_number_integer() &&
                !(member->is_number_unsigned() && member->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)))
                uid = member->get<int64_t>();
        }
        if (!uid) {
            logic->Fail("the registration reply has no uid");
            return;
        }
        const int64_t userId = *uid;
        // An integer of 0 or less is an answer, but a refusal, so it gets its own error text and
        // the stored registration stays as it was.
        if (userId <= 0) {
            logic->Fail("the registration was refused (uid " + std::to_string(userId) + ")");
            return;
        }
        // The model is saved and the sender updated before the announcement, so listeners to the
        // action can already rely on the new id.
        logic->model.UserId = userId;
        logic->model.SessionKey = sk;
        logic->Save();
        logic->InitService();
        if (ActionBus* bus = ActionBus::Inst()) bus->Send(ActionPayloadVo::Create(UserRegisterAction));
    });
}

void RegisterLogic::Fail(const std::string& error) {
    Engine::Log::Error("register error! " + error);
    if (ActionBus* bus = ActionBus::Inst()) bus->Send(ActionPayloadVo::Create(UserRegisterAction, error));
}

void RegisterLogic::SetUserId(int64_t userId) {
    // Changes the model and the store only; RpcSender learns of a new id through InitService().
    model.UserId = userId;
    Save();
}

void RegisterLogic::SetSessionKey(std::string sk) {
    model.SessionKey = std::move(sk);
    Save();
}

void RegisterLogic::Save() {
    localStorage.SaveData(model);
}

void RegisterLogic::Clear() {
    // The address and the initialized flag stay, so DoRegisterUser() can be called again without
    // another Init().
    model = RegisterModel{};
    localStorage.ClearData();
}
