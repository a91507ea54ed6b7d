#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "src/assets/DownloadResult.h"

namespace Framework::Asset {

// One file of the resumable downloads: where it comes from and goes to, how far it got, and how it
// ended.
class DownloadInfo {
public:
    using Callback = std::function<void(DownloadInfo&)>;

    // fileName is relative to the bundle folder ("\" becomes "/"); the final and partial paths are
    // made from it.
    DownloadInfo(std::string fileName, std::string fileMd5, Callback onComplete);

    std::string fileName;
    std::string fileMd5;
    std::string url;
    std::string savePath;
    std::string tempPath;
    float timeout = 20;
    std::int64_t downloadSize = 0;
    std::int64_t downloadedSize = 0;
    Callback onComplete;
    int retry = 3;
    float currProgress = 0;
    bool isFinished = false;
    DownloadResult result = DownloadResult::Unknown;

    // Attempts started so far, and the engine time before which a retry does not start.
    int attempts = 0;
    double notBefore = 0;
};

} // namespace Framework::Asset
