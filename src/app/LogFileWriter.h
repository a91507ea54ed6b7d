#pragma once
#include <fstream>
#include <memory>
#include <mutex>
#include <string>

namespace BetaLog {

// Appends lines to "log_yyyyMMdd.txt" (local date) in the writable folder's "logs" folder. Safe to
// call from any thread: each line lands whole and is flushed before the next one starts.
class LogFileWriter {
public:
    // In the app's writable folder.
    LogFileWriter();
    // In `baseFolder` + "/logs/" (tests, tools).
    explicit LogFileWriter(const std::string& baseFolder);
    ~LogFileWriter();
    LogFileWriter(const LogFileWriter&) = delete;
    LogFileWriter& operator=(const LogFileWriter&) = delete;

    void WriteLog(const std::string& msg);
    void Release();

    bool IsOpen() const;
    const std::string& FilePath() const { return m_path; }
    // "log_" + the local date as yyyyMMdd + ".txt".
    static std::string FileNameForToday();

private:
    void Open(const std::string& baseFolder);

    std::unique_ptr<std::ofstream> m_streamWriter;
    mutable std::mutex m_locker;
    std::string m_path;
};

} // namespace BetaLog
