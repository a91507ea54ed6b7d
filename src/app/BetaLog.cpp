/*
 * Turns messages, exceptions and source locations into text and passes the lines on to the
 * engine's log. The logging calls go through WithContext, which adds the context object's name,
 * and exceptions are first put into words by Describe.
 */
#include "src/app/BetaLog.h"

#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/StackTrace.h"
#include "src/app/TypeName.h"

namespace BetaLog {
namespace {

// A null context leaves the message as it is. Otherwise a second line names the object; typeid on
// the dereferenced pointer gives the most derived type, so a subclass appears under its own name.
std::string WithContext(std::string_view message, const Engine::Object* context) {
    std::string line(message);
    if (!context) return line;
    std::string name;
    if (auto* go = dynamic_cast<const Engine::GameObject*>(context))
        name = go->Name();
    else if (auto* c = dynamic_cast<const Engine::Component*>(context))
        name = c->Name() + " (" + TypeName::Of(typeid(*c)) + ")";
    else
        name = TypeName::Of(typeid(*context));
    return line + "\n(context: " + name + ")";
}

} // namespace

void Log::Info(std::string_view message, const Engine::Object* context) {
    Engine::Log::Info(WithContext(message, context));
}
void Log::Warning(std::string_view message, const Engine::Object* context) {
    Engine::Log::Warning(WithContext(message, context));
}
void Log::Error(std::string_view message, const Engine::Object* context) {
    Engine::Log::Error(WithContext(message, context));
}

std::string Log::Describe(const std::exception& exception) {
    return TypeName::Of(typeid(exception)) + ": " + exception.what();
}

void Log::Exception(const std::exception& exception, const Engine::Object* context) {
    Engine::Log::Exception(WithContext(Describe(exception), context));
}

// Rethrowing is the way to look inside an exception_ptr. Catching by reference keeps the thrown
// type, which Describe prints; a thrown int, say, ends in the catch-all. A null pointer logs
// nothing.
void Log::Exception(std::exception_ptr exception, const Engine::Object* context) {
    if (!exception) return;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        Exception(e, context);
    } catch (...) {
        Engine::Log::Exception(WithContext("unknown exception", context));
    }
}

std::string Log::GetStacksInfo() {
    std::string out;
    for (const auto& frame : Engine::StackTrace::Capture(1))
        out += frame + "\n";
    return out;
}

// The sample below is cut at the parenthesis, then after the last space, leaving
// "Ns::Type::Method"; the last "::" splits off the method, and the one before it drops the
// namespace. The result is "Type.Method(): ". A free function has no "::" and keeps an empty type.
std::string Log::GetStackInfo(std::source_location where) {
    // function_name() reads like "void Ns::Type::Method(int)": keep "Type" and "Method".
    std::string fn = where.function_name();
    auto paren = fn.find('(');
    std::string qualified = fn.substr(0, paren);
    if (auto space = qualified.rfind(' '); space != std::string::npos)
        qualified = qualified.substr(space + 1);
    std::string method = qualified, type;
    if (auto sep = qualified.rfind("::"); sep != std::string::npos) {
        method = qualified.substr(sep + 2);
        type = qualified.substr(0, sep);
        if (auto outer = type.rfind("::"); outer != std::string::npos) type = type.substr(outer + 2);
    }
    return TextFormat::Format("{0}.{1}(): ", type, method);
}

} // namespace BetaLog
