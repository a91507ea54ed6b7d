#pragma once
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace Server {

// A fault the test server plays on every Nth gateway call: a late answer, an HTTP 500, a dropped
// connection, or bytes that are not JSON. Only a server started with --debug takes one.
struct FaultPlan {
    enum class Kind { None, Delay, Status500, Drop, Garbage };
    Kind Mode = Kind::None;
    int DelayMs = 0;
    int Every = 1;

    // "delay=MS", "status=500", "drop" or "garbage"; nullopt for anything else.
    static std::optional<FaultPlan> Parse(const std::string& mode, int every);
    // Counts one gateway call; true when this call gets the fault.
    bool Hit();

private:
    std::atomic<int64_t> m_calls{0};

public:
    FaultPlan() = default;
    FaultPlan(const FaultPlan& other) : Mode(other.Mode), DelayMs(other.DelayMs), Every(other.Every) {}
    FaultPlan& operator=(const FaultPlan& other) {
        Mode = other.Mode;
        DelayMs = other.DelayMs;
        Every = other.Every;
        return *this;
    }
};

} // namespace Server
