#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "src/app/D_MonoSingleton.h"
#include "src/storage/OrderedMap.h"
#include "src/storage/StorageBase.h"

namespace Framework::Storage {

// Misuse of the manager: a record asked for before Init or one that does not exist.
class StorageException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keeps the player's locally persisted records and stores them as one JSON text, the player
// document, under the preference key "StorageData". Every tracked change raises LocalVersion; the
// document is written when the counter has grown, at most once per 2 seconds of frame time, and
// whenever the application pauses, resumes or quits. The timed save also has the preference store
// written to disk, in the background, so that a crash costs at most one interval of play.
class StorageManager : public D_MonoSingleton<StorageManager> {
public:
    static constexpr const char* storageKey = "StorageData";
    // The copy of a stored document that could not be read, beside the preference file; later copies
    // are numbered ("StorageData.bad.1", …) so that none replaces an earlier one.
    static constexpr const char* badDocumentFile = "StorageData.bad";
    static constexpr const char* kNotInitialised =
        "Storage has not been initialised,it is intialised in GameController";

    // Uploads a document text; calls exactly one of the two with the reply text. Set by the layer
    // that owns the older web-request tool.
    using RemoteSender =
        std::function<void(const std::string& document, std::function<void(const std::string&)> onSuccess,
                           std::function<void(const std::string&)> onFailure)>;

    void Init();
    bool Inited() const { return m_inited; }

    // The record stored under T's class name. Throws StorageException before Init or when no record
    // has that name, std::bad_cast when the record has another class.
    template <class T> T& GetStorage() { return dynamic_cast<T&>(Record(T::kClassName)); }

    uint64_t LocalVersion() const { return m_localVersion; }
    // Stores the value, then raises the account record's StorageVersion by one.
    void LocalVersion(uint64_t value);

    void CreateStorages();
    void ReadFromLocal();
    // Applies a player document text to the records; unless fromLocal, stores it afterwards.
    void SetData(const std::string& jsonData, bool fromLocal);
    // The same for a parsed document (the server's names: the user record under "userGame").
    void SetData(const Engine::Json* node, bool fromLocal);
    // The player document of the current records; empty when there are no records.
    std::string getJson() const;
    // Stores a document, or the current one when jsonData is empty and something changed.
    void SaveToLocal(const std::string& jsonData = {});
    void RefreshAppData();
    void Refresh();
    // Deletes the stored document (the records in memory stay and are written by the next save).
    static void Clear();
    static std::string convertTypeNameToRemoteName(const std::string& typeName);
    void SaveToRemote(uint64_t dataVersion);

    // Where the application's version text comes from (the device facts); until one is set, the
    // settings' AppVersion.
    static void SetAppVersionSource(std::function<std::string()> source);
    static void SetRemoteSender(RemoteSender sender);

    // Called by the records for a change that does not raise the counter.
    void NoteUnversionedChange() { m_unversionedChange = true; }
    bool HasUnversionedChange() const { return m_unversionedChange; }

    float localInterval = 2.0f;
    float LocalTickTime = 0.0f;
    uint64_t lastSavedLocalVersion = 0;
    uint64_t lastSavedRemoteVersion = 0;
    bool syncLock = false;

protected:
    void OnAwake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    StorageBase& Record(const char* className);
    // Reads every record's member; false when one of them was spoiled.
    bool ApplyDocument(const Engine::Json& document, const char* userMember);
    // Shared by the timed, pause and quit saves; the pause and quit saves also write a change that
    // did not raise the counter.
    void Save(const std::string& jsonData, bool includeUnversioned);
    void LogUid();
    void KeepAside(const std::string& text);

    OrderedMap<std::string, std::unique_ptr<StorageBase>> m_storageMap;
    std::vector<std::unique_ptr<StorageBase>> m_retired;
    bool m_hasStorageMap = false;
    bool m_inited = false;
    uint64_t m_localVersion = 0;
    bool m_unversionedChange = false;
};

} // namespace Framework::Storage
