/*
 * Opens one day's log file at construction and appends lines to it until Release. A non-null
 * m_streamWriter is the open state: Open sets it only after the stream opened, and WriteLog drops
 * lines while it is null. The file name is fixed at construction, so a run past midnight keeps
 * writing to the first day's file.
 */
#include "src/app/LogFileWriter.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "src/app/DateTime.h"
#include "src/app/TextFormat.h"

namespace BetaLog {

LogFileWriter::LogFileWriter() {
    Open(Engine::Paths::WritableFolder());
}
LogFileWriter::LogFileWriter(const std::string& baseFolder) {
    Open(baseFolder);
}
LogFileWriter::~LogFileWriter() {
    Release();
}

std::string LogFileWriter::FileNameForToday() {
    return TextFormat::Format("log_{0}.txt", DateTime::Now().ToString("yyyyMMdd"));
}

// Takes no lock, because only the constructors call it.
void LogFileWriter::Open(const std::string& baseFolder) {
    const std::string folder = baseFolder + "/logs/";
    // The error_code overloads report a failure instead of throwing, so a bad folder leaves a
    // closed writer.
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) std::filesystem::create_directories(folder, ec);
    if (ec) {
        Engine::Log::Error(ec.message());
        return;
    }
    m_path = folder + FileNameForToday();
    auto stream = std::make_unique<std::ofstream>(m_path, std::ios::out | std::ios::app);
    if (!*stream) {
        Engine::Log::Error("cannot open " + m_path);
        return;
    }
    m_streamWriter = std::move(stream);
}

bool LogFileWriter::IsOpen() const {
    std::lock_guard<std::mutex> lock(m_locker);
    return m_streamWriter != nullptr;
}

void LogFileWriter::WriteLog(const std::string& msg) {
    std::lock_guard<std::mutex> lock(m_locker);
    if (!m_streamWriter) return;
    *m_streamWriter << msg << '\n';
    m_streamWriter->flush();
    if (!*m_streamWriter) {
        Engine::Log::Error("cannot write to " + m_path);
        // A stream in a failed state refuses further output; clearing it lets the next line try
        // again.
        m_streamWriter->clear();
    }
}

void LogFileWriter::Release() {
    std::lock_guard<std::mutex> lock(m_locker);
    // A second call, such as the destructor's after an explicit Release, finds null and does
    // nothing.
    if (m_streamWriter) m_streamWriter->close();
    m_streamWriter.reset();
}

} // namespace BetaLog
