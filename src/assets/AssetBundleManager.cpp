/*
 * Decides at start whether the bundle folder kept from earlier runs or the bundles shipped with
 * the package are used, and answers bundle lookups from the version info chosen. Init reads both
 * version files and, if the shipped one wins, copies its bundles to a staging folder; FinishMoving
 * then swaps that folder in or falls back to the previous state. The live folder is not touched
 * until the whole copy has succeeded. Lookups depend on _versionInfo, which Init sets, and answer
 * with empty values until then. RestoreShippedBundle repairs a single corrupt bundle later on.
 */
#include "src/assets/AssetBundleManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/io/NameCase.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/routine/Awaitables.h"
#include "src/app/CommonUtil.h"
#include "src/app/DebugUtil.h"
#include "src/assets/AssetBundle.h"
#include "src/assets/AssetBundleConfig.h"
#include "src/assets/DownloadManager.h"
#include "src/assets/FilePathTools.h"
#include "src/assets/WebFileRequest.h"

namespace Framework::Asset {
namespace fs = std::filesystem;
namespace {

// Comparing the version with itself gives a result only if its text can be parsed, which makes
// this a format check.
bool HasValidVersion(const std::optional<AssetBundleVersionInfo>& info) {
    return info && CommonUtil::TryCompareVersion(info->Version, info->Version).has_value();
}

// The first bundle of a kept folder that cannot be trusted, with the line that says why. A bundle file
// whose length disagrees with the size its version file recorded was cut short (a copy that lost power
// before its data reached the disk leaves such files); one missing its last bytes can still round to
// the recorded kilobytes, and its archive directory then fails to open. Missing files are not judged:
// bundles of groups that were never downloaded are missing by design.
std::optional<std::string> DamagedBundle(const AssetBundleVersionInfo& info, const std::string& folder,
                                         const std::string& versionFile) {
    for (const auto& [groupName, group] : info.assetBundleGroups)
        for (const auto& [name, entry] : group.AssetBundles) {
            const std::string file = folder + "/" + name;
            std::optional<std::uint64_t> bytes = Engine::Files::FileSize(file);
            if (!bytes) continue;
            // An entry without a recorded size skips the length test and is judged by its archive
            // alone.
            if (entry.Size > 0) {
                // Rounded either way: writers of the file have recorded whole kilobytes both ways.
                const auto floor = static_cast<int>(*bytes / 1024),
                           ceil = static_cast<int>((*bytes + 1023) / 1024);
                // A file of 1500 bytes gives 1 and 2, so a recorded 1 or 2 passes and 3 does not.
                // A file of exactly 2048 bytes gives 2 both ways.
                if (floor != entry.Size && ceil != entry.Size)
                    return "The bundle " + name + " does not have the size " + versionFile + " records";
            }
            std::string reason;
            if (!AssetBundle::CheckFile(file, &reason))
                return "The bundle " + name + " is corrupt (" + reason + ")";
        }
    return std::nullopt;
}

// Uses the error code form so that a failed move does not throw; callers use the result to stop or
// undo their steps.
bool RenameFolder(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) Engine::Log::Error("Cannot move " + from + " to " + to + ": " + ec.message());
    return !ec;
}

} // namespace

void AssetBundleManager::Log(std::string_view text) {
    DebugUtil::Log("AssetBundleManager:" + std::string(text));
}

// The staging and replaced folders are the live path plus a suffix. That makes them its siblings,
// so the swap can be done with renames instead of copying the data again.
std::string AssetBundleManager::StagingFolder() {
    return FilePathTools::persistentDataPath_Platform() + ".staging";
}
std::string AssetBundleManager::ReplacedFolder() {
    return FilePathTools::persistentDataPath_Platform() + ".old";
}

// A coroutine: the version info is settled only when it has run to its end, including the wait for
// a copy.
Engine::Routine AssetBundleManager::Init() {
    Log("streamingAssetsPath_Platform:" + FilePathTools::streamingAssetsPath_Platform());
    Log("streamingAssetsPath_Platform_ForWWWLoad:" +
        FilePathTools::streamingAssetsPath_Platform_ForWWWLoad());
    Log("persistentDataPath_Platform:" + FilePathTools::persistentDataPath_Platform());
    Log("persistentDataPath_Platform_ForWWWLoad:" + FilePathTools::persistentDataPath_Platform_ForWWWLoad());
    AssetBundleConfig::Inst().UseAssetBundle = true;
    // Must come before the persistent version file is looked for, since it may move the previous
    // folder, with that file in it, back into place.
    RecoverInterruptedCopy();

    _oldPersistentVersionInfo.reset();
    const std::string persistentVersion =
        FilePathTools::persistentDataPath_Platform() + "/" + versionFileName;
    if (Engine::Files::IsFile(persistentVersion)) {
        const std::string locator =
            FilePathTools::persistentDataPath_Platform_ForWWWLoad() + "/" + versionFileName;
        Log("load oldPersistent VersionFile,path:" + locator);
        // LoadVersionFile hands its text back through this shared record; after a failed request
        // strData stays empty.
        auto data = std::make_shared<DataContainer>();
        co_await LoadVersionFile(locator, data);
        if (data->strData && !data->strData->empty())
            _oldPersistentVersionInfo = AssetBundleVersionInfo::FromText(*data->strData, persistentVersion);
        if (_oldPersistentVersionInfo && !HasValidVersion(_oldPersistentVersionInfo)) {
            Engine::Log::Error("The version file " + persistentVersion + " has no valid version \"" +
                               _oldPersistentVersionInfo->Version +
                               "\"; the shipped bundles replace its folder");
            _oldPersistentVersionInfo.reset();
        }
        if (_oldPersistentVersionInfo) {
            if (auto damaged =
                    DamagedBundle(*_oldPersistentVersionInfo, FilePathTools::persistentDataPath_Platform(),
                                  persistentVersion)) {
                Engine::Log::Error(*damaged + "; the shipped bundles replace its folder");
                // Without the old info the folder counts as having no version, so the shipped
                // bundles are copied even if their version is not newer.
                _oldPersistentVersionInfo.reset();
            }
        }
    }

    const std::string shippedVersion =
        FilePathTools::streamingAssetsPath_Platform_ForWWWLoad() + "/" + versionFileName;
    auto shipped = std::make_shared<DataContainer>();
    co_await LoadVersionFile(shippedVersion, shipped);
    _streamingVersionText = shipped->strData.value_or("");
    _streamingVersionInfo.reset();
    if (!_streamingVersionText.empty())
        _streamingVersionInfo = AssetBundleVersionInfo::FromText(_streamingVersionText, shippedVersion);

    if (!HasValidVersion(_streamingVersionInfo)) {
        // Nothing can be decided without the package's own version file; keep what the folder has.
        Engine::Log::Error("The shipped version file " + shippedVersion +
                           " is missing or has no valid version; the bundle folder stays as it is");
        _versionInfo = _oldPersistentVersionInfo;
        co_return;
    }
    // Both versions were checked above, so the comparison has a result here. Only a strictly newer
    // package replaces the folder: with equal versions, or after a download of newer content, the
    // folder stays.
    if (!_oldPersistentVersionInfo || CommonUtil::TryCompareVersion(_streamingVersionInfo->Version,
                                                                    _oldPersistentVersionInfo->Version) > 0) {
        // Set ahead of the copy; FinishMoving puts the old info back if the copy fails and there
        // is one.
        _versionInfo = _streamingVersionInfo;
        MoveStreamingToPersistent();
    } else {
        _versionInfo = _oldPersistentVersionInfo;
    }
    // The copy reports its end through FinishMoving, which sets this flag; until then the wait
    // gives up control once per frame.
    while (!_finishMovingStreaming)
        co_await Engine::NextFrame{};
}

void AssetBundleManager::RecoverInterruptedCopy() {
    const std::string live = FilePathTools::persistentDataPath_Platform();
    // A start cut short between the two moves of a swap leaves only the previous folder.
    if (!Engine::Files::Exists(live) && Engine::Files::IsFile(ReplacedFolder() + "/Version.txt"))
        RenameFolder(ReplacedFolder(), live);
    // Both deletes have to follow the rename above, which may still need the replaced folder. If
    // the live folder exists, the replaced one is a leftover of a finished swap, and staging holds
    // at most a copy that was never installed.
    Engine::Files::DeleteDirectory(StagingFolder());
    Engine::Files::DeleteDirectory(ReplacedFolder());
}

void AssetBundleManager::MoveStreamingToPersistent() {
    // Cleared before the copy is started, so a completion reported at once is not overwritten.
    _finishMovingStreaming = false;
    if (!_streamingVersionInfo) {
        Log("Fail to Load version file in streamingAssets ");
        _finishMovingStreaming = true;
        return;
    }
    Log("Finish Load version file in streamingAssets ");
    std::vector<std::string> files;
    // The recorded MD5 of each bundle goes along with the batch. If two groups list the same
    // bundle name, emplace keeps the first hash.
    std::unordered_map<std::string, std::string> hashes;
    for (const auto& [groupName, group] : _streamingVersionInfo->assetBundleGroups)
        for (const auto& [bundleName, entry] : group.AssetBundles) {
            files.push_back(bundleName);
            hashes.emplace(bundleName, entry.HashString);
        }
    // The copies go to staging, so a failure or a cut halfway leaves the live folder as it was.
    Engine::Files::CreateDirectories(StagingFolder());
    DownloadManager::DownloadBatchFiles(
        FilePathTools::streamingAssetsPath_Platform_ForWWWLoad(), StagingFolder(), files,
        [this](const std::vector<std::string>& failed) { FinishMoving(failed); }, hashes);
}

// Installs only if no file failed, since a partial set would not match its version file. Each path
// ends by setting the finish flag; without that Init would wait forever.
void AssetBundleManager::FinishMoving(const std::vector<std::string>& failedFiles) {
    Log("Finish Copy Bundle with DownloadManager");
    bool installed = false;
    if (!failedFiles.empty()) {
        Engine::Log::Error("The shipped bundles could not all be copied (" +
                           std::to_string(failedFiles.size()) + " failed, the first " + failedFiles.front() +
                           "); the previous bundle folder stays in use");
    } else {
        installed = InstallStaging();
    }
    if (!installed) {
        Engine::Files::DeleteDirectory(StagingFolder());
        // Lookups must describe the folder that is really in use. When there was no usable old
        // info, the shipped info stays selected.
        if (_oldPersistentVersionInfo) _versionInfo = _oldPersistentVersionInfo;
    }
    _finishMovingStreaming = true;
}

// Turns the staged copy into the live folder in two renames, live to replaced and staging to live.
// The replaced folder is kept until the second has succeeded, so there is a way back at each step.
bool AssetBundleManager::InstallStaging() {
    std::string error;
    // The version file is written last, after all bundles have arrived, so its presence marks a
    // complete folder.
    if (!Engine::Files::WriteAtomic(StagingFolder() + "/" + versionFileName, _streamingVersionText, &error)) {
        Engine::Log::Error("Cannot write the copied version file: " + error);
        return false;
    }
    const std::string live = FilePathTools::persistentDataPath_Platform();
    const bool hadFolder = Engine::Files::Exists(live);
    // A rename onto a folder that has content fails; RecoverInterruptedCopy cleared the target at
    // the start of Init. On a first run there is no live folder and this step is skipped.
    if (hadFolder && !RenameFolder(live, ReplacedFolder())) return false;
    if (!RenameFolder(StagingFolder(), live)) {
        // Undoes the first rename, so the previous bundles are back under the live path.
        if (hadFolder) RenameFolder(ReplacedFolder(), live);
        return false;
    }
    Engine::Files::DeleteDirectory(ReplacedFolder());
    return true;
}

// A folder with a bundle that can be neither read nor repaired must not be trusted again: without its
// version file the next start replaces the whole folder from the package, so no start runs without the
// bundle (a download brings the newer content back).
void AssetBundleManager::ForgetPersistentVersion() {
    const std::string versionFile = FilePathTools::persistentDataPath_Platform() + "/" + versionFileName;
    std::error_code ec;
    // If the file does not exist, remove returns false without an error, and neither message is
    // logged.
    if (fs::remove(versionFile, ec))
        Engine::Log::Error(
            "The bundle folder's version file is removed; the next start copies the shipped bundles");
    else if (ec)
        Engine::Log::Error("Cannot remove " + versionFile + ": " + ec.message());
}

// Replaces a corrupt bundle in the live folder with the package's copy, provided that copy has
// exactly the recorded content. False means the bundle stays unusable and the folder's version
// file has been given up, so that the next start can replace the folder.
bool AssetBundleManager::RestoreShippedBundle(const AssetBundleInfo& bundleInfo) {
    const std::string& name = bundleInfo.AssetBundleName;
    const AssetBundleInfo* shipped = nullptr;
    if (_streamingVersionInfo)
        for (const auto& [groupName, group] : _streamingVersionInfo->assetBundleGroups)
            if ((shipped = group.AssetBundles.Find(name))) break;
    // After a download the recorded hash can belong to newer content than the package holds, and
    // the shipped file would then not fit the version info. An empty hash is refused as well,
    // because two empty ones would compare equal.
    if (!shipped || bundleInfo.HashString.empty() ||
        !Engine::EqualsIgnoreCase(shipped->HashString, bundleInfo.HashString)) {
        Engine::Log::Error("The bundle " + name +
                           " is corrupt and the package has no copy of its recorded content; it is refused");
        ForgetPersistentVersion();
        return false;
    }
    std::string error;
    const std::string source = FilePathTools::streamingAssetsPath_Platform() + "/" + name;
    std::optional<Engine::Bytes> data = Engine::Files::ReadBytes(source, &error);
    bool restored = false;
    // The shipped file itself is hashed before it is written, not just its entry compared. A
    // failed read, a wrong hash and a failed write all leave restored false and share the report
    // below, each with its own reason.
    if (data && !Engine::EqualsIgnoreCase(Engine::Md5::Hex(*data), bundleInfo.HashString))
        error = "the shipped copy does not match its MD5";
    else if (data)
        restored = Engine::Files::WriteAtomic(FilePathTools::persistentDataPath_Platform() + "/" + name,
                                              Engine::ToText(*data), &error);
    if (!restored) {
        Engine::Log::Error("The bundle " + name + " is corrupt and its shipped copy cannot replace it (" +
                           error + "); it is refused");
        ForgetPersistentVersion();
        return false;
    }
    Engine::Log::Error("The bundle " + name + " was corrupt; its shipped copy replaces it");
    return true;
}

// The stored address is read only while the member is empty; afterwards the member answers.
std::string AssetBundleManager::assetUrl() {
    if (_assetUrl.empty() && Engine::PlayerPrefs::HasKey(assetUrlKey))
        _assetUrl = Engine::PlayerPrefs::GetString(assetUrlKey);
    return _assetUrl;
}

void AssetBundleManager::assetUrl(const std::string& value) {
    // An empty value is ignored, so it cannot erase the stored address, and an unchanged one saves
    // a write.
    if (value.empty() || value == _assetUrl) return;
    _assetUrl = value;
    Engine::PlayerPrefs::SetString(assetUrlKey, value);
}

// Groups are searched in order and the first one that has the name wins. The caller gets a copy,
// which stays valid when the version info is replaced.
AssetBundleInfo AssetBundleManager::GetAssetBundleInfo(const std::string& assetBundleName) const {
    if (!_versionInfo) return AssetBundleInfo::Empty;
    for (const auto& [groupName, group] : _versionInfo->assetBundleGroups)
        if (const AssetBundleInfo* entry = group.AssetBundles.Find(assetBundleName)) return *entry;
    return AssetBundleInfo::Empty;
}

AssetBundleInfo AssetBundleManager::GuessBundleByAssetName(const std::string& assetName) const {
    if (!_versionInfo) return AssetBundleInfo::Empty;
    std::string path = FilePathTools::NormalizePath(assetName);
    // Bundle names in the version file are lower case, so the asset path has to be as well. The
    // unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // outside ASCII can be in a plain char.
    std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return std::tolower(c); });
    return _versionInfo->GuessBundleByAssetName(path);
}

// On failure it returns before touching data or calling onComplete, so a caller that needs to
// notice must check strData afterwards. The address is taken by value because the coroutine still
// uses it after its wait.
Engine::Routine AssetBundleManager::LoadVersionFile(std::string fileUrl, std::shared_ptr<DataContainer> data,
                                                    std::function<void()> onComplete) {
    Log("LoadVersionFile :" + fileUrl);
    std::shared_ptr<WebFileRequest> request = WebFileRequest::Get(fileUrl);
    if (!request->IsDone()) co_await request;
    if (!request->Error().empty()) {
        Engine::Log::Error("load version file " + fileUrl + " fail,error:" + request->Error());
        co_return;
    }
    Log(request->Text());
    if (data) data->strData = request->Text();
    if (onComplete) onComplete();
    Log("Finish load version file with WWW:" + fileUrl);
}

std::vector<std::string> AssetBundleManager::GetMustGroups(
    const std::optional<std::vector<PreloadConditionItem>>& preloadConditionItems) {
    if (preloadConditionItems)
        for (size_t i = 0; i < preloadConditionItems->size(); ++i) {
            const PreloadConditionItem& item = (*preloadConditionItems)[i];
            Log("preloadConditionItems[" + std::to_string(i) +
                "].taskCondition:" + std::to_string(item.taskCondition));
            Log("preloadConditionItems[" + std::to_string(i) + "].groupName:" + item.groupName);
        }
    return {};
}

std::vector<std::string> AssetBundleManager::GetMustGroups() {
    if (!_versionInfo) return {};
    return GetMustGroups(_versionInfo->preloadConditions);
}

// With no version info the result is a fixed word and not a version number, so it should not be
// compared as one.
std::string AssetBundleManager::GetVersion() const {
    return _versionInfo ? _versionInfo->Version : "EmptyVersionInfo";
}

std::vector<std::string> AssetBundleManager::GetNotBaseGroupNames() const {
    return _versionInfo ? _versionInfo->GetNotBaseGroupNames() : std::vector<std::string>{};
}

} // namespace Framework::Asset
