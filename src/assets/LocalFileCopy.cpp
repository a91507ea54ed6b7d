/*
 * Copies files by reading each one whole into memory, checking it and writing it out. CopyAll
 * shares the jobs among threads through one atomic counter, and CopyOne does the work for a single
 * job, gathering its log lines in the Outcome instead of logging them.
 */
#include "src/assets/LocalFileCopy.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/io/NameCase.h"

namespace Framework::Asset {

LocalFileCopy::Outcome LocalFileCopy::CopyOne(const Job& job, const std::string& destFolder) {
    Outcome outcome;
    auto log = [&](std::string text) { outcome.Lines.emplace_back(Engine::LogType::Log, std::move(text)); };
    auto error = [&](std::string text) {
        outcome.Lines.emplace_back(Engine::LogType::Error, std::move(text));
    };
    std::string reason;
    // The hash is taken from the same bytes that are written later, so the source is read just
    // once.
    std::optional<Engine::Bytes> data = Engine::Files::ReadBytes(job.Source, &reason);
    if (!data) {
        error("DownLoadFile: copy error:" + reason);
        return outcome;
    }
    const std::string destFile = destFolder + "/" + job.Name;
    log("DownLoadManager: DownLoadFile: destFile :" + destFile);
    if (!job.ExpectedMd5.empty()) {
        const std::string actual = Engine::Md5::Hex(*data);
        if (!Engine::EqualsIgnoreCase(actual, job.ExpectedMd5)) {
            error("DownLoadFile: md5 error:" + job.Name + " =>" + actual + " ## " + job.ExpectedMd5);
            // Leaves before the folder or file is touched, with Done still false.
            return outcome;
        }
    }
    // Name may itself contain folders: "ui/a.bundle" needs "ui" below destFolder.
    const std::string folder = std::filesystem::path(destFile).parent_path().generic_string();
    // A folder that cannot be made does not end the job here; the write that follows decides Done.
    const bool folderReady = Engine::Files::IsDirectory(folder) || Engine::Files::CreateDirectories(folder);
    log("DownLoadManager: DownLoadFile : create fold " + folder + (folderReady ? " sucess" : " Fail"));
    // A batch fills a folder that is not in use yet, so files are written plainly; what makes the
    // folder count is written after them (see AssetBundleManager).
    outcome.Done = Engine::Files::WriteBytes(destFile, *data, &reason);
    if (outcome.Done) {
        log("DownLoadManager: DownLoadFile :write sucess: " + job.Name +
            ",length:" + std::to_string(data->size()));
        log("DownLoadManager: DownLoadFile: complete copy:" + job.Name);
    } else {
        log("DownLoadManager: DownLoadFile: exception:" + reason);
        log("DownLoadManager: DownLoadFile: Faile copy:" + job.Name);
    }
    return outcome;
}

std::vector<LocalFileCopy::Outcome> LocalFileCopy::CopyAll(const std::vector<Job>& jobs,
                                                           const std::string& destFolder) {
    // Sized before any thread starts, so each job writes its own element without a lock and the
    // vector never moves its elements meanwhile.
    std::vector<Outcome> outcomes(jobs.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic increment hands each index to one thread only; a thread that is done early
        // takes the next job.
        for (size_t i = next++; i < jobs.size(); i = next++)
            outcomes[i] = CopyOne(jobs[i], destFolder);
    };
    // Reading, hashing and writing; both scale with the cores until the disk is the limit.
    const size_t threads =
        std::min<size_t>({jobs.size(), std::max(1u, std::thread::hardware_concurrency()), 8});
    std::vector<std::jthread> workers;
    // Starts at 1 because the calling thread is one of the threads. With no jobs, no worker
    // starts.
    for (size_t i = 1; i < threads; ++i)
        workers.emplace_back(work);
    work();
    return outcomes;
}

} // namespace Framework::Asset
