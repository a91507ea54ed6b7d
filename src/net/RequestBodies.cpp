/*
 * Builds the JSON bodies of the game's requests. The Body constructor fills the common fields:
 * address, channel, language, app version and stored user id. Derived constructors run after it
 * and can therefore replace the user id. ToJson() writes the common fields and then calls
 * WriteOwn(), through which a derived type adds its members.
 */
#include "src/net/RequestBodies.h"

#include <cstdlib>

#include "engine/io/Md5.h"
#include "src/app/DeviceHelper.h"
#include "src/app/GameConfig.h"
#include "src/assets/AssetBundleConfig.h"
#include "src/net/AnalyticsTool.h"
#include "src/storage/StorageManager.h"
#include "src/storage/StorageRecords.h"
#include "src/tables/LanguageTool.h"

namespace {

// An unset value becomes JSON null, so its key is still sent; a value that is set but empty stays
// an empty string.
Engine::Json Text(const std::optional<std::string>& value) {
    return value ? Engine::Json(*value) : Engine::Json();
}

const char* ChannelName(Appchannel channel) {
    switch (channel) {
    case Appchannel::AppStore:
        return "AppStore";
    case Appchannel::GooglePlay:
        return "GooglePlay";
    default:
        return "unknown";
    }
}

// Empty while storage is not initialised, so a body built that early carries a null gameUid. The
// value is read at construction and does not follow later changes.
std::optional<std::string> StoredUid() {
    using Framework::Storage::StorageManager;
    StorageManager* manager = StorageManager::Inst();
    if (!manager || !manager->Inited()) return std::nullopt;
    return manager->GetStorage<Framework::Storage::StorageAccountInfo>().Uid();
}

} // namespace

// name is copied from the member because methodName has been moved from by then. This needs method
// to be declared before name, as members are initialised in declaration order.
Body::Body(std::string methodName, std::string address) : method(std::move(methodName)), name(method) {
    // An explicit address is used whole, without the method name. Otherwise the method name is
    // appended to the configured server with nothing between them. Server kinds other than Local
    // and Qa leave url empty, and HttpRequestTool then fails the request: for a method "ping" the
    // error is "no address for ping".
    if (!address.empty()) {
        url = std::move(address);
    } else if (const GameConfig* config = GameConfig::TryInst()) {
        const int kind = config->serverType();
        if (kind == static_cast<int>(GameConfig::ServerType::Local))
            url = config->LocalServer + method;
        else if (kind == static_cast<int>(GameConfig::ServerType::Qa))
            url = config->QaServer + method;
    }
    pf = ChannelName(AssetBundleConfig::Inst().AppChannel());
    lang = Framework::Tables::LanguageTool::Name(Framework::Tables::LanguageTool::GetLangType());
    appVersion = Framework::DeviceHelper::GetAppVersion();
    gameUid = StoredUid();
}

Engine::Json Body::ToJson() const {
    Engine::Json out = Engine::Json::object();
    out["name"] = name;
    out["pf"] = pf;
    out["lang"] = lang;
    out["appVersion"] = appVersion;
    out["gameUid"] = Text(gameUid);
    // Comes last, so a derived member with the same key as a common field would replace it.
    WriteOwn(out);
    return out;
}

void VersionInfoBody::WriteOwn(Engine::Json& out) const {
    out["assetVersion"] = Text(assetVersion);
}

BatchLogBody::BatchLogBody(const Engine::Json& logArray, std::string methodName, std::string address)
    : Body(std::move(methodName), std::move(address)) {
    // The array travels as text inside the JSON: [1,2] is sent as the string "[1,2]", which the
    // receiver has to parse a second time. An empty array, or a value that is no array, leaves
    // logStr null.
    if (logArray.is_array() && !logArray.empty()) logStr = Engine::DumpJson(logArray);
}

void BatchLogBody::WriteOwn(Engine::Json& out) const {
    out["logStr"] = Text(logStr);
}

std::string SyncPlayDataBody::Salt() {
    const char* salt = std::getenv("LANTERVALE_PLAYDATA_SALT");
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    return salt ? salt : "";
}

SyncPlayDataBody::SyncPlayDataBody(const std::string& playdataText, std::string methodName,
                                   std::string address)
    : Body(std::move(methodName), std::move(address)) {
    // Empty play data leaves playdata and sign null and keeps the stored user id.
    if (playdataText.empty()) return;
    playdata = playdataText;
    const std::string salt = Salt();
    // The digest covers the salt followed by the exact text that is sent. Parsing and dumping
    // playdata again could change spacing or key order, and the sign would no longer match it.
    // With no salt, sign stays null.
    if (!salt.empty()) sign = Engine::Md5::Hex(salt + playdataText);
    // Parsed only to find the user id inside the data. A string found there replaces the stored
    // one, so the body names the player the data belongs to. If the text does not parse or a level
    // is missing, the stored id stays, and the play data is sent all the same.
    Engine::JsonParseResult document = Engine::ParseJson(playdataText);
    if (document && document.Value.is_object()) {
        auto account = document.Value.find("StorageAccountInfo");
        if (account != document.Value.end() && account->is_object()) {
            auto uidMember = account->find("_Uid");
            if (uidMember != account->end() && uidMember->is_string())
                gameUid = uidMember->get<std::string>();
        }
    }
}

void SyncPlayDataBody::WriteOwn(Engine::Json& out) const {
    out["playdata"] = Text(playdata);
    out["sign"] = Text(sign);
}

void LoginBody::WriteOwn(Engine::Json& out) const {
    out["type"] = Text(type);
    out["id"] = Text(id);
    out["deviceId"] = Text(deviceId);
    out["thirdtoken"] = Text(thirdtoken);
    out["appid"] = Text(appid);
    out["time"] = Text(time);
    out["sign"] = Text(sign);
    out["pver"] = Text(pver);
    out["device"] = Text(device);
    out["ip"] = Text(ip);
    out["country"] = Text(country);
    out["appBuildNum"] = appBuildNum;
}

BundleStartBody::BundleStartBody(std::string methodName, std::string address)
    : Body(std::move(methodName), std::move(address)) {}

void BundleStartBody::WriteOwn(Engine::Json& out) const {
    // Each part is a full body of its own, so its object repeats the common fields such as name
    // and pf. A part that was not set is sent as null.
    out["constUpdate"] = constUpdate ? constUpdate->ToJson() : Engine::Json();
    out["appUpdate"] = appUpdate ? appUpdate->ToJson() : Engine::Json();
    out["login"] = login ? login->ToJson() : Engine::Json();
}

void BindBody::WriteOwn(Engine::Json& out) const {
    out["type"] = Text(type);
    out["id"] = Text(id);
    out["thirdtoken"] = Text(thirdtoken);
}

LogBody::LogBody(std::string eventName, std::string eventData, std::optional<std::string> uid,
                 std::string methodName, std::string address)
    : Body(std::move(methodName), std::move(address)), event_name(std::move(eventName)),
      event_data(std::move(eventData)) {
    // Replaces the id the base constructor read from storage, even when uid is empty; gameUid then
    // goes out as null.
    gameUid = std::move(uid);
}

LogBody::LogBody(const AnalyticsTool::LogItem& item, std::string methodName, std::string address)
    : Body(std::move(methodName), std::move(address)), event_name(item.name), event_data(item.data) {
    gameUid = StoredUid();
}

void LogBody::WriteOwn(Engine::Json& out) const {
    out["event_name"] = Text(event_name);
    out["event_data"] = Text(event_data);
}

ActivityRankingBody::ActivityRankingBody(std::string activityId, int32_t levelValue, int32_t totalStars,
                                         std::string methodName, std::string address)
    : Body(std::move(methodName), std::move(address)), activityUuid(std::move(activityId)), level(levelValue),
      totalStar(totalStars) {}

void ActivityRankingBody::WriteOwn(Engine::Json& out) const {
    out["activityUuid"] = Text(activityUuid);
    // Not taken by the constructor, so the member's own default is sent unless it is changed
    // afterwards.
    out["needRewardInfo"] = needRewardInfo;
    out["level"] = level;
    out["totalStar"] = totalStar;
}

ActivityReceiveRewardBody::ActivityReceiveRewardBody(std::string activityId, std::string activity,
                                                     std::string methodName, std::string address)
    : Body(std::move(methodName), std::move(address)), activityUuid(std::move(activityId)),
      activityName(std::move(activity)) {}

void ActivityReceiveRewardBody::WriteOwn(Engine::Json& out) const {
    out["activityUuid"] = Text(activityUuid);
    out["activityName"] = Text(activityName);
}

ActivitySyncScoreBody::ActivitySyncScoreBody(std::string activityId, int32_t scoreValue,
                                             std::string methodName, std::string address)
    : Body(std::move(methodName), std::move(address)), score(scoreValue), activity_id(std::move(activityId)) {
}

void ActivitySyncScoreBody::WriteOwn(Engine::Json& out) const {
    out["score"] = score;
    // This key is spelled differently from the activityUuid of the other two activity bodies,
    // although both carry the constructor's activityId.
    out["activity_id"] = Text(activity_id);
}

void GetFriendsLevelRankBody::WriteOwn(Engine::Json& out) const {
    // Assigned directly, since Text() serves optional strings only.
    out["level"] = level;
    out["score"] = score;
}

void WordDicBody::WriteOwn(Engine::Json& out) const {
    // Stored as it is; quotes and line breaks are escaped when the JSON is written out as text.
    out["word"] = Text(word);
}

void DebugSwitchBody::WriteOwn(Engine::Json& out) const {
    out["pass"] = Text(pass);
}
