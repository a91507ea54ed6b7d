#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace Framework::Asset {

// Copies files between local folders, each checked against its MD5 before it is written, several at
// once on worker threads while the caller waits. Nothing here logs or touches the engine: the outcome
// of each file comes back with the lines to log, for the caller to write on the main thread.
class LocalFileCopy {
public:
    struct Job {
        std::string Name;        // relative to both folders
        std::string Source;      // full path of the file to read
        std::string ExpectedMd5; // empty: no check
    };
    struct Outcome {
        bool Done = false;
        std::vector<std::pair<Engine::LogType, std::string>> Lines;
    };

    // One file: read whole, hash, write to destFolder/Name.
    static Outcome CopyOne(const Job& job, const std::string& destFolder);
    // Every job, outcomes in job order.
    static std::vector<Outcome> CopyAll(const std::vector<Job>& jobs, const std::string& destFolder);
};

} // namespace Framework::Asset
