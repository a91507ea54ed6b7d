#pragma once
#include <string>
#include <vector>

#include "src/assets/AssetBundleConfig.h"
#include "src/assets/AssetBundleVersionInfo.h"

namespace Bundler {

// One content file and where it goes.
struct PlannedAsset {
    std::string File;         // below the content folder, as on disk ("Prefab/UI/Panel.json")
    std::string Entry;        // inside its archive, below the bundle's folder ("Panel.json")
    std::string ResourcePath; // as Res is asked for it, lower case ("prefab/ui/panel")
};

// One bundle to write.
struct PlannedBundle {
    std::string Name; // lower case, "/" separated; the archive's path in the output folder
    std::string ConfiguredPath;
    bool IsFile = false; // named after one asset rather than a folder
    size_t Group = 0;
    Framework::Asset::ReleaseMode Mode = Framework::Asset::ReleaseMode::Common;
    bool BaseBundle = false;
    std::vector<PlannedAsset> Assets;
    std::vector<std::string> Dependencies;
};

struct PlannedGroup {
    std::string Name;
    bool BaseGroup = false;
};

// How the settings cut the content into bundles, checked: safe and unique bundle names, no bundle
// whose file would stand where another needs a folder, unique asset names within each bundle, and the
// run-time path rule finding every asset in the bundle it was packed into.
class BundlePlan {
public:
    // `notes` gets what was skipped; `unbundled` the content files that no bundle holds.
    static BundlePlan Make(AssetBundleConfig config, const std::string& contentFolder,
                           std::vector<std::string>& errors, std::vector<std::string>& notes,
                           std::vector<std::string>& unbundled);

    std::string Version;
    std::vector<PlannedGroup> Groups;
    std::vector<PlannedBundle> Bundles; // groups in order, each group's bundles in configured order
    std::vector<Framework::Asset::PreloadConditionItem> PreloadConditions;
    std::vector<std::string> InputFiles;   // every file read, for the build system
    std::vector<std::string> InputFolders; // every folder listed, so added and removed files count too

    // The version file this plan describes, without hashes and sizes.
    Framework::Asset::AssetBundleVersionInfo Describe() const;
};

} // namespace Bundler
