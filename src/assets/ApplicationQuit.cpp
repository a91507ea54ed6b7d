/*
 * Asks the installed source whether the program is quitting, or the current engine runtime if
 * there is none; without a runtime the answer is no.
 */
#include "src/assets/ApplicationQuit.h"

#include "engine/core/Runtime.h"

namespace Framework::Asset {
namespace {

std::function<bool()>& Source() {
    static std::function<bool()> source;
    return source;
}

} // namespace

bool ApplicationQuit::IsSet() {
    if (const auto& source = Source()) return source();
    const Engine::Runtime* runtime = Engine::Runtime::Current();
    return runtime && runtime->IsQuitting();
}

void ApplicationQuit::SetSource(std::function<bool()> source) {
    Source() = std::move(source);
}

} // namespace Framework::Asset
