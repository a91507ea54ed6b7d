#pragma once
#include <string>
#include <vector>

#include "engine/io/Serializable.h"
#include "src/assets/ReleaseMode.h"

// One configured bundle: a folder or file below the export folder, which becomes the bundle's name.
class BundleInfo {
public:
    std::string Path;
    bool BaseBundle = false;
    Framework::Asset::ReleaseMode releaseMode = Framework::Asset::ReleaseMode::Common;

    BundleInfo() = default;
    BundleInfo(std::string path, bool baseBundle,
               Framework::Asset::ReleaseMode mode = Framework::Asset::ReleaseMode::Common)
        : Path(std::move(path)), BaseBundle(baseBundle), releaseMode(mode) {}

    LV_SERIALIZABLE_FRIEND(BundleInfo, Path, BaseBundle, releaseMode)
};

// A configured bundle that may be cut into one bundle per sub-folder and per file of its folder.
class MultiBundleInfo : public BundleInfo {
public:
    bool Multiple = false;
    std::vector<BundleInfo> subBundleInfos;
    bool multipleView = false;

    MultiBundleInfo() = default;
    MultiBundleInfo(std::string path, bool baseBundle,
                    Framework::Asset::ReleaseMode mode = Framework::Asset::ReleaseMode::Common)
        : BundleInfo(std::move(path), baseBundle, mode) {}

    // Rebuilds the pieces from the folder below `exportFolder` when `Multiple` changed since the last
    // rebuild: every direct sub-folder holding a file, then every file directly in the folder, each
    // with this entry's base mark and release mode.
    void update(const std::string& exportFolder);

    LV_SERIALIZABLE_FRIEND(MultiBundleInfo, Path, BaseBundle, releaseMode, Multiple, subBundleInfos,
                           multipleView)
};
