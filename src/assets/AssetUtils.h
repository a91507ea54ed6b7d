#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/Bytes.h"

namespace Framework::Asset {

class AssetBundle;

// Digests, local text files, folder copying and opening a bundle file, for the asset layer.
class AssetUtils {
public:
    // 32 lower-case hexadecimal digits of the MD5 of the text's UTF-8 bytes (a digest, not a cipher).
    static std::string EncryptWithMD5(const std::string& source);
    // The MD5 of a file's contents, read in pieces; empty when the file is missing or cannot be read
    // (a read failure is logged).
    static std::optional<std::string> BuildFileMd5(const std::string& filename);
    static std::string FormatMD5(Engine::ByteSpan data);
    static std::array<std::uint8_t, 16> CreateMD5(Engine::ByteSpan data);
    // The file's length in whole kilobytes (rounded down); 0 when missing.
    static int FileSize(const std::string& filename);
    // Deletes everything in the folder; the folder itself stays.
    static void Empty(const std::string& folder);
    // Copies every file except ".lab" files, folder by folder, replacing existing ones. False when a
    // copy in the top folder failed; a sub-folder's failure ends only that sub-folder.
    static bool CopyFiles(const std::string& sourcePath, const std::string& savePath);
    // Opens a bundle file with the entry limit of the settings. A missing file logs "AssetBundle
    // __<path>__ is not exist"; a file that is there but does not open is corrupt, and logs so as an
    // error in every build, with libzip's reason (and sets *corrupt). Both give null.
    static std::unique_ptr<AssetBundle>
    LoadLocalAssetBundle(const std::string& path, const std::string& bundleName, bool* corrupt = nullptr);
    static std::optional<std::string> ReadTextFromLocal(const std::string& path);
    static std::optional<std::string> ReadTextFromPersistent(const std::string& path) {
        return ReadTextFromLocal(path);
    }
    static bool FileExistAtPersistent(const std::string& filePath);
    static void SaveTextToPersistent(const std::string& filePath, const std::string& txt);
    static void SaveBytesToPersistent(const std::string& filePath, Engine::ByteSpan bytes);
    static void AppendTextToPersistent(const std::string& filePath, const std::string& txt);
};

} // namespace Framework::Asset
