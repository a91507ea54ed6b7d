/*
 * Resolves the folders the game reads from and writes to, and does plain string work on paths.
 * Each configurable folder is looked up in a fixed order: a value set by the program, then the
 * environment, then a default beside the executable or under the user's data folder. The set
 * values live in one mutex-guarded object that is consulted on each lookup, so a change takes
 * effect at the next call.
 */
#include "engine/io/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include <pwd.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {

struct PathOverrides {
    std::mutex mutex;
    std::optional<std::string> shipped;
    std::optional<std::string> builtin;
    std::optional<std::string> writable;
};

PathOverrides& Overrides() {
    static PathOverrides overrides;
    return overrides;
}

// The pointer to member picks the folder; the value is copied out while the lock is held, so no
// reference outlives it.
std::optional<std::string> Override(std::optional<std::string> PathOverrides::*member) {
    PathOverrides& o = Overrides();
    std::lock_guard<std::mutex> lock(o.mutex);
    return o.*member;
}

void SetOverride(std::optional<std::string> PathOverrides::*member, std::optional<std::string> value) {
    PathOverrides& o = Overrides();
    std::lock_guard<std::mutex> lock(o.mutex);
    o.*member = std::move(value);
}

std::optional<std::string> Env(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so the next choice applies.
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

std::string HomeFolder() {
    if (auto home = Env("HOME")) return *home;
    // HOME can be absent from the environment; the password database is asked next, and the
    // temporary folder is the last resort.
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return fs::temp_directory_path().generic_string();
}

std::string WritableLocation() {
    if (auto set = Override(&PathOverrides::writable)) return *set;
    if (auto env = Env("LANTERVALE_DATA")) return *env;
    // XDG says a relative XDG_DATA_HOME is to be ignored.
    if (auto xdg = Env("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute())
        return Paths::Join(*xdg, "lantervale");
    return Paths::Join(HomeFolder(), ".local/share/lantervale");
}

} // namespace

std::string Paths::ExecutableFolder() {
    std::error_code ec;
    // On Linux this link names the running binary, so the result does not depend on the working
    // directory, which serves only when the link cannot be read.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return fs::current_path(ec).generic_string();
    return exe.parent_path().generic_string();
}

std::string Paths::ShippedFolder() {
    if (auto set = Override(&PathOverrides::shipped)) return *set;
    if (auto env = Env("LANTERVALE_SHIPPED")) return *env;
    return Join(ExecutableFolder(), "shipped");
}

std::string Paths::BuiltinFolder() {
    if (auto set = Override(&PathOverrides::builtin)) return *set;
    if (auto env = Env("LANTERVALE_BUILTIN")) return *env;
    return Join(ExecutableFolder(), "builtin");
}

std::string Paths::WritableFolder() {
    std::string folder = WritableLocation();
    std::string error;
    if (!Files::IsDirectory(folder) && !Files::CreateDirectories(folder, &error))
        Log::Error("Cannot create the writable folder: " + error);
    return folder;
}

void Paths::SetShippedFolder(std::optional<std::string> folder) {
    SetOverride(&PathOverrides::shipped, std::move(folder));
}
void Paths::SetBuiltinFolder(std::optional<std::string> folder) {
    SetOverride(&PathOverrides::builtin, std::move(folder));
}
void Paths::SetWritableFolder(std::optional<std::string> folder) {
    SetOverride(&PathOverrides::writable, std::move(folder));
}

bool Paths::ApplyCommandLine(int argc, const char* const* argv) {
    // Starts after the program name. Other arguments are skipped, and when the option is given
    // twice the last value wins.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--data") {
            if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) return false;
            SetWritableFolder(std::string(argv[i + 1]));
            ++i;
        } else if (arg.starts_with("--data=")) {
            if (arg.size() == 7) return false;
            SetWritableFolder(std::string(arg.substr(7)));
        }
    }
    return true;
}

void Paths::ResetOverrides() {
    SetShippedFolder(std::nullopt);
    SetBuiltinFolder(std::nullopt);
    SetWritableFolder(std::nullopt);
}

void Paths::Append(std::string& path, std::string_view part) {
    while (!part.empty() && part.front() == '/')
        part.remove_prefix(1);
    if (part.empty()) return;
    // An empty path gets no separator, so Join("", "b") stays the relative "b", and "a/" gains no
    // second slash.
    if (!path.empty() && path.back() != '/') path += '/';
    path += part;
}

bool Paths::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // For "a/b" the loop checks "a" from 0 and "b" from 2, then start becomes 4, past the size of
    // 3, and it ends. Only a whole ".." component is refused, so "a..b" passes.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

} // namespace Engine
