// The resumable side of the download manager: the queue, the size requests and the retries.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/net/HttpClient.h"
#include "src/assets/AssetBundleManager.h"
#include "src/assets/DownloadManager.h"
#include "src/assets/FilePathTools.h"

namespace Framework::Asset {
namespace {

// Reads the size from the first Content-Length header, whatever its letter case; gives nothing
// when the header is absent or is not a plain number.
std::optional<std::int64_t> ContentLength(const Engine::HttpResponse& r) {
    for (const auto& [name, value] : r.headers) {
        if (name.size() != 14) continue;
        std::string lower(name);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (lower != "content-length") continue;
        // At most 18 digits are accepted: any such number fits a signed 64-bit value, so stoll
        // cannot overflow. A sign, a space or a list such as "5, 5" is refused too.
        if (value.empty() || value.size() > 18 ||
            !std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); }))
            return std::nullopt;
        return std::stoll(value);
    }
    return std::nullopt;
}

double Now() {
    return Engine::Time::RealtimeSinceStartup();
}

} // namespace

// The callbacks of running requests hold this, so the requests are cancelled while the members
// still exist.
DownloadManager::~DownloadManager() {
    AbortAllDownloadTask();
}

Engine::HttpTransport* DownloadManager::Transport() {
    return m_transport ? m_transport : Engine::HttpClient::Instance();
}

std::shared_ptr<DownloadInfo> DownloadManager::DownloadInSeconds(const std::string& filename,
                                                                 const std::string& md5,
                                                                 DownloadInfo::Callback onComplete) {
    auto info = std::make_shared<DownloadInfo>(filename, md5, std::move(onComplete));
    info->retry = m_settings.retries;
    if (!Engine::Paths::IsSafeRelativePath(info->fileName)) {
        Engine::Log::Error("Refused the download of " + info->fileName +
                           ": it would leave the bundle folder");
        info->result = DownloadResult::Failed;
        info->isFinished = true;
        if (info->onComplete) info->onComplete(*info);
        return info;
    }
    const std::string base =
        AssetBundleManager::Inst() ? AssetBundleManager::Inst()->assetUrl() : std::string();
    info->url = base + "/" + info->fileName;
    pendingDownloads.push_back(info);
    return info;
}

void DownloadManager::Update() {
    // Slots left for this frame: with a limit of 4 and 3 running, one entry starts. The number can
    // be negative after SetSettings lowers the limit, and then nothing starts until enough
    // downloads end.
    const int free = m_settings.maxDownloads - m_downloadThreads;
    if (free <= 0 || pendingDownloads.empty()) return;
    // First come, first started; an entry still waiting out its retry delay lets later ones go first.
    const double now = Now();
    // Entries are gathered first and started after the scan, because StartTask can put an entry
    // back into pendingDownloads through RetryDownload, which would invalidate the iterator.
    std::vector<std::shared_ptr<DownloadInfo>> starting;
    for (auto it = pendingDownloads.begin();
         it != pendingDownloads.end() && static_cast<int>(starting.size()) < free;) {
        if ((*it)->notBefore <= now) {
            starting.push_back(*it);
            it = pendingDownloads.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& info : starting)
        StartTask(info);
}

// Gives the entry a slot and sends its size request. The file name is the key, so one file has at
// most one running task.
void DownloadManager::StartTask(const std::shared_ptr<DownloadInfo>& info) {
    if (auto running = m_DownloadingTasks.find(info->fileName); running != m_DownloadingTasks.end()) {
        // The same file asked for again: it ends with the running one, and both callbacks are called.
        Log("task already in progress :" + info->fileName + "; it ends with the running one");
        m_waiting[info->fileName].push_back(info);
        return;
    }
    auto task = std::make_unique<DownloadingTask>();
    task->Info = info;
    DownloadingTask& ref = *task;
    // Entered in the map before the request goes out, because OnHead and RetryDownload find the
    // task there by name. The task itself is on the heap, so ref stays valid when the map grows.
    m_DownloadingTasks.emplace(info->fileName, std::move(task));
    ++m_downloadThreads;
    ++info->attempts;
    // An existing partial file is left alone, since its length is where the transfer goes on: 300
    // bytes on disk set downloadedSize to 300.
    if (!Engine::Files::IsFile(info->tempPath)) {
        FilePathTools::CreateFolderByFilePath(info->tempPath);
        std::ofstream(info->tempPath, std::ios::binary | std::ios::app);
    }
    info->downloadedSize = static_cast<std::int64_t>(Engine::Files::FileSize(info->tempPath).value_or(0));
    SendHead(ref);
}

void DownloadManager::SendHead(DownloadingTask& task) {
    Engine::HttpTransport* transport = Transport();
    DownloadInfo& info = *task.Info;
    Engine::Log::Info("Start Download:" + info.fileName);
    if (!transport) {
        Engine::Log::Error("Download failed due to network for :" + info.fileName + " (no HTTP client)");
        info.result = DownloadResult::ServerUnreachable;
        RetryDownload(task.Info);
        return;
    }
    Engine::HttpRequest head;
    head.method = "HEAD";
    head.url = info.url;
    // Asks caches on the way to check with the server, so that the size is that of the current
    // file.
    head.headers = {{"Cache-Control", "no-cache"}};
    head.timeoutSeconds = m_settings.headTimeoutSeconds;
    head.connectTimeoutSeconds = m_settings.connectTimeoutSeconds;
    // The callback takes the name and not the task, which may be gone when the answer comes;
    // OnHead looks it up again.
    const std::string name = info.fileName;
    task.HeadRequest =
        transport->Send(std::move(head), [this, name](const Engine::HttpResponse& r) { OnHead(name, r); });
}

void DownloadManager::OnHead(const std::string& fileName, const Engine::HttpResponse& r) {
    auto it = m_DownloadingTasks.find(fileName);
    if (it == m_DownloadingTasks.end()) {
        Engine::Log::Error("Cancelled Task :" + fileName);
        return;
    }
    DownloadingTask& task = *it->second;
    task.HeadRequest = 0;
    // A shared_ptr of its own keeps the entry alive when RetryDownload erases the task.
    std::shared_ptr<DownloadInfo> info = task.Info;
    // Status 0 is taken as no answer at all, unlike an HTTP error status, and gets its own result.
    if (r.status == 0) {
        Engine::Log::Error("Download failed due to network for :" + fileName +
                           (r.error.empty() ? "" : " (" + r.error + ")"));
        info->result = DownloadResult::ServerUnreachable;
        RetryDownload(info);
        return;
    }
    if (r.status != 200) {
        Engine::Log::Error("Response is not ok! for: " + info->url + " (" + std::to_string(r.status) + ")");
        info->result = DownloadResult::Failed;
        RetryDownload(info);
        return;
    }
    std::optional<std::int64_t> size = ContentLength(r);
    if (!size) {
        Engine::Log::Error("An error occured during download '" + fileName +
                           "' due to a missing or unreadable Content-Length");
        info->result = DownloadResult::Failed;
        RetryDownload(info);
        return;
    }
    info->downloadSize = *size;
    Engine::Log::Info("Will download " + std::to_string(*size) + " bytes for  '" + fileName + "'");
    // A partial file longer than the whole belongs to another version of the file.
    if (info->downloadedSize > info->downloadSize) {
        std::error_code ec;
        std::filesystem::resize_file(info->tempPath, 0, ec);
        info->downloadedSize = 0;
    }
    // Kept in the task before Start is called, so AbortAllDownloadTask can cancel it. Success ends
    // the entry; a failure goes to RetryDownload, and the next attempt begins with a new size
    // request.
    task.Downloader = std::make_unique<BreakPointDownloader>(info, m_settings, [this, info](bool success) {
        if (success)
            FinishDownloadTask(info);
        else
            RetryDownload(info);
    });
    task.Downloader->Start(*Transport());
}

void DownloadManager::RetryDownload(const std::shared_ptr<DownloadInfo>& info) {
    if (info->retry <= 0) {
        Engine::Log::Error("The download of " + info->fileName + " failed after " +
                           std::to_string(info->attempts) + " attempts (" + DownloadResultName(info->result) +
                           ")");
        FinishDownloadTask(info);
        return;
    }
    --info->retry;
    // With retries set to 3, the first failure takes retry from 3 to 2, and 3 - 2 asks for the
    // delay of retry 1; the next two failures ask for 2 and 3. The fourth finds retry at 0 and
    // ends the entry above.
    info->notBefore = Now() + m_settings.RetryDelay(m_settings.retries - info->retry);
    auto it = m_DownloadingTasks.find(info->fileName);
    // The entry is compared as well as the name, because another entry for the same file may be
    // the running one. Giving up the slot lets other downloads run during the delay.
    if (it != m_DownloadingTasks.end() && it->second->Info == info) {
        // The downloader reporting this may be the one dropped here; it touches nothing afterwards.
        m_DownloadingTasks.erase(it);
        --m_downloadThreads;
    }
    pendingDownloads.push_back(info);
}

void DownloadManager::FinishDownloadTask(const std::shared_ptr<DownloadInfo>& info) {
    info->isFinished = true;
    // The list is taken out of the map before the callbacks run, so a callback that queues or
    // aborts downloads cannot change it during the walk.
    std::vector<std::shared_ptr<DownloadInfo>> waiting;
    if (auto w = m_waiting.find(info->fileName); w != m_waiting.end()) {
        waiting = std::move(w->second);
        m_waiting.erase(w);
    }
    auto it = m_DownloadingTasks.find(info->fileName);
    if (it != m_DownloadingTasks.end() && it->second->Info == info) {
        m_DownloadingTasks.erase(it);
        --m_downloadThreads;
    }
    if (info->onComplete) info->onComplete(*info);
    for (const auto& other : waiting) {
        other->isFinished = true;
        other->result = info->result;
        other->downloadSize = info->downloadSize;
        other->downloadedSize = info->downloadedSize;
        other->currProgress = info->currProgress;
        if (other->onComplete) other->onComplete(*other);
    }
}

void DownloadManager::AbortAllDownloadTask() {
    pendingDownloads.clear();
    m_waiting.clear();
    Engine::HttpTransport* transport = m_transport ? m_transport : Engine::HttpClient::Instance();
    for (auto& [name, task] : m_DownloadingTasks) {
        // HeadRequest is 0 when no size request is out, and Downloader is null until the transfer
        // begins, so each task has just its current stage cancelled.
        if (task->HeadRequest && transport) transport->Cancel(task->HeadRequest);
        if (task->Downloader) task->Downloader->Cancel();
        task->Info->retry = 0;
        task->Info->isFinished = true;
    }
    m_DownloadingTasks.clear();
    m_downloadThreads = 0;
}

} // namespace Framework::Asset
