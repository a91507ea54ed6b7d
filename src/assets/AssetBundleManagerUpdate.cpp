// The bundle manager's group downloads and the update of the base bundles from the asset server.
#include <algorithm>
#include <climits>
#include <filesystem>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/DiskSpace.h"
#include "engine/routine/Awaitables.h"
#include "src/app/CommonUtil.h"
#include "src/app/DebugUtil.h"
#include "src/assets/AssetBundleConfig.h"
#include "src/assets/AssetBundleManager.h"
#include "src/assets/DownloadManager.h"
#include "src/assets/FilePathTools.h"
#include "src/assets/FileUtil.h"
#include "src/ui/BaseUI.h"
#include "src/ui/UIManager.h"

namespace Framework::Asset {
namespace fs = std::filesystem;
namespace {

// Every file below the folder, as paths relative to it.
std::vector<std::string> FilesBelow(const std::string& folder) {
    // A folder that does not exist yields an empty list, so a first install simply has nothing to
    // carry over.
    std::vector<std::string> files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return files;
    // The error_code overloads end the walk instead of throwing. Results use "/" on every
    // platform, so an entry such as "ui/a" can be appended to another root folder unchanged.
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(fs::relative(it->path(), folder, ec).generic_string());
    return files;
}

// A second name for an unchanged bundle inside the staging folder; a copy where links are not allowed.
bool Carry(const std::string& from, const std::string& to) {
    std::error_code ec;
    // The list from FilesBelow can hold paths in subfolders, and neither a link nor a copy creates
    // missing parents. An error here needs no handling of its own, since the copy below then fails
    // and reports it.
    fs::create_directories(fs::path(to).parent_path(), ec);
    // A hard link shares the data already on disk, so carrying a large unchanged bundle needs no
    // second copy of its bytes. Deleting the old folder later removes only one of the two names;
    // the content stays reachable through the other.
    fs::create_hard_link(from, to, ec);
    if (!ec) return true;
    ec.clear();
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    return !ec;
}

// Opens the tip panel with a text and a button; the flag turns true when the player presses it.
Engine::Handle<BaseUI> OpenTip(const std::string& text, const std::string& button,
                               std::shared_ptr<bool> pressed) {
    UIManager* ui = UIManager::Inst();
    // Without a panel manager the empty handle tells a waiting caller that there is no tip, so its
    // wait ends at once.
    if (!ui) return {};
    // Held as std::function<void()> because std::any keeps the exact type it is given, and a bare
    // lambda would have a type no reader could name. The flag is captured by shared ownership, so
    // a press is harmless after the waiting routine is gone; a null flag means that nobody waits
    // for the press.
    std::function<void()> onPress = [pressed] {
        if (pressed) *pressed = true;
    };
    return ui->ShowUI(AssetBundleManager::TipPanelPath, false,
                      UIArgs{std::any(text), std::any(button), std::any(std::move(onPress))});
}

// Returns false after logging, so callers can undo an earlier step. A rename moves a whole folder
// without copying files, but it fails when the target is a folder that still has content.
bool Move(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) Engine::Log::Error("Cannot move " + from + " to " + to + ": " + ec.message());
    return !ec;
}

} // namespace

// The suffix goes on the folder path itself: "/data/game" gives "/data/game.update". The result is
// a sibling, not a child, so listing the bundle folder does not pick up staged files and the final
// rename stays within one parent.
std::string AssetBundleManager::UpdateFolder() {
    return FilePathTools::persistentDataPath_Platform() + ".update";
}

AssetBundleGroupLoadHelperItem*
AssetBundleManager::GetAssetBundleGroupLoadHelperItem(const std::string& groupName) {
    // The map holds handles, not owners. When the item behind a handle is gone, Get() gives null
    // and the code falls through to create a new item, which replaces the dead entry.
    if (auto it = assetBundleGroupLoadHelpers.find(groupName); it != assetBundleGroupLoadHelpers.end())
        if (AssetBundleGroupLoadHelperItem* item = it->second.Get()) return item;
    const AssetBundleGroupInfo* group = _versionInfo ? _versionInfo->GetGroup(groupName) : nullptr;
    if (!group) return nullptr;
    AssetBundleGroupLoadHelperItem* item = AssetBundleGroupLoadHelperItem::Create(groupName, *group);
    if (item) assetBundleGroupLoadHelpers[groupName] = item;
    return item;
}

std::shared_ptr<ProgressInfo> AssetBundleManager::LoadBundleGroup(const std::string& groupName,
                                                                  bool quietDownLoad) {
    AssetBundleGroupLoadHelperItem* item = GetAssetBundleGroupLoadHelperItem(groupName);
    return item ? item->Load(assetUrl(), quietDownLoad) : nullptr;
}

// Asking may create the group's controller as a side effect, which is why this is not const. A
// group the version file lacks counts as not loaded.
bool AssetBundleManager::IsBundleGroupLoaded(const std::string& groupName) {
    AssetBundleGroupLoadHelperItem* item = GetAssetBundleGroupLoadHelperItem(groupName);
    return item && item->IsLoaded();
}

std::vector<std::string> AssetBundleManager::GetMustGroupsButNotLoad() {
    std::vector<std::string> groups;
    if (!AssetBundleConfig::Inst().UseAssetBundle) return groups;
    for (const std::string& name : GetMustGroups())
        if (!IsBundleGroupLoaded(name)) groups.push_back(name);
    return groups;
}

// The arguments are taken by value because the coroutine outlives the call expression and keeps
// its own copies. The exception is sizes, a raw pointer that the caller must keep valid until the
// routine ends. Bundles fetched before a failure stay in destFolder; cleaning up is the caller's
// task.
Engine::Routine AssetBundleManager::LoadAssetBundle(std::string assetUrl, std::vector<std::string> names,
                                                    std::shared_ptr<ProgressInfo> progressInfo,
                                                    bool quietDownLoad, std::string destFolder,
                                                    std::unordered_map<std::string, std::string> hashes,
                                                    const AssetBundleVersionInfo* sizes) {
    // The record is more than a display: the retry loop reads the result of each fetch from it, so
    // one is needed even when the caller does not care about progress.
    if (!progressInfo) progressInfo = std::make_shared<ProgressInfo>();
    if (destFolder.empty()) destFolder = FilePathTools::persistentDataPath_Platform();
    const DownloadSettings settings =
        DownloadManager::Inst() ? DownloadManager::Inst()->Settings() : DownloadSettings{};
    progressInfo->totalCount = static_cast<int>(names.size());
    progressInfo->start = true;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        AssetBundleInfo entry = AssetBundleInfo::Empty;
        // The size comes from the caller's document if given, otherwise from the version file in
        // use. A base update must pass the server's document, because the one in use may not know
        // the new bundles or may record old sizes.
        const AssetBundleVersionInfo* document = sizes ? sizes : (Inst() ? Inst()->VersionInfo() : nullptr);
        if (document) entry = document->GuessBundleByAssetName(name);
        const auto needed = static_cast<std::int64_t>(entry.Size / 1024);
        // Lack of space is not a failure: the tip opens once and the routine then polls, without a
        // limit, until enough space is free. No attempt is used up by this wait.
        if (needed > Engine::DiskSpace::FreeMegabytes()) {
            Log("Available space is not enough,please retry after release");
            OpenTip("Available space is not enough,please retry after release", "ok", nullptr);
            while (needed > Engine::DiskSpace::FreeMegabytes())
                co_await Engine::WaitForSecondsRealtime(settings.spaceRecheckSeconds);
        }
        progressInfo->curIndex(static_cast<int>(i));
        const std::string locator = assetUrl + "/" + name;
        // Built before the await: a temporary inside the awaited call would be destroyed twice.
        std::string md5;
        if (auto hash = hashes.find(name); hash != hashes.end()) md5 = hash->second;
        // Attempts count from 1 and start afresh for each bundle. With bundleAttempts at 3,
        // failures 1 and 2 lead to a wait and another try, and failure 3 ends the whole download,
        // including the names not yet reached.
        for (int attempt = 1;; ++attempt) {
            Engine::Routine fetch =
                DownloadManager::DownLoadFile(name, locator, destFolder, progressInfo, {}, md5);
            co_await std::move(fetch);
            if (progressInfo->curIndexDone()) break;
            Engine::Log::Error("AssetBundleManager.LoadAssetBundle fail,filePath:" + locator + " (attempt " +
                               std::to_string(attempt) + ")");
            // Tested before the tip and the delay, so the player is not asked to confirm a retry
            // that will not happen.
            if (attempt >= settings.bundleAttempts) {
                Engine::Log::Error("AssetBundleManager.LoadAssetBundle gives up on " + locator + " after " +
                                   std::to_string(attempt) + " attempts");
                progressInfo->fail = true;
                progressInfo->sucess = false;
                co_return;
            }
            if (!quietDownLoad) {
                // The player confirms the tip before the next attempt (while a panel manager is there).
                auto pressed = std::make_shared<bool>(false);
                // The wait ends on the press or when the panel disappears for another reason, so a
                // tip closed elsewhere cannot hold up the download.
                Engine::Handle<BaseUI> tip = OpenTip("Net_Problem_Tips..", "Button_ok", pressed);
                while (tip.Get() && !*pressed)
                    co_await Engine::NextFrame{};
            }
            // Quiet downloads retry without a delay; the others wait a time that depends on the
            // attempt number, after the tip is dismissed.
            const double delay = quietDownLoad ? 0.0 : settings.RetryDelay(attempt);
            co_await Engine::WaitForSecondsRealtime(delay);
        }
    }
    // Also reached with an empty name list, so having nothing to fetch counts as success.
    // UpdateBaseAssetBundle relies on this to install a new version file when no bundle changed.
    progressInfo->sucess = true;
}

Engine::Routine AssetBundleManager::UpdateBaseAssetBundle(std::string assetUrl,
                                                          std::shared_ptr<ProgressInfo> progressInfo, bool) {
    if (!progressInfo) progressInfo = std::make_shared<ProgressInfo>();
    auto data = std::make_shared<DataContainer>();
    const std::string versionUrl = assetUrl + "/" + versionFileName;
    co_await LoadVersionFile(versionUrl, data);
    std::optional<AssetBundleVersionInfo> server;
    if (data->strData && !data->strData->empty())
        server = AssetBundleVersionInfo::FromText(*data->strData, assetUrl + "/" + versionFileName);
    // Comparing the version with itself says nothing about order; it only shows whether the text
    // can be compared at all. A version that cannot is refused here, before any folder is touched.
    if (!server || !CommonUtil::TryCompareVersion(server->Version, server->Version)) {
        progressInfo->sucess = false;
        progressInfo->fail = true;
        progressInfo->start = true;
        Engine::Log::Error("load version file fail ,Url:" + assetUrl);
        co_return;
    }
    const std::string staging = UpdateFolder();
    // Starting from an empty folder matters because InstallUpdate takes any file found in staging
    // as the new one and skips the live file of that name. Leftovers of an interrupted update
    // would otherwise be installed.
    Engine::Files::DeleteDirectory(staging);
    Engine::Files::CreateDirectories(staging);
    // The ".temp" name keeps the staging folder without a "Version.txt" until its bundles are
    // complete; InstallUpdate renames it.
    FileUtil::CreateFile(staging, versionFileName + ".temp", *data->strData);

    // No condition selects a group at present, so this list is empty and the BaseGroup flag alone
    // decides which groups are updated.
    const std::vector<std::string> must = GetMustGroups(server->preloadConditions);
    std::vector<std::string> names;
    std::unordered_map<std::string, std::string> hashes;
    std::unordered_set<std::string> listed;
    for (const auto& [groupName, group] : server->assetBundleGroups) {
        if (!group.BaseGroup && std::find(must.begin(), must.end(), groupName) == must.end()) continue;
        for (const auto& [key, entry] : group.AssetBundles) {
            if (FileUtil::IsFileExistsInPersistetntDataPath(entry.AssetBundleName, entry.HashString))
                continue;
            if (!listed.insert(entry.AssetBundleName).second) continue; // in two groups: fetched once
            names.push_back(entry.AssetBundleName);
            hashes[entry.AssetBundleName] = entry.HashString;
        }
    }
    Log("base update from " + assetUrl + ": " + std::to_string(names.size()) + " bundles to fetch");
    // The pointer into server stays valid because this routine waits for the fetch to finish and
    // moves server away only afterwards.
    Engine::Routine fetch = LoadAssetBundle(assetUrl, names, progressInfo, false, staging, hashes, &*server);
    co_await std::move(fetch);
    // InstallUpdate runs only after a complete fetch. If either step fails the staging folder is
    // dropped, and the version info and asset address in memory stay as they were.
    if (!progressInfo->sucess || !InstallUpdate(*server, *data->strData)) {
        Engine::Files::DeleteDirectory(staging);
        progressInfo->sucess = false;
        progressInfo->fail = true;
        co_return;
    }
    // Memory follows the disk: the new version info is adopted only once its folder is in place.
    // The parameter hides the method of the same name, hence the explicit this.
    _versionInfo = std::move(server);
    this->assetUrl(assetUrl);
}

// Puts the staged update in place: the unchanged files of the bundle folder join the fetched ones,
// "Version.txt.temp" becomes "Version.txt", and the staging folder takes the bundle folder's place.
bool AssetBundleManager::InstallUpdate(const AssetBundleVersionInfo&, const std::string&) {
    const std::string live = FilePathTools::persistentDataPath_Platform();
    const std::string staging = UpdateFolder();
    for (const std::string& file : FilesBelow(live)) {
        // The old version file must not be carried, as the new one takes its name below. With live
        // files a, b and "Version.txt" and a fetched b in staging, only a is carried.
        if (file == versionFileName || Engine::Files::Exists(staging + "/" + file)) continue;
        if (!Carry(live + "/" + file, staging + "/" + file)) {
            Engine::Log::Error("Cannot carry " + file + " into the updated bundle folder; the update waits");
            return false;
        }
    }
    FileUtil::Rename(staging + "/" + versionFileName + ".temp", staging + "/" + versionFileName);
    const bool hadFolder = Engine::Files::Exists(live);
    // A folder left from an earlier swap would make the next rename fail, so it goes first.
    Engine::Files::DeleteDirectory(ReplacedFolder());
    if (hadFolder && !Move(live, ReplacedFolder())) return false;
    // The live folder was moved aside, not deleted, so that it can be moved back if the staged one
    // cannot take its place. It is deleted only after the second rename has worked.
    if (!Move(staging, live)) {
        if (hadFolder) Move(ReplacedFolder(), live);
        return false;
    }
    Engine::Files::DeleteDirectory(ReplacedFolder());
    return true;
}

// Works on the version file already in use, so there is no new "Version.txt" and no swap: bundles
// go straight into the bundle folder. Names that match no group are ignored, and with no version
// info the list is empty and the download ends as a success.
Engine::Routine AssetBundleManager::UpdateMustAssetBundle(std::string assetUrl,
                                                          std::vector<std::string> mustGroups,
                                                          std::shared_ptr<ProgressInfo> progressInfo, bool) {
    std::vector<std::string> names;
    std::unordered_map<std::string, std::string> hashes;
    if (_versionInfo)
        for (const auto& [groupName, group] : _versionInfo->assetBundleGroups) {
            if (std::find(mustGroups.begin(), mustGroups.end(), groupName) == mustGroups.end()) continue;
            if (IsBundleGroupLoaded(groupName)) continue;
            for (const auto& [key, entry] : group.AssetBundles)
                if (!FileUtil::IsFileExistsInPersistetntDataPath(entry.AssetBundleName, entry.HashString)) {
                    names.push_back(entry.AssetBundleName);
                    hashes[entry.AssetBundleName] = entry.HashString;
                }
        }
    Engine::Routine fetch = LoadAssetBundle(assetUrl, names, progressInfo, false, "", hashes);
    co_await std::move(fetch);
}

} // namespace Framework::Asset

namespace Framework::Asset {
namespace {

// A static inside a function is built on first use, so installing a query does not depend on the
// initialisation order of other static objects.
AssetBundleManager::UpdateQuery& Query() {
    static AssetBundleManager::UpdateQuery query;
    return query;
}

// A missing member, one of another type, or a node that is not an object gives an empty text
// instead of an exception, so callers can read optional members without checks.
std::string TextMember(const Engine::Json& node, const char* name) {
    if (!node.is_object()) return {};
    auto it = node.find(name);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int IntMember(const Engine::Json& node, const char* name) {
    if (!node.is_object()) return 0;
    auto it = node.find(name);
    if (it == node.end() || !it->is_number_integer()) return 0;
    const auto value = it->get<std::int64_t>();
    return value < INT32_MIN || value > INT32_MAX ? 0 : static_cast<int>(value);
}

} // namespace

void AssetBundleManager::SetUpdateQuery(UpdateQuery query) {
    Query() = std::move(query);
}
bool AssetBundleManager::HasUpdateQuery() {
    return static_cast<bool>(Query());
}

Engine::Routine AssetBundleManager::Upgrade(std::shared_ptr<GameController::UpgradeInfo> upgradeInfo) {
    if (!AssetBundleConfig::Inst().UseAssetBundle) co_return;
    if (!Query()) {
        Engine::Log::Error("appversion fail:no update query is installed");
        co_return;
    }
    // A separate ended flag is needed because an error may arrive with an empty text. The handlers
    // share ownership of this record, so it stays valid for as long as they are kept.
    struct Outcome {
        bool ended = false;
        std::optional<std::string> reply;
        std::string error;
    };
    auto outcome = std::make_shared<Outcome>();
    const std::string assetVersion = GetVersion();
    Query()(
        assetVersion,
        [outcome](const std::string& reply) {
            outcome->reply = reply;
            outcome->ended = true;
        },
        [outcome](const std::string& error) {
            outcome->error = error;
            outcome->ended = true;
        });
    // There is no time limit here, so a query that calls neither handler keeps this routine
    // waiting. If a handler runs during the call itself, the loop is skipped.
    while (!outcome->ended)
        co_await Engine::NextFrame{};
    if (!outcome->reply) {
        Engine::Log::Error("appversion fail:" + outcome->error);
        co_return;
    }
    Log("appversion sucess:" + *outcome->reply);
    Engine::JsonParseResult parsed = Engine::ParseJson(*outcome->reply);
    if (!parsed.Ok || !parsed.Value.is_object()) {
        Engine::Log::Error("appversion fail:the reply is not a JSON object: " + parsed.Error);
        co_return;
    }
    ParseVersionInfoResponse(parsed.Value, "", assetVersion, upgradeInfo.get());
}

void AssetBundleManager::ParseVersionInfoResponse(const Engine::Json& reply, const std::string&,
                                                  const std::string&,
                                                  GameController::UpgradeInfo* upgradeInfo) {
    if (!reply.is_object()) return;
    latestAssetUrl = TextMember(reply, "assetUrl");
    // An address already stored wins over the reply. With A stored and B in the reply, assetUrl()
    // stays A while latestAssetUrl and the record get B, so a caller can tell that the server has
    // moved on.
    if (assetUrl().empty()) assetUrl(latestAssetUrl);
    if (!upgradeInfo) return;
    upgradeInfo->appUrl = TextMember(reply, "appUrl");
    upgradeInfo->assetUrl = latestAssetUrl;
    upgradeInfo->assetUpdateType = IntMember(reply, "assetUpdateType");
    upgradeInfo->appUpdateType = IntMember(reply, "appUpdateType");
    upgradeInfo->appVersion = TextMember(reply, "appVersion");
    upgradeInfo->assetVersion = TextMember(reply, "assetVersion");
    // At most one notice is used, and the app's comes first: appUpdateType 2 with assetUpdateType
    // 1 picks "appNotice". With no notice chosen, the title and content in the record keep their
    // earlier values.
    const char* notice = nullptr;
    if (upgradeInfo->appUpdateType == 1 || upgradeInfo->appUpdateType == 2)
        notice = "appNotice";
    else if (upgradeInfo->assetUpdateType == 1)
        notice = "assetNotice";
    if (!notice) return;
    auto it = reply.find(notice);
    // A default Json is null, not an object, so when the chosen notice is absent both TextMember
    // calls return empty texts and old notice texts are cleared.
    const Engine::Json empty;
    const Engine::Json& node = it == reply.end() ? empty : *it;
    upgradeInfo->noticeTitle = TextMember(node, "noticeTitle");
    upgradeInfo->noticeContent = TextMember(node, "noticeContent");
}

} // namespace Framework::Asset
