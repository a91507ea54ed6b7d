#pragma once

namespace Framework::Asset {

// The outcome of a resumable download's last attempt.
enum class DownloadResult {
    Unknown = -1,
    Success = 0,
    Failed = 1,
    TimeOut = 2,
    ServerUnreachable = 3,
    Md5Error = 4
};

const char* DownloadResultName(DownloadResult result);

} // namespace Framework::Asset
