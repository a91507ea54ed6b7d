/*
 * Brings whole files into a folder, one at a time or as a batch. DownloadBatchFiles empties the
 * destination, then takes one of two routes: a local source goes through CopyLocal and is finished
 * when the call returns, while a remote source starts one DownLoadFile coroutine per file on the
 * singleton. Those coroutines share a Batch record that counts finished files and gathers the
 * failed names, and the last to finish calls the batch's callback. In both routes a name that
 * would leave the destination is refused and reported as failed.
 */
#include "src/assets/DownloadManager.h"

#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/io/NameCase.h"
#include "engine/io/Paths.h"
#include "engine/routine/Awaitables.h"
#include "src/app/DebugUtil.h"
#include "src/assets/AssetUtils.h"
#include "src/assets/LocalFileCopy.h"
#include "src/assets/WebFileRequest.h"

namespace Framework::Asset {

namespace {

bool IsRemote(const std::string& locator) {
    return locator.rfind("http://", 0) == 0 || locator.rfind("https://", 0) == 0;
}

std::string WithoutFileScheme(const std::string& locator) {
    return locator.rfind("file://", 0) == 0 ? locator.substr(7) : locator;
}

// Files of the package or of local storage: copied side by side on worker threads while the caller
// waits, so a start-up copy costs about what copying the folder costs. The lines each copy would
// have logged are written here, in file order. Gives the names of the files not copied.
std::vector<std::string> CopyLocal(const std::string& sourceFolder, const std::string& destFolder,
                                   const std::vector<std::string>& names,
                                   const std::unordered_map<std::string, std::string>& expectedMd5) {
    const std::string source = WithoutFileScheme(sourceFolder);
    std::vector<LocalFileCopy::Job> jobs;
    for (const std::string& name : names) {
        if (!Engine::Paths::IsSafeRelativePath(name)) continue;
        auto hash = expectedMd5.find(name);
        jobs.push_back({name, source + "/" + name, hash == expectedMd5.end() ? std::string() : hash->second});
    }
    std::vector<LocalFileCopy::Outcome> outcomes = LocalFileCopy::CopyAll(jobs, destFolder);
    std::vector<std::string> failed;
    size_t at = 0;
    for (const std::string& name : names) {
        DebugUtil::Log("DownloadManager.DownLoadFile(filePath):" + source + "/" + name);
        if (!Engine::Paths::IsSafeRelativePath(name)) {
            DebugUtil::LogError("DownLoadFile: refused the file name " + name + ": it would leave " +
                                destFolder);
            failed.push_back(name);
            continue;
        }
        // Refused names got no job, so the index moves only for names that did: with a, ../b and
        // c, outcome 0 is for a and outcome 1 for c. Both loops must use the same test, or results
        // would go to the wrong files.
        const LocalFileCopy::Outcome& outcome = outcomes[at++];
        for (const auto& [type, text] : outcome.Lines)
            type == Engine::LogType::Error ? DebugUtil::LogError(text) : DebugUtil::Log(text);
        if (!outcome.Done) failed.push_back(name);
    }
    return failed;
}

} // namespace

void DownloadManager::Log(std::string_view text) {
    DebugUtil::Log("DownLoadManager: " + std::string(text));
}

// The strings are taken by value because the coroutine runs on over later frames, when the
// caller's temporaries are gone.
Engine::Routine DownloadManager::DownLoadFile(std::string fileName, std::string filePath,
                                              std::string desFolderName,
                                              std::shared_ptr<ProgressInfo> progressInfo,
                                              std::function<void()> onComlete, std::string expectedMd5) {
    DebugUtil::Log("DownloadManager.DownLoadFile(filePath):" + filePath);
    // Each exit goes through here. The outcome is stored before onComlete runs, because the batch
    // callback reads it back with curIndexDone().
    auto finish = [&](bool done) {
        if (progressInfo) progressInfo->curIndexDone(done);
        if (onComlete) onComlete();
    };
    if (!Engine::Paths::IsSafeRelativePath(fileName)) {
        DebugUtil::LogError("DownLoadFile: refused the file name " + fileName + ": it would leave " +
                            desFolderName);
        finish(false);
        co_return;
    }
    std::shared_ptr<WebFileRequest> request = WebFileRequest::Get(filePath);
    while (!request->IsDone()) {
        if (progressInfo) progressInfo->curProgress = request->Progress();
        co_await Engine::NextFrame{};
    }
    if (!request->Error().empty()) {
        DebugUtil::LogError("DownLoadFile: copy error:" + request->Error());
        finish(false);
        co_return;
    }
    const std::string destFile = desFolderName + "/" + fileName;
    Log("DownLoadFile: destFile :" + destFile);
    // The hash is checked before the destination is touched, so a mismatch leaves the folder as it
    // was. An empty expectedMd5 skips the check.
    if (!expectedMd5.empty()) {
        const std::string actual = Engine::Md5::Hex(request->Data());
        if (!Engine::EqualsIgnoreCase(actual, expectedMd5)) {
            DebugUtil::LogError("DownLoadFile: md5 error:" + fileName + " =>" + actual + " ## " +
                                expectedMd5);
            finish(false);
            co_return;
        }
    }
    // fileName may hold subfolders, so the parent of the full path is created and not just
    // desFolderName. A failure here is only logged; the write that follows decides the outcome.
    const std::string folder = std::filesystem::path(destFile).parent_path().generic_string();
    if (Engine::Files::IsDirectory(folder) || Engine::Files::CreateDirectories(folder))
        Log("DownLoadFile : create fold " + folder + " sucess");
    else
        Log("DownLoadFile : create fold " + folder + " Fail");
    std::string error;
    const Engine::Bytes& data = request->Data();
    // Replaced in one step, so a failed write leaves the earlier file, never a torn one.
    const bool written = Engine::Files::WriteAtomic(
        destFile, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), &error);
    if (written)
        Log("DownLoadFile :write sucess: " + fileName + ",length:" + std::to_string(data.size()));
    else
        Log("DownLoadFile: exception:" + error);
    // This look at the disk only chooses the log line; the caller is told the result of the write.
    if (written && Engine::Files::IsFile(destFile))
        Log("DownLoadFile: complete copy:" + fileName);
    else
        Log("DownLoadFile: Faile copy:" + fileName);
    finish(written);
}

void DownloadManager::DownloadBatchFiles(const std::string& sourceFolderName,
                                         const std::string& desFolderName,
                                         const std::vector<std::string>& fileNames, BatchComplete onComlete,
                                         const std::unordered_map<std::string, std::string>& expectedMd5) {
    struct Batch {
        size_t total = 0;
        size_t count = 0;
        std::vector<std::string> failed;
        BatchComplete onComplete;
    };
    auto batch = std::make_shared<Batch>();
    // Set before any coroutine starts: if the first of 3 files is refused at once, count is 1
    // against 3 and the batch goes on.
    batch->total = fileNames.size();
    batch->onComplete = std::move(onComlete);
    if (Engine::Files::IsDirectory(desFolderName)) {
        try {
            AssetUtils::Empty(desFolderName);
        } catch (const std::exception& e) {
            DebugUtil::LogError(std::string("DownloadBatchFiles: cannot empty ") + desFolderName + ": " +
                                e.what());
        }
    }
    Log("sourceFolderName:" + sourceFolderName);
    Log("desFolderName:" + desFolderName);
    for (const std::string& name : fileNames)
        Log("file Names:" + name);
    // With no files, no callback would bring count up to total, so the batch is completed here.
    if (fileNames.empty()) {
        if (batch->onComplete) batch->onComplete(batch->failed);
        return;
    }
    if (!IsRemote(sourceFolderName)) {
        if (batch->onComplete)
            batch->onComplete(CopyLocal(sourceFolderName, desFolderName, fileNames, expectedMd5));
        return;
    }
    // The coroutines need a host object; without one, every name is reported as failed.
    DownloadManager* host = Inst();
    if (!host) {
        DebugUtil::LogError("DownloadBatchFiles: no engine is running");
        if (batch->onComplete) batch->onComplete(fileNames);
        return;
    }
    for (const std::string& name : fileNames) {
        auto progress = std::make_shared<ProgressInfo>();
        // Holds progress so that the record outlives this loop pass and can be asked whether its
        // file was written. A failed name is added before the count is compared, so the last
        // file's failure is in the list too.
        auto counted = [batch, progress, name] {
            if (!progress->curIndexDone()) batch->failed.push_back(name);
            if (++batch->count == batch->total && batch->onComplete) batch->onComplete(batch->failed);
        };
        auto hash = expectedMd5.find(name);
        host->StartCoroutine(DownLoadFile(name, sourceFolderName + "/" + name, desFolderName, progress,
                                          counted, hash == expectedMd5.end() ? std::string() : hash->second));
    }
}

} // namespace Framework::Asset
