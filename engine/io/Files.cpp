/*
 * Wraps whole-file reads, writes and folder operations over std::filesystem, streams and POSIX
 * calls. Plain reads and writes funnel through ReadWhole and WriteWhole, which differ per caller
 * only in container type or open mode. WriteAtomic works on a raw descriptor instead, because it
 * has to flush to disk before it renames. Failures pass through Fail, which fills the caller's
 * optional error string. The one piece of shared state is the atomic counter that numbers
 * temporary files.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Engine {
namespace fs = std::filesystem;

namespace {

// Returns false in every case, so a bool function can report and leave in one statement; ReadWhole
// ignores the result and returns nullopt itself.
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// Reads errno, so call it straight after the failed call, before anything else can overwrite the
// value.
std::string ErrnoText(const std::string& what, const fs::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// WriteAtomic names its files with this prefix and RemoveAtomicLeftovers searches for it, so both
// must keep using it. For "a/save.json" it gives "save.json.tmp-".
std::string TempPrefix(const fs::path& path) {
    return path.filename().string() + ".tmp-";
}

bool EnsureParent(const fs::path& path, std::string* error) {
    fs::path parent = path.parent_path();
    // A bare file name has no parent part and lands in the current folder, so there is nothing to
    // create.
    if (parent.empty()) return true;
    return Files::CreateDirectories(parent, error);
}

// One write may take fewer bytes than asked: if 6 of 10 are accepted, the loop moves the pointer
// by 6 and offers the remaining 4. On failure errno is left for the caller's message.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // A signal interrupted the call before any byte was written, so the same range is
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

template <class Container> std::optional<Container> ReadWhole(const fs::path& path, std::string* error) {
    std::error_code ec;
    // Checked first because opening a folder as a stream can succeed on some platforms and fail
    // only at the read, with a less useful message.
    if (fs::is_directory(path, ec)) {
        Fail(error, "is a folder: " + path.string());
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(error, ErrnoText("cannot open", path));
        return std::nullopt;
    }
    Container data;
    char buffer[64 * 1024];
    // The last, partly filled read sets the fail state but still delivers bytes, hence the gcount
    // test. A 100 KiB file gives 65536 bytes, then 36864, then 0, which ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        data.insert(data.end(), buffer, buffer + in.gcount());
    }
    // Reaching the end of the file also sets the fail bit, so only bad() tells a real read error
    // from a normal finish.
    if (in.bad()) {
        Fail(error, "read failed: " + path.string());
        return std::nullopt;
    }
    return data;
}

bool WriteWhole(const fs::path& path, const char* data, size_t size, std::ios::openmode mode,
                std::string* error) {
    if (!EnsureParent(path, error)) return false;
    std::ofstream out(path, mode | std::ios::binary);
    if (!out) return Fail(error, ErrnoText("cannot open", path));
    out.write(data, static_cast<std::streamsize>(size));
    // Forces buffered bytes out before the check below; an error first met in the stream's
    // destructor would go unreported.
    out.flush();
    if (!out) return Fail(error, "write failed: " + path.string());
    return true;
}

} // namespace

std::optional<std::string> Files::ReadText(const Path& path, std::string* error) {
    return ReadWhole<std::string>(path, error);
}

std::optional<Bytes> Files::ReadBytes(const Path& path, std::string* error) {
    return ReadWhole<Bytes>(path, error);
}

bool Files::WriteText(const Path& path, std::string_view text, std::string* error) {
    return WriteWhole(path, text.data(), text.size(), std::ios::trunc, error);
}

bool Files::WriteBytes(const Path& path, ByteSpan bytes, std::string* error) {
    return WriteWhole(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), std::ios::trunc,
                      error);
}

bool Files::AppendText(const Path& path, std::string_view text, std::string* error) {
    return WriteWhole(path, text.data(), text.size(), std::ios::app, error);
}

bool Files::WriteAtomic(const Path& path, std::string_view contents, std::string* error) {
    // A path ending in a separator, such as "saves/", has an empty file name and could not be a
    // rename target.
    if (path.filename().empty()) return Fail(error, "not a file path: " + path.string());
    if (!EnsureParent(path, error)) return false;
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();

    // Unique per process and call, so two writers never share a temporary file.
    static std::atomic<unsigned> counter{0};
    fs::path temp;
    int fd = -1;
    // A name that is already taken moves on to the next counter value; any other error ends the
    // attempt at once, since a new name would not cure it.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder / (TempPrefix(path) + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // O_EXCL makes the call fail on an existing name instead of opening that file, so
        // leftovers from an earlier process with the same id are never written into.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return Fail(error, ErrnoText("cannot create", temp));
    }
    if (fd < 0) return Fail(error, "no free temporary name next to " + path.string());

    // Callers build the message before this runs, so the close and unlink here cannot change the
    // errno text it reports.
    auto abandon = [&](const std::string& message) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return Fail(error, message);
    };
    if (!WriteAll(fd, contents.data(), contents.size())) return abandon(ErrnoText("cannot write", temp));
    // Must come before the rename; otherwise the new name could reach the disk ahead of the data
    // and point to an incomplete file after a power loss.
    if (::fsync(fd) != 0) return abandon(ErrnoText("cannot flush", temp));
    int closed = ::close(fd);
    // Cleared even if close failed, so that abandon does not close the same number again, which
    // another thread may have been given by then.
    fd = -1;
    if (closed != 0) return abandon(ErrnoText("cannot close", temp));
    // The temporary file sits in the target's own folder, which keeps the rename within one
    // directory, where it replaces the old file in one step.
    if (::rename(temp.c_str(), path.c_str()) != 0) return abandon(ErrnoText("cannot rename over", path));

    // Without this the rename itself may not survive a power loss.
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Flushing the folder is best effort: the new contents are already in place, so a failure here
    // does not turn the result into false.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

int Files::RemoveAtomicLeftovers(const Path& path) {
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    const std::string prefix = TempPrefix(path);
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Something must follow the prefix. For "a.json", the name "a.json.tmp-12-0" matches,
        // while "a.json" and "a.json.bad" stay.
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) {
            // Kept apart from the loop's error code, so one file that cannot be removed does not
            // end the scan.
            std::error_code removeEc;
            if (fs::remove(it->path(), removeEc)) ++removed;
        }
    }
    return removed;
}

// A path whose status cannot be read counts as absent; IsFile and IsDirectory answer false in that
// case too.
bool Files::Exists(const Path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::IsFile(const Path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::IsDirectory(const Path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Files::CreateDirectories(const Path& path, std::string* error) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // What is at the path decides the result, not the error code, so a folder that already existed
    // or that another process just made counts as success.
    if (fs::is_directory(path)) return true;
    return Fail(error, "cannot create folder " + path.string() + ": " + ec.message());
}

bool Files::DeleteFile(const Path& path, std::string* error) {
    std::error_code ec;
    // Needed because fs::remove would also delete an empty folder.
    if (fs::is_directory(path, ec)) return Fail(error, "not a file: " + path.string());
    fs::remove(path, ec);
    if (ec) return Fail(error, "cannot delete " + path.string() + ": " + ec.message());
    return true;
}

bool Files::DeleteDirectory(const Path& path, std::string* error) {
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) return Fail(error, "cannot delete " + path.string() + ": " + ec.message());
    return true;
}

std::vector<std::string> Files::ListFiles(const Path& folder, bool recursive) {
    std::vector<std::string> files;
    std::error_code ec;
    // Generic because the recursive and flat iterators are different types. Both report into the
    // same ec, so a folder that cannot be opened skips the loop and leaves the list empty.
    auto collect = [&](auto iterator) {
        for (decltype(iterator) end; !ec && iterator != end; iterator.increment(ec)) {
            // A separate code for the type query: an entry that cannot be examined is left out
            // without stopping the walk.
            std::error_code typeEc;
            if (iterator->is_regular_file(typeEc)) files.push_back(iterator->path().generic_string());
        }
    };
    if (recursive)
        collect(fs::recursive_directory_iterator(folder, ec));
    else
        collect(fs::directory_iterator(folder, ec));
    std::sort(files.begin(), files.end());
    return files;
}

bool Files::CopyFile(const Path& from, const Path& to, std::string* error) {
    if (!EnsureParent(to, error)) return false;
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) return Fail(error, "cannot copy " + from.string() + " to " + to.string() + ": " + ec.message());
    return true;
}

std::optional<std::uint64_t> Files::FileSize(const Path& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return static_cast<std::uint64_t>(size);
}

std::optional<std::uint64_t> Files::FreeSpace(const Path& path) {
    std::error_code ec;
    fs::path probe = path.empty() ? fs::current_path(ec) : fs::absolute(path, ec);
    if (ec) return std::nullopt;
    // Climbs until something exists: with only "/data" present, "/data/new/a.bin" becomes
    // "/data/new" and then "/data". The last comparison stops at the root, which is its own
    // parent.
    while (!fs::exists(probe, ec) && probe.has_parent_path() && probe != probe.parent_path())
        probe = probe.parent_path();
    auto info = fs::space(probe, ec);
    if (ec) return std::nullopt;
    return static_cast<std::uint64_t>(info.available);
}

} // namespace Engine
