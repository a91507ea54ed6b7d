/*
 * Builds the asset layer's paths from the engine's folders and the platform name, and offers
 * helpers for path texts and folder listings. The four path getters return references into one
 * record that Paths fills on first use, so a reference must not be kept across internal_Reset.
 */
#include "src/assets/FilePathTools.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "src/app/GameConfig.h"

namespace Framework::Asset {
namespace fs = std::filesystem;
namespace {

struct FixedPaths {
    std::string persistent;
    std::string persistentForWww;
    std::string streaming;
};

std::optional<FixedPaths>& Fixed() {
    static std::optional<FixedPaths> paths;
    return paths;
}

const FixedPaths& Paths() {
    auto& fixed = Fixed();
    if (!fixed) {
        FixedPaths p;
        p.persistent = Engine::Paths::WritableFolder() + "/DownLoad/" + GameConfig::TargetPlatformName;
        p.persistentForWww = "file://" + p.persistent;
        p.streaming = Engine::Paths::ShippedFolder() + "/" + GameConfig::TargetPlatformName;
        fixed = std::move(p);
    }
    return *fixed;
}

// Stops at the first regular file at any depth. The error code keeps the walk from throwing on a
// folder it cannot read; such a walk ends and counts as finding nothing.
bool HasFileBelow(const fs::path& folder) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) return true;
    return false;
}

} // namespace

const std::string& FilePathTools::persistentDataPath_Platform() {
    return Paths().persistent;
}
const std::string& FilePathTools::persistentDataPath_Platform_ForWWWLoad() {
    return Paths().persistentForWww;
}
const std::string& FilePathTools::streamingAssetsPath_Platform() {
    return Paths().streaming;
}
const std::string& FilePathTools::streamingAssetsPath_Platform_ForWWWLoad() {
    return Paths().streaming;
}

std::string FilePathTools::NormalizePath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string FilePathTools::GetBundleLoadPath(const std::string& relativePath) {
    return persistentDataPath_Platform() + "/" + relativePath;
}

void FilePathTools::CreateFolder(const std::string& path) {
    if (!Engine::Files::IsDirectory(path)) Engine::Files::CreateDirectories(path);
}

// "a/b.txt" creates "a"; a bare "b.txt" has no parent, so nothing is created.
void FilePathTools::CreateFolderByFilePath(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) CreateFolder(parent.generic_string());
}

// Later matches stay: "a/b/a" with "a" replaced by "x" gives "x/b/a". An empty oldValue matches at
// the start, so newValue is put in front.
std::string FilePathTools::ReplaceFirst(const std::string& str, const std::string& oldValue,
                                        const std::string& newValue) {
    const size_t at = str.find(oldValue);
    if (at == std::string::npos) return str;
    return str.substr(0, at) + newValue + str.substr(at + oldValue.size());
}

std::vector<std::string> FilePathTools::GetSubFoldPaths(const std::string& path) {
    std::vector<std::string> folders;
    std::error_code ec;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec) && HasFileBelow(it->path())) folders.push_back(it->path().generic_string());
    // Directory iteration has no defined order, so the sort makes the result repeatable.
    std::sort(folders.begin(), folders.end());
    return folders;
}

std::vector<std::string> FilePathTools::GetFilePaths(const std::string& path) {
    std::vector<std::string> files;
    for (const std::string& file : Engine::Files::ListFiles(path, false)) {
        const fs::path p(file);
        // A name that starts with its only dot has no extension, so ".DS_Store" must be compared
        // as a whole file name.
        if (p.extension() == ".meta" || p.filename() == ".DS_Store") continue;
        files.push_back(file);
    }
    return files;
}

void FilePathTools::internal_Reset() {
    Fixed().reset();
}

} // namespace Framework::Asset
