#pragma once
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace Engine {

// Writes whole contents of one file on a worker thread, so that a frame never waits for the disk. The
// caller hands over a finished text; a text not yet started is replaced by a newer one, since only the
// latest matters. Results come back through TakeFailure on the caller's thread (the worker never logs).
// The worker starts with the first Submit; the destructor writes what is still pending, then stops it.
class BackgroundFileWriter {
public:
    // How a text reaches the file; by default an atomic replace (temporary file, flush, rename).
    using WriteFunction = std::function<bool(const std::filesystem::path&, std::string_view, std::string*)>;

    explicit BackgroundFileWriter(std::filesystem::path file, WriteFunction write = {});
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    void Submit(std::string contents);
    // Drops a text not yet started; true when there was one. A write already running goes on.
    bool CancelPending();
    // Blocks until nothing is pending nor being written.
    void Wait();
    // The error of the latest finished write when no later write succeeded since, once; a write that
    // failed and was then overtaken by a successful one is not reported.
    std::optional<std::string> TakeFailure();

private:
    void Run();

    const std::filesystem::path m_file;
    const WriteFunction m_write;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<std::string> m_pending;
    uint64_t m_submitted = 0; // number of the latest Submit
    uint64_t m_pendingNumber = 0;
    bool m_busy = false;
    bool m_stop = false;
    uint64_t m_lastWritten = 0; // number of the latest text on disk
    uint64_t m_lastFailed = 0;  // number of the latest text that could not be written
    std::string m_failure;
    bool m_failureTaken = true;
    std::thread m_worker;
};

} // namespace Engine
