/*
 * Owns the player's records and moves them between memory, the preference store and a remote
 * sender. Init creates the records, fills them from the stored text and only then opens them to
 * GetStorage and to change counting. Tracked changes arrive through the Notify functions at the
 * end and raise m_localVersion; Update compares it with lastSavedLocalVersion and saves when it is
 * ahead. Timed, pause and quit saves, and documents handed in from outside, all end in Save, which
 * writes one JSON text under one key.
 */
#include "src/storage/StorageManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/KeptAside.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "src/app/DebugUtil.h"
#include "src/app/EventDispatcher.h"
#include "src/app/EventKey.h"
#include "src/app/GameConfig.h"
#include "src/storage/StorageRecords.h"
#include "src/tables/TableTool.h"

namespace Framework::Storage {
namespace {

// Held in a function-local static, built on first use, so the source can be set before a manager
// exists and does not belong to any one instance.
std::function<std::string()>& AppVersionSource() {
    static std::function<std::string()> source;
    return source;
}

StorageManager::RemoteSender& Sender() {
    static StorageManager::RemoteSender sender;
    return sender;
}

} // namespace

void StorageManager::SetAppVersionSource(std::function<std::string()> source) {
    AppVersionSource() = std::move(source);
}

void StorageManager::SetRemoteSender(RemoteSender sender) {
    Sender() = std::move(sender);
}

// Both callbacks look the manager up at each call instead of capturing this, so they answer "not
// ready" or "no channel" when there is none. The second repeats the Inited test because GetStorage
// throws before Init.
void StorageManager::OnAwake() {
    // The table reader picks a channel variant of a table by the stored advertising channel.
    Tables::TableTool::SetChannelSource(
        [] {
            StorageManager* manager = _instance.Get();
            return manager && manager->Inited();
        },
        []() -> std::optional<std::string> {
            StorageManager* manager = _instance.Get();
            if (!manager || !manager->Inited()) return std::nullopt;
            return manager->GetStorage<StorageAccountInfo>().adChannel();
        });
}

void StorageManager::Init() {
    if (m_inited) return;
    CreateStorages();
    ReadFromLocal();
    // Set after loading, so any attempt to raise the counter while reading throws, and before the
    // event, so that its handlers can already use GetStorage. RefreshAppData also needs it;
    // handlers of the event therefore still see the AppVersion from before that refresh.
    m_inited = true;
    EventUtil::EventDispatcher::TriggerEvent(EventKey::StorageInit);
    RefreshAppData();
}

StorageBase& StorageManager::Record(const char* className) {
    if (!m_inited) throw StorageException(kNotInitialised);
    auto it = m_storageMap.find(className);
    if (it == m_storageMap.end())
        throw StorageException(std::string("Storage: =") + className +
                               "= has not been initialised,You should init it before use it");
    return *it->second;
}

// Notify::RaiseLocalVersion comes through here with the current value plus one: a counter at 7
// becomes 8, and a StorageVersion of 41 becomes 42.
void StorageManager::LocalVersion(uint64_t value) {
    if (!m_inited) throw StorageException(kNotInitialised);
    m_localVersion = value;
    auto& account = GetStorage<StorageAccountInfo>();
    account.StorageVersion(account.StorageVersion() + 1);
}

void StorageManager::CreateStorages() {
    // Code elsewhere may still hold the old records: they stay alive, cut off from the document.
    for (auto& [className, record] : m_storageMap)
        m_retired.push_back(std::move(record));
    // The moves above left null pointers in the map, so it must be emptied before anything walks
    // it.
    m_storageMap.clear();
    m_storageMap.insert_or_assign(StorageAccountInfo::kClassName, std::make_unique<StorageAccountInfo>());
    m_storageMap.insert_or_assign(StorageUserInfo::kClassName, std::make_unique<StorageUserInfo>());
    m_storageMap.insert_or_assign(StorageGrandTaskInfo::kClassName, std::make_unique<StorageGrandTaskInfo>());
    m_hasStorageMap = true;
}

// Without a stored text the records keep the values they were created with. Passing true for
// fromLocal prevents the text just read from being written straight back.
void StorageManager::ReadFromLocal() {
    if (Engine::PlayerPrefs::HasKey(storageKey)) {
        const std::string text = Engine::PlayerPrefs::GetString(storageKey);
        if (Notify::DebugOn()) Notify::DebugLog(" read storage json from local : " + text);
        SetData(text, true);
    } else {
        Notify::DebugLog("No local storage data can read! ");
    }
}

void StorageManager::SetData(const std::string& jsonData, bool fromLocal) {
    Engine::JsonParseResult parsed = Engine::ParseJson(jsonData);
    if (!parsed || !parsed.Value.is_object()) {
        Notify::DebugLogError("Storage deserialization error,Can't load data from local");
        Notify::DebugLogError(parsed ? std::string("the document is not an object but ") +
                                           parsed.Value.type_name()
                                     : parsed.Error);
        // The text stays in the store only until the next save overwrites it: keep a copy.
        if (fromLocal) KeepAside(jsonData);
        // Nothing has been applied at this point, so the records keep their current values.
        return;
    }
    // A spoiled record would be written back partly read by the next save: keep the whole text.
    if (!ApplyDocument(parsed.Value, StorageUserInfo::kClassName) && fromLocal) KeepAside(jsonData);
    LogUid();
    if (!fromLocal) SaveToLocal(jsonData);
}

void StorageManager::SetData(const Engine::Json* node, bool fromLocal) {
    if (!node) {
        Notify::DebugLogError("StorageManager SetData, but jObj is null");
        return;
    }
    ApplyDocument(*node, "userGame");
    LogUid();
    if (!fromLocal) SaveToLocal(Engine::DumpJson(*node));
}

// Each record is read on its own: a spoiled one is logged and the rest still load. A record
// without a member keeps its values, and members that match no record are ignored. FromDocument
// stops at the first bad field, so a spoiled record may hold a mix of new and old values.
bool StorageManager::ApplyDocument(const Engine::Json& document, const char* userMember) {
    bool whole = true;
    for (auto& [className, record] : m_storageMap) {
        // Only the user record's member name varies: its class name in a stored document,
        // "userGame" in a parsed one. The other records go by class name in both.
        const char* memberName = className == StorageUserInfo::kClassName ? userMember : className.c_str();
        auto member = document.find(memberName);
        if (member == document.end()) continue;
        std::string error;
        if (record->FromDocument(*member, error)) continue;
        whole = false;
        Notify::DebugLogError(
            "StorageManager.FromJson,  initialise Storage error , it is a very serious matter");
        Notify::DebugLogError("StorageManager.FromJson, Initialise Storage:" + className +
                              ", storage string:" + Engine::DumpJson(*member) + " ");
        Notify::DebugLogError(error);
        Notify::DebugLogError("  at StorageManager.ApplyDocument(" + className + ")");
    }
    return whole;
}

void StorageManager::LogUid() {
    if (!Notify::DebugOn()) return;
    // Looked up directly, since this also runs during Init, when GetStorage would still throw. The
    // cast holds because CreateStorages puts a StorageAccountInfo under this name.
    auto it = m_storageMap.find(StorageAccountInfo::kClassName);
    std::string uid;
    if (it != m_storageMap.end()) uid = static_cast<StorageAccountInfo&>(*it->second).Uid().value_or("");
    Notify::DebugLog("=========local UId:" + uid);
}

std::string StorageManager::getJson() const {
    if (!m_hasStorageMap) {
        Notify::DebugLogError(
            "StorageManager.ToJson   StorageManager storageMap is null , it is a very serious matter");
        return {};
    }
    Engine::Json document = Engine::Json::object();
    for (const auto& [className, record] : m_storageMap)
        Engine::SerialDetail::AppendMember(document, className, record->ToDocument());
    return Engine::DumpJson(document);
}

void StorageManager::SaveToLocal(const std::string& jsonData) {
    Save(jsonData, false);
}

// An explicit jsonData is written even when nothing was counted. Otherwise the counter decides:
// with both versions at 7, a timed save does nothing, while a pause or quit save still writes if
// m_unversionedChange is set.
void StorageManager::Save(const std::string& jsonData, bool includeUnversioned) {
    const bool nothingCounted = m_localVersion == lastSavedLocalVersion;
    if (nothingCounted && jsonData.empty() && !(includeUnversioned && m_unversionedChange)) return;
    std::string text = jsonData.empty() ? getJson() : jsonData;
    if (text.empty()) {
        Notify::DebugLogError(
            "StorageManager.SaveToLocal , Storage Local data do not exist, it is a very serious matter");
        return;
    }
    Engine::PlayerPrefs::SetString(storageKey, text);
    // Moved only after the text is in the store; the early return above leaves the change pending,
    // so a later save tries again.
    lastSavedLocalVersion = m_localVersion;
    m_unversionedChange = false;
}

// A source that has been set wins over the settings; with neither, AppVersion stays as it is.
void StorageManager::RefreshAppData() {
    if (!m_inited) return;
    auto& source = AppVersionSource();
    if (source) {
        GetStorage<StorageAccountInfo>().AppVersion(source());
    } else if (const GameConfig* config = GameConfig::TryInst()) {
        GetStorage<StorageAccountInfo>().AppVersion(config->AppVersion);
    }
}

// Reads into new records because StorageList appends while reading: loading into the old ones
// would double their elements. References obtained earlier from GetStorage now point at retired
// records and must be fetched again.
void StorageManager::Refresh() {
    CreateStorages();
    ReadFromLocal();
}

void StorageManager::Clear() {
    StorageManager* manager = _instance.Get();
    if (manager && manager->Inited()) Engine::PlayerPrefs::DeleteKey(storageKey);
}

std::string StorageManager::convertTypeNameToRemoteName(const std::string& typeName) {
    if (typeName == "StorageAccountInfo") return "userInfo";
    if (typeName == "StorageUserInfo") return "userGame";
    return typeName;
}

void StorageManager::SaveToRemote(uint64_t dataVersion) {
    const std::string text = getJson();
    if (text.empty()) {
        Notify::DebugLogError("StorageManager.SaveToRemote , Storage Local data do not exist");
        return;
    }
    RemoteSender& sender = Sender();
    if (!sender) {
        Engine::Log::Error("SaveToRemote Fail :no sender for the play-data upload");
        return;
    }
    // Set after the early returns, which would otherwise leave it on, and before the call, since
    // the sender may reply at once. Either reply clears it.
    syncLock = true;
    // The reply may arrive after the manager is gone; the handle then gives null and only the log
    // line is written.
    Engine::Handle<StorageManager> self(this);
    sender(
        text,
        [self, dataVersion](const std::string& reply) {
            Engine::Log::Info("SaveToRemote Sucess :" + reply);
            if (StorageManager* manager = self.Get()) {
                manager->lastSavedRemoteVersion = dataVersion;
                manager->syncLock = false;
            }
        },
        [self](const std::string& reply) {
            Engine::Log::Error("SaveToRemote Fail :" + reply);
            if (StorageManager* manager = self.Get()) manager->syncLock = false;
        });
}

void StorageManager::Update() {
    if (!m_inited) return;
    // Frame time as the player lives it: a paused time scale must not stop the saves.
    LocalTickTime += Engine::Time::UnscaledDeltaTime();
    // The time keeps adding up while nothing changes, so after 10 idle seconds the first change is
    // saved at the next Update. A change right after a save waits until more than localInterval
    // has passed.
    if (LocalTickTime > localInterval && m_localVersion > lastSavedLocalVersion) {
        LocalTickTime = 0;
        SaveToLocal();
        // Otherwise the store reaches the disk only at pause and quit, which a desktop player may never
        // cause before a crash or a kill. The disk work is left to the store's worker: a frame must not
        // wait for it.
        Engine::PlayerPrefs::SaveInBackground();
    }
}

// The flag is ignored, so pausing and resuming both save. Passing true includes changes that did
// not raise the counter, which the timed save leaves waiting.
void StorageManager::OnApplicationPause(bool) {
    Save({}, true);
}

void StorageManager::OnApplicationQuit() {
    Save({}, true);
}

void StorageManager::KeepAside(const std::string& text) {
    // Named after the key it came from: "StorageData.bad", then numbered.
    const std::string original = Engine::Paths::Join(Engine::Paths::WritableFolder(), storageKey);
    std::string error;
    // A failed copy is only logged, and loading carries on.
    if (auto kept = Engine::KeptAside::Keep(original, text, &error))
        Engine::Log::Warning("The stored player document could not be read; it was kept as " +
                             kept->string());
    else
        Engine::Log::Error("The stored player document could not be read nor kept aside: " + error);
}

namespace Notify {
// Throws the same message whether there is no manager or it is not initialised; in the second case
// the throw comes from the LocalVersion setter.
void RaiseLocalVersion() {
    StorageManager* manager = StorageManager::Inst();
    if (!manager) throw StorageException(StorageManager::kNotInitialised);
    manager->LocalVersion(manager->LocalVersion() + 1);
}

// Unlike RaiseLocalVersion, this does nothing when there is no manager and does not require Init.
void NoteUnversionedChange() {
    if (StorageManager* manager = StorageManager::Inst()) manager->NoteUnversionedChange();
}

bool DebugOn() {
    return DebugUtil::Enabled();
}
void DebugLog(std::string_view text) {
    DebugUtil::Log(text);
}
void DebugLogError(std::string_view text) {
    DebugUtil::LogError(text);
}
void Warning(std::string_view text) {
    Engine::Log::Warning(text);
}

} // namespace Notify
} // namespace Framework::Storage
