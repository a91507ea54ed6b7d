#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Bytes.h"

namespace Engine {

// Whole-file reads and writes and the folder operations the game needs. Nothing here throws: failures
// come back as false or an empty optional, with the reason in *error when the caller asks for it.
class Files {
public:
    using Path = std::filesystem::path;

    static std::optional<std::string> ReadText(const Path& path, std::string* error = nullptr);
    static std::optional<Bytes> ReadBytes(const Path& path, std::string* error = nullptr);

    // Replace the whole file, creating its folder when missing. Not atomic: a crash can leave a short
    // file. Use WriteAtomic for anything that must survive one.
    static bool WriteText(const Path& path, std::string_view text, std::string* error = nullptr);
    static bool WriteBytes(const Path& path, ByteSpan bytes, std::string* error = nullptr);
    static bool AppendText(const Path& path, std::string_view text, std::string* error = nullptr);

    // Replaces the file so that a reader (or the next run after a crash or power loss) sees either the
    // old or the new contents, never a mix: the bytes go to a temporary file in the same folder, which
    // is flushed to disk and renamed over the target, and then the folder itself is flushed.
    static bool WriteAtomic(const Path& path, std::string_view contents, std::string* error = nullptr);
    // Removes temporary files that an interrupted WriteAtomic of this path left behind; returns how
    // many were removed.
    static int RemoveAtomicLeftovers(const Path& path);

    static bool Exists(const Path& path);
    static bool IsFile(const Path& path);
    static bool IsDirectory(const Path& path);
    // Creates the folder and its parents; true when it exists afterwards.
    static bool CreateDirectories(const Path& path, std::string* error = nullptr);
    // Deletes a file; true when nothing is left at the path (a missing file counts as deleted).
    static bool DeleteFile(const Path& path, std::string* error = nullptr);
    // Deletes a folder with everything in it; true when nothing is left at the path.
    static bool DeleteDirectory(const Path& path, std::string* error = nullptr);
    // Every regular file below the folder (or only directly in it), as paths with '/' separators that
    // start with the folder as given, sorted by name so results do not depend on the file system.
    // Empty when the folder does not exist.
    static std::vector<std::string> ListFiles(const Path& folder, bool recursive = true);
    // Copies a file, creating the target's folder and replacing an existing target.
    static bool CopyFile(const Path& from, const Path& to, std::string* error = nullptr);
    static std::optional<std::uint64_t> FileSize(const Path& path);
    // Bytes available to this process on the file system holding the path (the nearest existing
    // ancestor is asked when the path itself does not exist yet).
    static std::optional<std::uint64_t> FreeSpace(const Path& path);
};

} // namespace Engine
