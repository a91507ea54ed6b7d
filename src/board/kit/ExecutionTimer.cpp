/*
 * Stores checkpoints as offsets from the start and turns them into step durations only while the
 * report text is built.
 */
#include "src/board/kit/ExecutionTimer.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Match3 {

namespace {
std::string Ms(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
} // namespace

ExecutionTimer::ExecutionTimer(std::string title) : m_start(NowMs()), m_title(std::move(title)) {}

double ExecutionTimer::NowMs() { return Engine::Time::UnscaledTime() * 1000.0; }

void ExecutionTimer::Flash(std::optional<std::string> name) { m_checkpoints.emplace_back(NowMs() - m_start, std::move(name)); }

std::string ExecutionTimer::Report() const {
    const double total = NowMs() - m_start;
    if (m_checkpoints.empty()) return m_title + ": " + Ms(total) + " ms.";
    std::string out = m_title + ":\nTotal: " + Ms(total) + " ms.";
    // Each line shows the time since the previous checkpoint: offsets of 10 and 25 print as 10 and
    // 15.
    double previous = 0;
    for (size_t k = 0; k < m_checkpoints.size(); ++k) {
        const auto& [at, name] = m_checkpoints[k];
        // The number is the position among all checkpoints, so an unnamed one after a named one
        // prints as Checkpoint1.
        out += "\n" + (name ? *name : "Checkpoint" + std::to_string(k)) + ": " + Ms(at - previous) + " ms.";
        previous = at;
    }
    return out;
}

// Nothing is stopped or cleared; a later call logs again with a larger total.
std::string ExecutionTimer::Dispose() {
    std::string report = Report();
    Engine::Log::Info(report);
    return report;
}

} // namespace Match3
