#include "src/assets/BundleGroup.h"

#include <algorithm>
#include <cctype>

#include "src/assets/FilePathTools.h"

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

const BundleInfo* BundleGroup::GetBundleInfo(const std::string& abPath) const {
    const std::string wanted = Lower(abPath);
    for (const MultiBundleInfo& entry : bundleInfos) {
        if (entry.Multiple)
            for (const BundleInfo& piece : entry.subBundleInfos)
                if (Lower(Framework::Asset::FilePathTools::NormalizePath(piece.Path)) == wanted)
                    return &piece;
        if (Lower(entry.Path) == wanted) return &entry;
    }
    return nullptr;
}

bool BundleGroup::IsBaseBundle(const std::string& path) const {
    const BundleInfo* found = GetBundleInfo(path);
    return found && found->BaseBundle;
}

Framework::Asset::ReleaseMode BundleGroup::GetReleaseMode(const std::string& path) const {
    const BundleInfo* found = GetBundleInfo(path);
    return found ? found->releaseMode : Framework::Asset::ReleaseMode::Common;
}

std::vector<std::string> BundleGroup::GetBundlePaths(GetBundleMethod method) const {
    const bool onlyBase = method == GetBundleMethod::OnlyBase;
    std::vector<std::string> paths;
    for (const MultiBundleInfo& entry : bundleInfos) {
        if (entry.Multiple)
            for (const BundleInfo& piece : entry.subBundleInfos)
                if (!onlyBase || piece.BaseBundle) paths.push_back(piece.Path);
        if (!onlyBase || entry.BaseBundle) paths.push_back(entry.Path);
    }
    return paths;
}
