/*
 * Fans each log line out to stderr, an optional file and the registered listeners, in that order,
 * all from one shared state object. LogCapture is built on the same listener list: it registers on
 * construction, collects lines and unregisters on destruction.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>

namespace Engine {
namespace {

struct LogState {
    std::mutex fileMutex; // the file writer is the only part that may be reached from another thread
    std::ofstream file;
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    bool echo = true;
};

LogState& State() {
    // Built on first use, so logging also works from the constructors of other static objects.
    static LogState state;
    return state;
}

} // namespace

const char* Log::TypeName(LogType type) {
    switch (type) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Log::Info(std::string_view message) { Write(LogType::Log, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }
void Log::Exception(std::string_view message) { Write(LogType::Exception, message); }

void Log::Write(LogType type, std::string_view message) {
    LogState& s = State();
    // The view need not end in a zero byte, which %s requires, and listeners take a std::string.
    std::string line(message);
    if (s.echo) {
        std::fprintf(stderr, "[%s] %s\n", TypeName(type), line.c_str());
    }
    {
        // The lock ends with this block, before listeners run, so a listener can itself log or
        // call SetFile without blocking on the non-recursive mutex.
        std::lock_guard<std::mutex> lock(s.fileMutex);
        if (s.file.is_open()) {
            s.file << '[' << TypeName(type) << "] " << line << '\n';
            // Flushed per line so that the lines before a crash reach the file.
            s.file.flush();
        }
    }
    // Copy so a listener that removes itself (or adds another) cannot break the walk.
    auto listeners = s.listeners;
    for (auto& [id, listener] : listeners) {
        if (listener) listener(type, line);
    }
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    // Ids count up and are not reused, so removing an old id twice cannot hit a newer listener.
    int id = s.nextId++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) { State().listeners.erase(id); }

void Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.fileMutex);
    if (s.file.is_open()) s.file.close();
    if (!path.empty()) s.file.open(path, std::ios::app);
}

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

// The old echo setting is saved before it is changed, so nested captures must end in reverse order
// to restore it properly.
LogCapture::LogCapture(bool echo) : m_prevEcho(State().echo) {
    m_id = Log::AddListener([this](LogType type, const std::string& text) { m_lines.push_back({type, text}); });
    Log::SetEchoToStderr(echo);
}

LogCapture::~LogCapture() {
    Log::RemoveListener(m_id);
    Log::SetEchoToStderr(m_prevEcho);
}

bool LogCapture::Contains(std::string_view needle) const {
    for (const auto& l : m_lines)
        if (l.text.find(needle) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogType type) const {
    int n = 0;
    for (const auto& l : m_lines)
        if (l.type == type) ++n;
    return n;
}

} // namespace Engine
