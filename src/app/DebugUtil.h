#pragma once
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "src/app/TextFormat.h"

// The logging gate most of the game writes through: lines reach the engine log only in debug
// builds (GameConfig::DebugEnable), marked "[I]> ", "[W]> " or "[E]> ". With arguments the text is
// a composite format ("{0}"); without, it is written as it stands, braces included. Never throws.
class DebugUtil {
public:
    template <class... A> static void Log(std::string_view str, const A&... args) {
        Write(Engine::LogType::Log, "[I]> ", str, args...);
    }
    template <class... A> static void LogWarning(std::string_view str, const A&... args) {
        Write(Engine::LogType::Warning, "[W]> ", str, args...);
    }
    template <class... A> static void LogError(std::string_view str, const A&... args) {
        Write(Engine::LogType::Error, "[E]> ", str, args...);
    }

    // The composite format of `str` with the arguments; throws TextFormat::FormatError for a bad format.
    template <class... A> static std::string GetLogString(std::string_view str, const A&... args) {
        return TextFormat::Format(str, args...);
    }

    static void LogTime(std::string_view step) {}
    static void Assert(bool test, std::string_view assertString) {}
    static void FixMaterialInEditor(Engine::Object* object) {}
    static void ExportToLocal(std::string_view info) {}
    static void AppendTextToPersistent(std::string_view filePath, std::string_view txt) {}

    static bool Enabled();

private:
    template <class... A>
    static void Write(Engine::LogType type, const char* prefix, std::string_view str, const A&... args) {
        if (!Enabled()) return;
        std::string text;
        if constexpr (sizeof...(A) == 0) {
            text = std::string(str);
        } else {
            try {
                text = TextFormat::Format(str, args...);
            } catch (const TextFormat::FormatError&) {
                // A malformed format must not take its caller down; the text goes out unformatted.
                text = std::string(str);
            }
        }
        Engine::Log::Write(type, prefix + text);
    }
};
