/*
 * Checks an address and passes it to the installed launcher, or logs it when none is set.
 */
#include "engine/platform/UrlOpener.h"

#include <cctype>

#include "engine/core/Log.h"

namespace Engine {

namespace {

UrlOpener::Launcher& CurrentLauncher() {
    static UrlOpener::Launcher launcher;
    return launcher;
}

} // namespace

bool UrlOpener::IsSafeWebAddress(const std::string& url) {
    static const std::string scheme = "https://";
    // The size test refuses a bare scheme; the comparison is case-sensitive, so an upper-case
    // scheme is refused too.
    if (url.size() <= scheme.size() || url.compare(0, scheme.size(), scheme) != 0) return false;
    // The host runs to the first '/', '?' or '#', so a port stays part of it.
    size_t end = url.find_first_of("/?#", scheme.size());
    if (end == std::string::npos) end = url.size();
    const std::string host = url.substr(scheme.size(), end - scheme.size());
    if (host.empty() || host.front() == '.' || host.front() == ':') return false;
    for (char c : host) {
        // isalnum is undefined for negative values, which a plain char can hold.
        const unsigned char u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '.' && c != '-' && c != ':') return false;
    }
    // Covers the path and query too: a space or control character anywhere refuses the address.
    for (char c : url) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsSafeWebAddress(url)) {
        Log::Warning("Not opening \"" + url + "\": only https addresses with a host are opened");
        return false;
    }
    if (auto& launcher = CurrentLauncher()) {
        launcher(url);
    } else {
        Log::Info("Opening web address " + url);
    }
    return true;
}

void UrlOpener::SetLauncher(Launcher launcher) {
    CurrentLauncher() = std::move(launcher);
}

} // namespace Engine
