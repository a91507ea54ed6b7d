#pragma once
#include <exception>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "src/app/BetaLog.h"

// Plain forwards to the engine log, for code that wants no gate and no prefix.
class LogUtil {
public:
    static void Log(std::string_view info) { Engine::Log::Info(info); }
    static void LogWarning(std::string_view info) { Engine::Log::Warning(info); }
    static void LogError(std::string_view info) { Engine::Log::Error(info); }
    static void Exception(const std::exception& exception, const Engine::Object* context = nullptr) {
        BetaLog::Log::Exception(exception, context);
    }
};
