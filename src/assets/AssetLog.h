#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Framework::Asset {

// The asset layer's two log paths. Most messages are debug messages that the framework's logging gate
// decides about; a few (loader failures, version-file errors, refused names) always go to the engine
// log. The gate is a seam: the framework installs its own once it exists, until then debug messages go
// to the engine log as well.
class AssetLog {
public:
    enum class Level { Log, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    // Debug-gated messages.
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // Engine log, written in every build.
    static void EngineLog(std::string_view message);
    static void EngineWarning(std::string_view message);
    static void EngineError(std::string_view message);

    // An empty sink restores the default (the engine log).
    static void SetDebugSink(Sink sink);
};

} // namespace Framework::Asset
