#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Match3 {

// A stopwatch with named checkpoints whose report goes to the log; on the engine's unscaled clock.
class ExecutionTimer {
public:
    explicit ExecutionTimer(std::string title);

    // Records a checkpoint: milliseconds since the start and its name.
    void Flash(std::optional<std::string> name = std::nullopt);
    // Writes the report to the log and answers it.
    std::string Dispose();
    // The report as Dispose writes it.
    std::string Report() const;

    const std::vector<std::pair<double, std::optional<std::string>>>& checkpoints() const { return m_checkpoints; }

private:
    static double NowMs();
    double m_start = 0;
    std::string m_title;
    std::vector<std::pair<double, std::optional<std::string>>> m_checkpoints;
};

} // namespace Match3
