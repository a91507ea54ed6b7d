#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogType { Log, Warning, Error, Exception };

// The engine log: every line goes to stderr, to an optional file and to the attached listeners
// (the debug console and tests listen here).
class Log {
public:
    using Listener = std::function<void(LogType, const std::string&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Lines are appended to this file from now on; an empty path closes it.
    static void SetFile(const std::string& path);
    // Turns the stderr copy off (tests that expect errors keep their output readable).
    static void SetEchoToStderr(bool echo);

    static const char* TypeName(LogType type);
};

// Records every line written while it lives; for tests.
class LogCapture {
public:
    LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogType type;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return m_lines; }
    bool Contains(std::string_view needle) const;
    int Count(LogType type) const;
    void Clear() { m_lines.clear(); }

private:
    std::vector<Line> m_lines;
    int m_id;
    bool m_prevEcho;
};

} // namespace Engine
