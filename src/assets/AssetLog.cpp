/*
 * Routes asset messages along two paths. The debug functions go through Debug, which hands them to
 * the installed sink or else to the engine log; the Engine functions write to the engine log
 * directly. SetDebugSink replaces the single sink that both sides share through DebugSink.
 */
#include "src/assets/AssetLog.h"

#include "engine/core/Log.h"

namespace Framework::Asset {
namespace {

AssetLog::Sink& DebugSink() {
    static AssetLog::Sink sink;
    return sink;
}

void Debug(AssetLog::Level level, std::string_view message) {
    // An installed sink replaces the engine log rather than adding to it; an empty one tests false
    // and falls through to the switch.
    if (const AssetLog::Sink& sink = DebugSink()) {
        sink(level, message);
        return;
    }
    switch (level) {
    case AssetLog::Level::Log: Engine::Log::Info(message); break;
    case AssetLog::Level::Warning: Engine::Log::Warning(message); break;
    case AssetLog::Level::Error: Engine::Log::Error(message); break;
    }
}

} // namespace

void AssetLog::Log(std::string_view message) { Debug(Level::Log, message); }
void AssetLog::LogWarning(std::string_view message) { Debug(Level::Warning, message); }
void AssetLog::LogError(std::string_view message) { Debug(Level::Error, message); }

void AssetLog::EngineLog(std::string_view message) { Engine::Log::Info(message); }
void AssetLog::EngineWarning(std::string_view message) { Engine::Log::Warning(message); }
void AssetLog::EngineError(std::string_view message) { Engine::Log::Error(message); }

void AssetLog::SetDebugSink(Sink sink) { DebugSink() = std::move(sink); }

} // namespace Framework::Asset
