/*
 * Gives the asset layer its file helpers: digests, reading and writing local files, folder work
 * and opening bundles. The three save functions share Write, which creates the parent folders
 * first and throws when the file cannot be opened or written. Readers report a missing file by an
 * empty result instead, and CopyFiles turns exceptions in its own folder into a log line and
 * false.
 */
#include "src/assets/AssetUtils.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "src/app/DebugUtil.h"
#include "src/assets/AssetBundle.h"
#include "src/assets/AssetBundleConfig.h"

namespace Framework::Asset {
namespace fs = std::filesystem;
namespace {

void CreateParent(const std::string& filePath) {
    fs::path parent = fs::path(filePath).parent_path();
    // A bare name such as "save.txt" has an empty parent, and there is no folder to create for it.
    if (!parent.empty()) fs::create_directories(parent);
}

void Write(const std::string& filePath, const char* data, size_t size, std::ios::openmode mode) {
    CreateParent(filePath);
    // Binary keeps line ends and raw bytes as given; the mode decides whether old content is
    // dropped (trunc) or kept in front (app).
    std::ofstream out(filePath, std::ios::binary | mode);
    if (!out)
        throw fs::filesystem_error("cannot open for writing", fs::path(filePath),
                                   std::make_error_code(std::errc::io_error));
    out.write(data, static_cast<std::streamsize>(size));
    if (!out)
        throw fs::filesystem_error("cannot write", fs::path(filePath),
                                   std::make_error_code(std::errc::io_error));
}

} // namespace

std::string AssetUtils::EncryptWithMD5(const std::string& source) {
    return Engine::Md5::Hex(source);
}

std::optional<std::string> AssetUtils::BuildFileMd5(const std::string& filename) {
    if (!Engine::Files::IsFile(filename)) return std::nullopt;
    return Engine::Md5::HexOfFile(filename);
}

std::string AssetUtils::FormatMD5(Engine::ByteSpan data) {
    return Engine::ToHex(data);
}

std::array<std::uint8_t, 16> AssetUtils::CreateMD5(Engine::ByteSpan data) {
    return Engine::Md5::Of(data);
}

int AssetUtils::FileSize(const std::string& filename) {
    auto size = Engine::Files::FileSize(filename);
    // Whole division: 1536 bytes give 1, while 1023 bytes give 0, the same as a missing file.
    return size ? static_cast<int>(*size / 1024) : 0;
}

void AssetUtils::Empty(const std::string& folder) {
    // Paths are collected before anything is deleted, so the folder does not change under its
    // iterator. A folder that cannot be listed throws to the caller.
    std::vector<fs::path> files, folders;
    for (const auto& entry : fs::directory_iterator(folder))
        (entry.is_directory() ? folders : files).push_back(entry.path());
    for (const fs::path& file : files)
        fs::remove(file);
    for (const fs::path& sub : folders)
        fs::remove_all(sub);
}

bool AssetUtils::CopyFiles(const std::string& sourcePath, const std::string& savePath) {
    std::vector<fs::path> folders;
    try {
        fs::create_directories(savePath);
        for (const auto& entry : fs::directory_iterator(sourcePath)) {
            if (entry.is_directory()) {
                folders.push_back(entry.path());
                continue;
            }
            // Folders were handled above, so this skips files alone; the comparison is
            // case-sensitive and ".LAB" is copied.
            if (entry.path().extension() == ".lab") continue;
            fs::copy_file(entry.path(), fs::path(savePath) / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        }
    } catch (const std::exception& e) {
        DebugUtil::LogError(std::string("CopyFiles: ") + e.what());
        return false;
    }
    // Sub-folders wait until the files here are done, so a failure above leaves them uncopied.
    // Their results are dropped: each call logs its own failure, and the remaining folders still
    // get their turn.
    for (const fs::path& sub : folders)
        CopyFiles(sub.string(), (fs::path(savePath) / sub.filename()).string());
    return true;
}

std::unique_ptr<AssetBundle> AssetUtils::LoadLocalAssetBundle(const std::string& path,
                                                              const std::string& bundleName, bool* corrupt) {
    // Cleared first, so the caller's flag has a meaning on every return, whatever it held before.
    if (corrupt) *corrupt = false;
    std::string reason;
    std::unique_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(path, bundleName, &reason);
    if (bundle) {
        bundle->SetMaxEntryBytes(AssetBundleConfig::Inst().MaxBundleEntryBytes);
        return bundle;
    }
    // Existence is checked after the failed open, to tell a damaged bundle from a missing one.
    if (Engine::Files::Exists(path)) {
        // Not a missing bundle but a damaged one: worth a line in every build, with libzip's reason.
        Engine::Log::Error("AssetBundle __" + path + "__ is corrupt: " + reason);
        if (corrupt) *corrupt = true;
    } else {
        DebugUtil::LogError("AssetBundle __" + path + "__ is not exist");
    }
    return nullptr;
}

std::optional<std::string> AssetUtils::ReadTextFromLocal(const std::string& path) {
    if (!Engine::Files::IsFile(path)) return std::nullopt;
    return Engine::Files::ReadText(path);
}

bool AssetUtils::FileExistAtPersistent(const std::string& filePath) {
    return Engine::Files::IsFile(filePath);
}

void AssetUtils::SaveTextToPersistent(const std::string& filePath, const std::string& txt) {
    Write(filePath, txt.data(), txt.size(), std::ios::trunc);
}

void AssetUtils::SaveBytesToPersistent(const std::string& filePath, Engine::ByteSpan bytes) {
    Write(filePath, reinterpret_cast<const char*>(bytes.data()), bytes.size(), std::ios::trunc);
}

void AssetUtils::AppendTextToPersistent(const std::string& filePath, const std::string& txt) {
    // Append mode creates the file when it is not there yet, so the first call needs no separate
    // save.
    Write(filePath, txt.data(), txt.size(), std::ios::app);
}

} // namespace Framework::Asset
