/*
 * Brings the files of one bundle group up to date with its version entries. Load works out which
 * bundles are missing and hands their names to the coroutine Download, which fetches, checks and
 * writes them in turn. The two share loadingStatus and progressInfo: callers watch the record, and
 * a pause is a status that Download looks for around its waits and answers by ending. Resume goes
 * through Load again, so bundles already written pass the presence check and are not fetched
 * twice. Init must run before Load, since it creates the record.
 */
#include "src/assets/AssetBundleGroupLoadHelperItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/io/NameCase.h"
#include "engine/io/Paths.h"
#include "engine/platform/DiskSpace.h"
#include "engine/routine/Awaitables.h"
#include "src/app/DebugUtil.h"
#include "src/app/EventDispatcher.h"
#include "src/assets/AssetBundleManager.h"
#include "src/assets/DownloadManager.h"
#include "src/assets/FilePathTools.h"
#include "src/assets/FileUtil.h"
#include "src/assets/WebFileRequest.h"
#include "src/ui/BaseUI.h"
#include "src/ui/UIManager.h"

namespace Framework::Asset {

void AssetBundleGroupLoadHelperItem::Log(std::string_view text) {
    DebugUtil::Log("AssetBundleGroupLoadHelperItem: " + std::string(text));
}

// Null when there is no manager to hang the object under or the object cannot be created.
AssetBundleGroupLoadHelperItem* AssetBundleGroupLoadHelperItem::Create(const std::string& groupName,
                                                                       const AssetBundleGroupInfo& info) {
    AssetBundleManager* manager = AssetBundleManager::Inst();
    if (!manager) return nullptr;
    Engine::GameObject* go = Engine::GameObject::Create("AssetBundleGroupLoadHelperItem:" + groupName);
    if (!go) return nullptr;
    go->transform()->SetParent(manager->gameObject()->transform());
    auto* item = go->AddComponent<AssetBundleGroupLoadHelperItem>();
    item->Init(groupName, info);
    return item;
}

void AssetBundleGroupLoadHelperItem::Init(const std::string& name, const AssetBundleGroupInfo& info) {
    groupName = name;
    assetBundleGroupInfo = info;
    progressInfo = std::make_shared<ProgressInfo>();
}

// A positive answer is remembered, so later calls skip the file checks; a negative one is worked
// out again on each call, since files may have arrived meanwhile.
bool AssetBundleGroupLoadHelperItem::IsLoaded() {
    if (_isLoaded || (progressInfo && progressInfo->sucess)) return true;
    for (const auto& [name, entry] : assetBundleGroupInfo.AssetBundles)
        if (!FileUtil::IsFileExistsInPersistetntDataPath(name, entry.HashString)) return false;
    _isLoaded = true;
    return true;
}

std::shared_ptr<ProgressInfo> AssetBundleGroupLoadHelperItem::Load(const std::string& url, bool quiet) {
    if (url.empty()) {
        DebugUtil::LogError("AssetBundleGroupLoadHelperItem asset url is null");
        progressInfo->fail = true;
        progressInfo->sucess = false;
        return progressInfo;
    }
    // While a download is under way the caller gets its record instead of a second coroutine
    // writing the same files.
    if (loadingStatus == LoadingStatus::Loading) return progressInfo;
    if (IsLoaded()) return nullptr;
    assetUrl = url;
    quietDownLoad = quiet;
    std::vector<std::string> names;
    for (const auto& [name, entry] : assetBundleGroupInfo.AssetBundles)
        if (!FileUtil::IsFileExistsInPersistetntDataPath(entry.AssetBundleName, entry.HashString))
            names.push_back(entry.AssetBundleName);
    progressInfo->totalCount = static_cast<int>(assetBundleGroupInfo.AssetBundles.Count());
    // Progress counts the whole group, not just this run: with 10 bundles of which 3 are missing,
    // startIndex is 7 and the downloads report indexes 7, 8 and 9.
    progressInfo->startIndex = progressInfo->totalCount - static_cast<int>(names.size());
    progressInfo->fail = false;
    loadingStatus = LoadingStatus::Loading;
    StartCoroutine(Download(std::move(names)));
    return progressInfo;
}

// The names are taken by value so that they live in the coroutine's frame; the reference to the
// current name stays valid across its waits.
Engine::Routine AssetBundleGroupLoadHelperItem::Download(std::vector<std::string> names) {
    progressInfo->start = true;
    const DownloadSettings settings =
        DownloadManager::Inst() ? DownloadManager::Inst()->Settings() : DownloadSettings{};
    const std::string folder = FilePathTools::persistentDataPath_Platform();
    for (size_t i = 0; i < names.size();) {
        const std::string& name = names[i];
        const AssetBundleInfo entry = assetBundleGroupInfo.Get(name);
        // Size is in kilobytes and the free space in megabytes, hence the division. It rounds
        // down: 5000 gives 4, and anything below 1024 gives 0.
        const auto needed = static_cast<std::int64_t>(entry.Size / 1024);
        if (needed > Engine::DiskSpace::FreeMegabytes()) {
            Log("Available space is not enough,please retry after release");
            if (UIManager* ui = UIManager::Inst())
                ui->ShowUI(
                    AssetBundleManager::TipPanelPath, false,
                    UIArgs{std::any(std::string("Available space is not enough,please retry after release")),
                           std::any(std::string("ok"))});
            // The download goes on by itself once enough space is free; the message needs no
            // answer for that. A pause is looked for before each wait.
            while (needed > Engine::DiskSpace::FreeMegabytes()) {
                if (loadingStatus == LoadingStatus::Pause) co_return;
                co_await Engine::WaitForSecondsRealtime(settings.spaceRecheckSeconds);
            }
        }
        progressInfo->curIndex(progressInfo->startIndex + static_cast<int>(i));
        bool done = false;
        // Attempts count from 1 for each bundle. With bundleAttempts at 3, the first two failures
        // wait for RetryDelay(1) and RetryDelay(2), and the third ends the group.
        for (int attempt = 1; !done; ++attempt) {
            const std::string locator = assetUrl + "/" + name;
            std::shared_ptr<WebFileRequest> request = WebFileRequest::Get(locator);
            while (!request->IsDone()) {
                if (loadingStatus == LoadingStatus::Pause) co_return; // the request's reply is dropped
                progressInfo->curProgress = request->Progress();
                co_await Engine::NextFrame{};
            }
            // The request may finish in the same frame in which the pause arrives, so the status
            // is checked once more before anything is written.
            if (loadingStatus == LoadingStatus::Pause) co_return;
            std::string error = request->Error();
            // Each check runs only if the ones before it left the error empty, so the first reason
            // is the one logged. The name is joined to the bundle folder below, and one such as
            // "../x" would point outside it.
            if (error.empty() && !Engine::Paths::IsSafeRelativePath(name))
                error = "the name would leave the bundle folder";
            if (error.empty() &&
                !Engine::EqualsIgnoreCase(Engine::Md5::Hex(request->Data()), entry.HashString))
                error = "md5 error";
            if (error.empty()) {
                const Engine::Bytes& data = request->Data();
                // A failed write leaves done false and takes the same retry path as a failed
                // download.
                done = Engine::Files::WriteAtomic(
                    folder + "/" + name,
                    std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), &error);
                if (done)
                    Log("write sucess: " + name + ",length:" + std::to_string(data.size()));
                else
                    Log("save to local exception:" + error);
            } else {
                Log("AssetBundleGroupLoadHelperItem,file path:" + locator + " , error:" + error);
            }
            if (done) break;
            if (attempt >= settings.bundleAttempts) {
                Engine::Log::Error("The group " + groupName + " could not fetch " + name + " after " +
                                   std::to_string(attempt) + " attempts; it stops");
                loadingStatus = LoadingStatus::Fail;
                progressInfo->fail = true;
                co_return;
            }
            co_await Engine::WaitForSecondsRealtime(settings.RetryDelay(attempt));
            if (loadingStatus == LoadingStatus::Pause) co_return;
        }
        progressInfo->curIndexDone(true);
        ++i;
    }
    // The flag is set before the event is raised, so a listener that calls IsLoaded already gets
    // true.
    progressInfo->sucess = true;
    EventUtil::EventDispatcher::TriggerEvent("AssetBundleGroupLoadSucess", groupName);
}

} // namespace Framework::Asset
