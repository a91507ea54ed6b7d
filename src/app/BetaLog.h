#pragma once
#include <exception>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "src/app/TextFormat.h"

namespace BetaLog {

// The ungated log facade: every build writes through it. Lines with a context object name it, so
// a line can be traced to the object that wrote it.
class Log {
public:
    static constexpr bool SHOW_STACK = true;

    static void Info(std::string_view message, const Engine::Object* context = nullptr);
    // Any value with a text form (numbers, names of enumerations that provide ToString).
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static void Info(
        const T& message, const Engine::Object* context = nullptr) {
        Info(std::string_view(TextFormat::ToText(message)), context);
    }
    static void Warning(std::string_view message, const Engine::Object* context = nullptr);
    static void Error(std::string_view message, const Engine::Object* context = nullptr);
    static void Exception(const std::exception& exception, const Engine::Object* context = nullptr);
    // For a catch (...) block: whatever was thrown, standard exception or not.
    static void Exception(std::exception_ptr exception, const Engine::Object* context = nullptr);

    template <class... A> static void InfoFormat(std::string_view format, const A&... args) {
        Info(TextFormat::Format(format, args...));
    }
    template <class... A>
    static void InfoFormat(const Engine::Object* context, std::string_view format, const A&... args) {
        Info(TextFormat::Format(format, args...), context);
    }
    template <class... A> static void WarningFormat(std::string_view format, const A&... args) {
        Warning(TextFormat::Format(format, args...));
    }
    template <class... A>
    static void WarningFormat(const Engine::Object* context, std::string_view format, const A&... args) {
        Warning(TextFormat::Format(format, args...), context);
    }
    template <class... A> static void ErrorFormat(std::string_view format, const A&... args) {
        Error(TextFormat::Format(format, args...));
    }
    template <class... A>
    static void ErrorFormat(const Engine::Object* context, std::string_view format, const A&... args) {
        Error(TextFormat::Format(format, args...), context);
    }

    static void Assertion(std::string_view message, const Engine::Object* context) {}
    static void LogFile(std::string_view message, int level) {}
    static bool LogEnable() { return true; }
    static void Release() {}

    // The call stack, one frame per line, without this call and its caller's call into it.
    static std::string GetStacksInfo();
    // "Type.Method(): " of the code that called the function asking (pass nothing: the default
    // argument captures the asking function's caller site).
    static std::string GetStackInfo(std::source_location where = std::source_location::current());

    // The exception channel's text of an exception: its type and its message.
    static std::string Describe(const std::exception& exception);
};

} // namespace BetaLog
