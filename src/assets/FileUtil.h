#pragma once
#include <string>
#include <vector>

// File and folder operations of the asset layer and the test whether a bundle in the bundle folder is
// present and current. Failures of the file system pass to the caller as std::filesystem errors.
class FileUtil {
public:
    // The file exists below the bundle folder and its MD5 equals md5, letters compared without case.
    static bool IsFileExistsInPersistetntDataPath(const std::string& path, const std::string& md5);
    // Deletes an existing file at newPath, then moves oldPath there.
    static void Rename(const std::string& oldPath, const std::string& newPath);
    // Writes info and a line end as the whole file path/filename, creating its folder.
    static void CreateFile(const std::string& path, const std::string& filename, const std::string& info);
    static void AppendText(const std::string& path, const std::string& filename, const std::string& info);
    // Every file below the folder: each sub-folder's files first (sub-folders by name), then the
    // folder's own; ".meta" files left out. Empty when the folder does not exist.
    static std::vector<std::string> GetFiles(const std::string& path);
    // Creates the folder that holds filePath.
    static void CreateDirectory(const std::string& filePath);
    static void CopyFile(const std::string& fromFilePath, const std::string& toFilePath);
    // Every file directly in the folder is ".DS_Store" or a ".meta" file of a sibling folder.
    static bool HasNoFile(const std::string& folder);
    static bool IsEmptyDirectory(const std::string& folder);
    static bool IsEmptyOrNotExit(const std::string& path);
    static void DeleteFile(const std::string& path);
};
