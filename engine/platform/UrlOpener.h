#pragma once
#include <functional>
#include <string>

namespace Engine {

// Opens a web address in the system browser. Only an "https://" address with a host goes out; any
// other text is logged and dropped, so an address that came from outside can never start a local
// file, a script or a plain-text connection. The desktop stand-in logs the address it would open; a
// launcher set by a test (or a shell that has a browser) receives it instead.
class UrlOpener {
public:
    using Launcher = std::function<void(const std::string& url)>;

    // True for "https://host..." with a non-empty host of letters, digits, '.', '-' or ':' (a port).
    static bool IsSafeWebAddress(const std::string& url);
    // False (and logged) when the address is not safe; otherwise handed to the launcher.
    static bool Open(const std::string& url);
    // An empty launcher goes back to the stand-in.
    static void SetLauncher(Launcher launcher);
};

} // namespace Engine
