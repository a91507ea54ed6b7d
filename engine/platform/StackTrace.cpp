#include "engine/platform/StackTrace.h"

#if defined(__GLIBC__)
#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#endif

namespace Engine {

#if defined(__GLIBC__)
namespace {
// backtrace_symbols gives "module(mangled+0x12) [0xaddr]"; the mangled part is what people read.
std::string Readable(const char* symbol) {
    std::string line(symbol);
    auto open = line.find('(');
    auto plus = line.find('+', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return line;
    std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : mangled;
}
} // namespace

std::vector<std::string> StackTrace::Capture(int skip) {
    void* frames[64];
    const int count = backtrace(frames, 64);
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::vector<std::string> out;
    if (!symbols) return out;
    for (int i = 1 + (skip > 0 ? skip : 0); i < count; ++i)
        out.push_back(Readable(symbols.get()[i]));
    return out;
}
#else
std::vector<std::string> StackTrace::Capture(int) {
    return {};
}
#endif

} // namespace Engine
