#pragma once
#include <functional>
#include <string_view>

namespace Framework::Tables {

// The one place through which the table layer writes its diagnostics. By default the lines go to
// the engine log with the gate's level prefixes; the application installs its own sink (the debug
// gate, which writes only in debug builds) once it starts.
class TableLog {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Log(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    // Lines that must reach the engine log in every build, bypassing the sink.
    static void Engine(std::string_view text);

    // An empty sink restores the default.
    static void SetSink(Sink sink);
};

} // namespace Framework::Tables
