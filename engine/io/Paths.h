#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Where the game finds its files. All paths are plain strings with '/' separators.
//  - Shipped folder: read-only data installed next to the executable ("<exe dir>/shipped"), or
//    $LANTERVALE_SHIPPED.
//  - Built-in folder: the engine's built-in resources ("<exe dir>/builtin"), or $LANTERVALE_BUILTIN.
//  - Writable folder: saves and downloads. "--data DIR" when given, else $LANTERVALE_DATA, else
//    $XDG_DATA_HOME/lantervale, else ~/.local/share/lantervale; created on first use.
// A value set through a setter wins over everything else (tests, the command line).
class Paths {
public:
    static std::string ExecutableFolder();
    static std::string ShippedFolder();
    static std::string BuiltinFolder();
    // Creates the folder when it does not exist yet (a failure is logged; the path is still returned).
    static std::string WritableFolder();

    static void SetShippedFolder(std::optional<std::string> folder);
    static void SetBuiltinFolder(std::optional<std::string> folder);
    static void SetWritableFolder(std::optional<std::string> folder);
    // Takes "--data DIR" or "--data=DIR" from the command line, when present, as the writable folder.
    // Returns false when "--data" has no value.
    static bool ApplyCommandLine(int argc, const char* const* argv);
    // Forgets every setter value (tests).
    static void ResetOverrides();

    // Joins parts with single '/' separators. Empty parts are skipped, and a later part never restarts
    // the path: Join("a", "/b") is "a/b", not "/b".
    template <class... Parts> static std::string Join(std::string_view first, const Parts&... rest) {
        std::string path(first);
        (Append(path, std::string_view(rest)), ...);
        return path;
    }

    // True for a relative path that stays inside the folder it is joined to: not empty, not absolute,
    // no ".." component and no backslash. For names that come from outside (a server's file list).
    static bool IsSafeRelativePath(std::string_view path);

private:
    static void Append(std::string& path, std::string_view part);
};

} // namespace Engine
