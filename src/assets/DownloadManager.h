#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/routine/Routine.h"
#include "src/app/D_MonoSingleton.h"
#include "src/assets/ProgressInfo.h"

namespace Framework::Asset {

// Brings whole files into writable storage: one request per file, the body checked against its MD5
// when one is known and written only when it matches.
class DownloadManager : public D_MonoSingleton<DownloadManager> {
public:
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
};

} // namespace Framework::Asset
