#pragma once
#include <string>
#include <vector>

namespace Framework::Asset {

// Where the asset layer keeps its files: the bundle folder in writable storage
// ("<writable>/DownLoad/android") and the shipped bundles ("<shipped>/android"), with the locators a
// file request reads them through. The paths are fixed on first use for the rest of the run.
class FilePathTools {
public:
    static const std::string& persistentDataPath_Platform();
    static const std::string& persistentDataPath_Platform_ForWWWLoad();
    static const std::string& streamingAssetsPath_Platform();
    static const std::string& streamingAssetsPath_Platform_ForWWWLoad();

    static std::string NormalizePath(std::string path);
    static std::string GetBundleLoadPath(const std::string& relativePath);
    static void CreateFolder(const std::string& path);
    static void CreateFolderByFilePath(const std::string& path);

    // Authoring side, used by the bundle build. The export folder is the content's bundle folder.
    static std::string GetAssetEditorPath(const std::string& path) { return "Assets/Export/" + path; }
    static std::string ReplaceFirst(const std::string& str, const std::string& oldValue,
                                    const std::string& newValue);
    // Direct sub-folders that hold at least one file somewhere below them, sorted by name.
    static std::vector<std::string> GetSubFoldPaths(const std::string& path);
    // Files directly in the folder, sorted by name, without ".meta" files and ".DS_Store".
    static std::vector<std::string> GetFilePaths(const std::string& path);

    // Forgets the fixed paths so the next use reads the folders again (tests).
    static void internal_Reset();
};

} // namespace Framework::Asset
