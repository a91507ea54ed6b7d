#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/io/Json.h"
#include "engine/routine/Routine.h"
#include "src/app/D_MonoSingleton.h"
#include "src/app/GameController.h"
#include "src/assets/AssetBundleGroupLoadHelperItem.h"
#include "src/assets/AssetBundleInfo.h"
#include "src/assets/AssetBundleVersionInfo.h"
#include "src/assets/ProgressInfo.h"

namespace Framework::Asset {

// A text read by a request; empty until one succeeds.
struct DataContainer {
    std::optional<std::string> strData;
};

// Owns the version file in use and the bundle folder in writable storage. At start-up it decides which
// version file is current and, when the package ships newer bundles than the folder holds (or the
// folder has none), replaces the folder with the shipped bundles; afterwards it answers which bundle
// holds a path and what a bundle's entry is.
class AssetBundleManager : public D_MonoSingleton<AssetBundleManager> {
public:
    const std::string versionFileName = "Version.txt";
    const std::string assetUrlKey = "AssetUrlKey";

    // The start-up decision and copy; ends once the bundle folder is ready to load from.
    //
    // The shipped bundles are copied into a staging folder next to the bundle folder, each checked
    // against its MD5 in the shipped version file; "Version.txt" is written last and only then does the
    // staging folder take the bundle folder's place. A copy that fails or is cut short leaves the
    // previous folder (and its version file) in use, and the next start tries again.
    //
    // A folder that is kept is checked first: every bundle file present must have the size its version
    // file records and open as an archive whose directory is consistent (libzip's stricter checks,
    // which read the directory and the local headers, not the data). A bundle that fails either is
    // corrupt, logged as an error in every build, and the shipped bundles replace the folder.
    Engine::Routine Init();

    // Puts the shipped copy of a bundle found corrupt in the bundle folder in its place, when the
    // package ships the very content that the version file in use records for it (same MD5); true
    // when the copy is in place. A bundle the package does not have as recorded (an update changed
    // it, or the package lacks it) is refused: false, with an error line.
    bool RestoreShippedBundle(const AssetBundleInfo& bundleInfo);
    void ForgetPersistentVersion();

    std::string assetUrl();
    void assetUrl(const std::string& value);

    // The entry of that name in the first group that has it; the empty entry when none has.
    AssetBundleInfo GetAssetBundleInfo(const std::string& assetBundleName) const;
    // The bundle for an asset path, which is lower-cased and normalised to "/" first.
    AssetBundleInfo GuessBundleByAssetName(const std::string& assetName) const;
    // Reads a version file by locator into data->strData; onComplete runs only on success.
    static Engine::Routine LoadVersionFile(std::string fileUrl, std::shared_ptr<DataContainer> data,
                                           std::function<void()> onComplete = {});
    // No preload condition selects a group: always empty, after logging each condition.
    std::vector<std::string>
    GetMustGroups(const std::optional<std::vector<PreloadConditionItem>>& preloadConditionItems);
    std::vector<std::string> GetMustGroups();
    // The asset version in use, or "EmptyVersionInfo" before one was chosen.
    std::string GetVersion() const;
    std::vector<std::string> GetNotBaseGroupNames() const;
    static void Log(std::string_view text);

    // The download controller of a group of the version file in use, made on first request; null for
    // a group the version file lacks.
    AssetBundleGroupLoadHelperItem* GetAssetBundleGroupLoadHelperItem(const std::string& groupName);
    // Starts the group's download; its progress record, or null for an unknown (or already loaded)
    // group.
    std::shared_ptr<ProgressInfo> LoadBundleGroup(const std::string& groupName, bool quietDownLoad = false);
    bool IsBundleGroupLoaded(const std::string& groupName);
    // The must groups whose bundles are not all present (empty while bundle mode is off).
    std::vector<std::string> GetMustGroupsButNotLoad();

    // Brings every base group of the bundle folder up to the server's version file at assetUrl. The
    // stale or missing bundles are fetched into a staging folder beside the bundle folder, each checked
    // against its MD5; only when every one is there does the staging folder, with the unchanged bundles
    // and the new "Version.txt", take the bundle folder's place in one swap. An unreadable server
    // version file, or a bundle that cannot be fetched, changes nothing (progress fail true).
    Engine::Routine UpdateBaseAssetBundle(std::string assetUrl, std::shared_ptr<ProgressInfo> progressInfo,
                                          bool loadBaseBundle = false);
    // Fetches the stale bundles of the named groups of the version file in use that are not loaded.
    Engine::Routine UpdateMustAssetBundle(std::string assetUrl, std::vector<std::string> mustGroups,
                                          std::shared_ptr<ProgressInfo> progressInfo,
                                          bool loadBaseBundle = false);
    // Fetches the named bundles one after another into destFolder (the bundle folder when empty), each
    // checked against its hash in `hashes` when listed. A bundle that keeps failing is tried
    // bundleAttempts times with growing delays, then the download ends with progress fail true.
    static Engine::Routine LoadAssetBundle(std::string assetUrl, std::vector<std::string> needLoadBundleNames,
                                           std::shared_ptr<ProgressInfo> progressInfo,
                                           bool quietDownLoad = false, std::string destFolder = "",
                                           std::unordered_map<std::string, std::string> hashes = {},
                                           const AssetBundleVersionInfo* sizes = nullptr);
    // The update query's way to the server: sends the asset version in use and calls exactly one of
    // the two handlers with the reply text or the error text. The server layer installs it.
    using UpdateQuery = std::function<void(const std::string& assetVersion,
                                           std::function<void(const std::string& reply)> onReply,
                                           std::function<void(const std::string& error)> onError)>;
    static void SetUpdateQuery(UpdateQuery query);
    static bool HasUpdateQuery();
    // Asks the server whether a newer app or newer assets exist and fills the record from the reply;
    // a failed query (or none installed) leaves the record as it was.
    Engine::Routine Upgrade(std::shared_ptr<GameController::UpgradeInfo> upgradeInfo);
    // Applies a parsed reply: the asset address when none is stored yet, and the record when given.
    void ParseVersionInfoResponse(const Engine::Json& jsonNode, const std::string& oldAppVersion,
                                  const std::string& oldAssetVersion,
                                  GameController::UpgradeInfo* upgradeInfo);
    const std::string& LatestAssetUrl() const { return latestAssetUrl; }

    // The one-button tip the bundle downloads open (no free space; a bundle that could not be fetched).
    static constexpr const char* TipPanelPath = "Prefab/GameUI/Panel/UICommonTipWithTitle";
    // Where a base update gathers its bundles before they go in.
    static std::string UpdateFolder();

    // The version file in use, or null.
    const AssetBundleVersionInfo* VersionInfo() const { return _versionInfo ? &*_versionInfo : nullptr; }
    bool FinishMovingStreaming() const { return _finishMovingStreaming; }
    // The staging folder of the start-up copy and the place the replaced folder waits to be deleted.
    static std::string StagingFolder();
    static std::string ReplacedFolder();

    // Test side: sets the version file in use without a start-up.
    void internal_SetVersionInfo(std::optional<AssetBundleVersionInfo> info) {
        _versionInfo = std::move(info);
    }

private:
    void MoveStreamingToPersistent();
    void FinishMoving(const std::vector<std::string>& failedFiles);
    bool InstallStaging();
    static void RecoverInterruptedCopy();

    std::optional<AssetBundleVersionInfo> _versionInfo;
    std::optional<AssetBundleVersionInfo> _streamingVersionInfo;
    std::optional<AssetBundleVersionInfo> _oldPersistentVersionInfo;
    std::string _streamingVersionText;
    std::string _assetUrl;
    std::string latestAssetUrl;
    bool _finishMovingStreaming = true;
    std::unordered_map<std::string, Engine::Handle<AssetBundleGroupLoadHelperItem>>
        assetBundleGroupLoadHelpers;
    bool InstallUpdate(const AssetBundleVersionInfo& serverInfo, const std::string& serverText);
};

} // namespace Framework::Asset
