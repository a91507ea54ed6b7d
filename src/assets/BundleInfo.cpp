#include "src/assets/BundleInfo.h"

#include "src/assets/FilePathTools.h"

using Framework::Asset::FilePathTools;

void MultiBundleInfo::update(const std::string& exportFolder) {
    if (multipleView == Multiple) return;
    multipleView = Multiple;
    subBundleInfos.clear();
    if (!Multiple) return;
    const std::string root = FilePathTools::NormalizePath(exportFolder);
    const std::string folder = root + "/" + Path;
    auto relative = [&](const std::string& full) {
        std::string normal = FilePathTools::NormalizePath(full);
        return normal.rfind(root + "/", 0) == 0 ? normal.substr(root.size() + 1) : normal;
    };
    for (const std::string& sub : FilePathTools::GetSubFoldPaths(folder))
        subBundleInfos.emplace_back(relative(sub), BaseBundle, releaseMode);
    for (const std::string& file : FilePathTools::GetFilePaths(folder))
        subBundleInfos.emplace_back(relative(file), BaseBundle, releaseMode);
}
