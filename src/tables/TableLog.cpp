/*
 * Routes diagnostics by level through one shared, replaceable sink, which starts as the engine log
 * writer; Engine alone goes around it.
 */
#include "src/tables/TableLog.h"

#include "engine/core/Log.h"

#include <string>
#include <utility>

namespace Framework::Tables {
namespace {

void DefaultSink(TableLog::Level level, std::string_view text) {
    switch (level) {
    case TableLog::Level::Info:
        Engine::Log::Info(std::string("[I]> ").append(text));
        break;
    case TableLog::Level::Warning:
        Engine::Log::Warning(std::string("[W]> ").append(text));
        break;
    case TableLog::Level::Error:
        Engine::Log::Error(std::string("[E]> ").append(text));
        break;
    }
}

// Starts with DefaultSink, so lines logged before any SetSink call are written too.
TableLog::Sink& CurrentSink() {
    static TableLog::Sink sink = DefaultSink;
    return sink;
}

} // namespace

void TableLog::Log(std::string_view text) {
    CurrentSink()(Level::Info, text);
}
void TableLog::Warning(std::string_view text) {
    CurrentSink()(Level::Warning, text);
}
void TableLog::Error(std::string_view text) {
    CurrentSink()(Level::Error, text);
}
// Adds no level prefix, and reports at warning level.
void TableLog::Engine(std::string_view text) {
    Engine::Log::Warning(text);
}

void TableLog::SetSink(Sink sink) {
    // Keeps the sink from ever being empty, which lets the logging methods call it without a test.
    CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
}

} // namespace Framework::Tables
