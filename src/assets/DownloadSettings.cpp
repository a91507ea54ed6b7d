/*
 * Works out retry delays and gives download results their names for log lines.
 */
#include "src/assets/DownloadSettings.h"

#include <algorithm>

#include "src/assets/DownloadResult.h"

namespace Framework::Asset {

double DownloadSettings::RetryDelay(int retry) const {
    double delay = std::max(0.0, firstRetryDelaySeconds);
    // With delays of 1 and 60 seconds, retries 1, 2 and 3 wait 1, 2 and 4; retry 7 reaches 64 and
    // gets 60. Reaching the maximum ends the loop.
    for (int i = 1; i < retry && delay < maxRetryDelaySeconds; ++i)
        delay *= 2;
    return std::min(delay, std::max(0.0, maxRetryDelaySeconds));
}

const char* DownloadResultName(DownloadResult result) {
    switch (result) {
    case DownloadResult::Success:
        return "Success";
    case DownloadResult::Failed:
        return "Failed";
    case DownloadResult::TimeOut:
        return "TimeOut";
    case DownloadResult::ServerUnreachable:
        return "ServerUnreachable";
    case DownloadResult::Md5Error:
        return "Md5Error";
    case DownloadResult::Unknown:
        break;
    }
    return "Unknown";
}

} // namespace Framework::Asset
