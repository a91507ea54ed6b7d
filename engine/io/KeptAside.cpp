/*
 * Sets a file aside under a free ".bad" name in its own folder, either by writing given bytes
 * there or by renaming the file itself. Keep and Move both ask FreeName for the target first, so
 * copies already there keep their names, and at MaxCopies they give up with an error.
 */
#include "engine/io/KeptAside.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/io/Files.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {

// For "save.json", 0 gives "save.json.bad" and 2 gives "save.json.bad.2".
fs::path Numbered(const fs::path& original, int n) {
    std::string name = original.filename().string() + ".bad";
    if (n > 0) {
        name += '.';
        name += std::to_string(n);
    }
    return original.parent_path() / name;
}

bool Occupied(const fs::path& path) {
    // A dangling link still occupies its name.
    std::error_code ec;
    // When the status cannot be read, the type is none rather than not_found, so a doubtful name
    // counts as taken.
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

void FlushFolder(const fs::path& file) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::optional<fs::path> KeptAside::FreeName(const fs::path& original, std::string* error) {
    for (int n = 0; n < MaxCopies; ++n) {
        fs::path candidate = Numbered(original, n);
        if (!Occupied(candidate)) return candidate;
    }
    SetError(error, "already " + std::to_string(MaxCopies) + " kept copies of " + original.string());
    return std::nullopt;
}

// Stores the caller's bytes and does not touch the original, which stays under its own name.
std::optional<fs::path> KeptAside::Keep(const fs::path& original, std::string_view bytes,
                                        std::string* error) {
    auto target = FreeName(original, error);
    if (!target) return std::nullopt;
    if (!Files::WriteAtomic(*target, bytes, error)) return std::nullopt;
    return target;
}

std::optional<fs::path> KeptAside::Move(const fs::path& original, std::string* error) {
    auto target = FreeName(original, error);
    if (!target) return std::nullopt;
    // rename would silently replace an existing target, which is why a free name is looked up
    // first.
    if (::rename(original.c_str(), target->c_str()) != 0) {
        SetError(error, "cannot rename " + original.string() + " to " + target->string() + ": " +
                            std::strerror(errno));
        return std::nullopt;
    }
    // One flush covers both names, since source and target share the folder.
    FlushFolder(*target);
    return target;
}

} // namespace Engine
