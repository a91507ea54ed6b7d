/*
 * Passes text from the caller to one worker through a single slot guarded by m_mutex. Submit fills
 * the slot and signals m_wake; Run empties it, writes with the lock released and records the
 * outcome for TakeFailure. Wait sleeps on m_idle until the slot is empty and no write is running.
 */
#include "engine/io/BackgroundFileWriter.h"

#include "engine/io/Files.h"

namespace Engine {

BackgroundFileWriter::BackgroundFileWriter(std::filesystem::path file, WriteFunction write)
    : m_file(std::move(file)),
      m_write(write ? std::move(write) : WriteFunction([](const auto& path, auto contents, auto* error) {
          return Files::WriteAtomic(path, contents, error);
      })) {}

BackgroundFileWriter::~BackgroundFileWriter() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock so that the worker cannot miss it between testing its condition and
        // falling asleep.
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable()) m_worker.join();
}

void BackgroundFileWriter::Submit(std::string contents) {
    {
        std::lock_guard lock(m_mutex);
        m_pending = std::move(contents);
        m_pendingNumber = ++m_submitted;
        if (!m_worker.joinable()) m_worker = std::thread([this] { Run(); });
    }
    m_wake.notify_one();
}

bool BackgroundFileWriter::CancelPending() {
    std::lock_guard lock(m_mutex);
    if (!m_pending) return false;
    m_pending.reset();
    // Emptying the slot may be all that a thread in Wait was waiting for.
    m_idle.notify_all();
    return true;
}

void BackgroundFileWriter::Wait() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_pending && !m_busy; });
}

std::optional<std::string> BackgroundFileWriter::TakeFailure() {
    std::lock_guard lock(m_mutex);
    // Submit numbers decide: if 3 fails and 4 succeeds, 3 < 4 reports nothing; if 5 then fails,
    // its error is returned once.
    if (m_failureTaken || m_lastFailed < m_lastWritten) return std::nullopt;
    m_failureTaken = true;
    return m_failure;
}

void BackgroundFileWriter::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_stop; });
        if (!m_pending) return; // stopping with nothing left to write
        std::string contents = std::move(*m_pending);
        const uint64_t number = m_pendingNumber;
        m_pending.reset();
        // Must be set before unlocking, or Wait could see an empty slot and return while this text
        // is still unwritten.
        m_busy = true;
        lock.unlock();

        std::string error;
        const bool written = m_write(m_file, contents, &error);

        lock.lock();
        m_busy = false;
        if (written) {
            m_lastWritten = number;
        } else {
            m_lastFailed = number;
            m_failure = error.empty() ? "cannot write " + m_file.string() : error;
            m_failureTaken = false;
        }
        m_idle.notify_all();
    }
}

} // namespace Engine
