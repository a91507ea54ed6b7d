/*
 * Wraps std::filesystem for the asset layer, mostly with the overloads that throw, so callers must
 * expect exceptions. Writing goes through Write, and the listings and emptiness tests go through
 * Sorted, which makes their order repeatable. The emptiness tests build on each other: HasNoFile
 * looks at one folder, IsEmptyDirectory repeats it downwards, and IsEmptyOrNotExit also accepts a
 * missing path.
 */
#include "src/assets/FileUtil.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/io/NameCase.h"
#include "src/assets/AssetUtils.h"
#include "src/assets/FilePathTools.h"

namespace fs = std::filesystem;
using Framework::Asset::AssetUtils;
using Framework::Asset::FilePathTools;

namespace {

void Write(const std::string& path, const std::string& filename, const std::string& info,
           std::ios::openmode mode) {
    fs::create_directories(path);
    const fs::path file = fs::path(path) / filename;
    // Binary mode keeps the line end a single '\n' on every platform; mode decides between
    // replacing and appending.
    std::ofstream out(file, std::ios::binary | mode);
    if (!out)
        throw fs::filesystem_error("cannot open for writing", file,
                                   std::make_error_code(std::errc::io_error));
    out << info << '\n';
}

// Returns either the sub-folders or everything else directly in the folder, as full paths. A
// missing folder throws.
std::vector<fs::path> Sorted(const fs::path& folder, bool directories) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_directory() == directories) out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

// With "a/x.txt" and "b.txt" in the folder, "a/x.txt" comes first, because sub-folders are
// finished before the folder's own files.
void Collect(const fs::path& folder, std::vector<std::string>& out) {
    for (const fs::path& sub : Sorted(folder, true))
        Collect(sub, out);
    for (const fs::path& file : Sorted(folder, false))
        if (file.extension() != ".meta") out.push_back(file.generic_string());
}

} // namespace

bool FileUtil::IsFileExistsInPersistetntDataPath(const std::string& path, const std::string& md5) {
    const std::string full = FilePathTools::persistentDataPath_Platform() + "/" + path;
    if (!fs::is_regular_file(full)) return false;
    std::optional<std::string> actual = AssetUtils::BuildFileMd5(full);
    // A file whose hash cannot be had counts as not present.
    return actual && Engine::EqualsIgnoreCase(*actual, md5);
}

void FileUtil::Rename(const std::string& oldPath, const std::string& newPath) {
    if (fs::exists(newPath)) fs::remove(newPath);
    fs::rename(oldPath, newPath);
}

void FileUtil::CreateFile(const std::string& path, const std::string& filename, const std::string& info) {
    Write(path, filename, info, std::ios::trunc);
}

void FileUtil::AppendText(const std::string& path, const std::string& filename, const std::string& info) {
    Write(path, filename, info, std::ios::app);
}

std::vector<std::string> FileUtil::GetFiles(const std::string& path) {
    std::vector<std::string> files;
    if (fs::is_directory(path)) Collect(path, files);
    return files;
}

void FileUtil::CreateDirectory(const std::string& filePath) {
    if (filePath.empty()) return;
    const fs::path parent = fs::path(filePath).parent_path();
    if (!parent.empty() && !fs::exists(parent)) fs::create_directories(parent);
}

void FileUtil::CopyFile(const std::string& fromFilePath, const std::string& toFilePath) {
    CreateDirectory(toFilePath);
    // Without overwrite_existing, copy_file would report an error when the target exists.
    fs::copy_file(fromFilePath, toFilePath, fs::copy_options::overwrite_existing);
}

bool FileUtil::HasNoFile(const std::string& folder) {
    for (const fs::path& file : Sorted(folder, false)) {
        const std::string name = file.filename().string();
        if (name == ".DS_Store") continue;
        // "Icons.meta" is ignored while a folder "Icons" lies beside it; without that folder it
        // counts as a file.
        if (file.extension() == ".meta" && fs::is_directory(file.parent_path() / file.stem())) continue;
        return false;
    }
    return true;
}

bool FileUtil::IsEmptyDirectory(const std::string& folder) {
    // This folder's own files are checked first, so the descent into sub-folders starts only when
    // there are none.
    if (!HasNoFile(folder)) return false;
    for (const fs::path& sub : Sorted(folder, true))
        if (!IsEmptyDirectory(sub.string())) return false;
    return true;
}

bool FileUtil::IsEmptyOrNotExit(const std::string& path) {
    // The existence test must come first, since listing a missing folder throws.
    return !fs::exists(path) || IsEmptyDirectory(path);
}

void FileUtil::DeleteFile(const std::string& path) {
    // A path that does not exist is no error here; a folder that still has content throws.
    fs::remove(path);
}
