#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/net/HttpTransport.h"
#include "engine/routine/Routine.h"
#include "src/app/D_MonoSingleton.h"
#include "src/assets/BreakPointDownloader.h"
#include "src/assets/DownloadInfo.h"
#include "src/assets/DownloadSettings.h"
#include "src/assets/ProgressInfo.h"

namespace Framework::Asset {

// One running resumable download: its entry, its size request while that is out, then its transfer.
struct DownloadingTask {
    std::shared_ptr<DownloadInfo> Info;
    std::unique_ptr<BreakPointDownloader> Downloader;
    std::uint64_t HeadRequest = 0;
};

// Brings files into writable storage, two ways. Whole files: one request per file, the body checked
// against its MD5 when one is known and written only when it matches. Resumable files: a queue of
// which at most maxDownloads run at once, each asked for its size (HEAD), then fetched from where its
// partial file ends, checked by MD5 and moved into place; a failed attempt waits a growing delay and
// goes back in the queue until its retries are used up.
class DownloadManager : public D_MonoSingleton<DownloadManager> {
public:
    ~DownloadManager() override;

    // Fetches filePath (a locator) to desFolderName/fileName. The progress record, when given, follows
    // the transfer and says at the end whether the file was written (curIndexDone). A file name that
    // would leave desFolderName, a failed request, a body whose MD5 differs from expectedMd5 (letters
    // compared without case) or a failed write leaves any earlier file in place and counts as not done.
    // onComlete runs in every case.
    static Engine::Routine DownLoadFile(std::string fileName, std::string filePath, std::string desFolderName,
                                        std::shared_ptr<ProgressInfo> progressInfo,
                                        std::function<void()> onComlete, std::string expectedMd5 = "");

    // The names of the files that were not written.
    using BatchComplete = std::function<void(const std::vector<std::string>& failedFiles)>;
    // Empties desFolderName, then fetches every listed file from sourceFolderName into it, side by
    // side, each checked against its hash in expectedMd5 when listed there. onComlete runs once, after
    // the last file was attempted (at once for an empty list). A local source folder is copied within
    // the call; a remote one over later frames.
    static void DownloadBatchFiles(const std::string& sourceFolderName, const std::string& desFolderName,
                                   const std::vector<std::string>& fileNames, BatchComplete onComlete,
                                   const std::unordered_map<std::string, std::string>& expectedMd5 = {});

    static void Log(std::string_view text);

    // Queues a resumable download of a bundle from the asset address + "/" + filename into the bundle
    // folder and returns its entry. A name that would leave the bundle folder is refused: the entry
    // ends at once as Failed (its callback runs before this returns).
    std::shared_ptr<DownloadInfo> DownloadInSeconds(const std::string& filename, const std::string& md5,
                                                    DownloadInfo::Callback onComplete);
    // Puts the entry back in the queue after a delay while retries are left, else finishes it.
    void RetryDownload(const std::shared_ptr<DownloadInfo>& info);
    // Marks it finished, calls its callback (and those of entries waiting on it) and drops it.
    void FinishDownloadTask(const std::shared_ptr<DownloadInfo>& info);
    // Stops everything without calling back.
    void AbortAllDownloadTask();

    int maxDownloads() const { return m_settings.maxDownloads; }
    int downloadThreads() const { return m_downloadThreads; }
    size_t PendingCount() const { return pendingDownloads.size(); }
    const DownloadSettings& Settings() const { return m_settings; }
    void SetSettings(const DownloadSettings& settings) { m_settings = settings; }
    // Where the requests go; the engine's client when none is set.
    void SetTransport(Engine::HttpTransport* transport) { m_transport = transport; }

protected:
    void Update() override;

private:
    void StartTask(const std::shared_ptr<DownloadInfo>& info);
    void SendHead(DownloadingTask& task);
    void OnHead(const std::string& fileName, const Engine::HttpResponse& response);
    Engine::HttpTransport* Transport();

    DownloadSettings m_settings;
    std::vector<std::shared_ptr<DownloadInfo>> pendingDownloads;
    std::unordered_map<std::string, std::unique_ptr<DownloadingTask>> m_DownloadingTasks;
    // Entries queued for a file while it ran: they end with it, and their callbacks are called too.
    std::unordered_map<std::string, std::vector<std::shared_ptr<DownloadInfo>>> m_waiting;
    int m_downloadThreads = 0;
    Engine::HttpTransport* m_transport = nullptr;
};

} // namespace Framework::Asset
