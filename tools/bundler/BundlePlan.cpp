/*
 * Turns the bundle settings and the content folder into a checked plan. The passes of Make depend
 * on their order: configured paths become bundles, content files go to the bundle with the longest
 * matching name, empty bundles drop out and the rest are renumbered, and only then do the checks
 * and the dependency search run. Names are compared in lower case throughout, while the original
 * spelling is kept for disk access. Problems are collected in the error list instead of ending the
 * run, so a plan comes back even when it must not be used.
 */
#include "tools/bundler/BundlePlan.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "src/app/CommonUtil.h"
#include "src/assets/FilePathTools.h"

namespace Bundler {
namespace fs = std::filesystem;
using Framework::Asset::AssetBundleInfo;
using Framework::Asset::AssetBundleVersionInfo;
using Framework::Asset::FilePathTools;

namespace {

// Works byte by byte, so the result has as many bytes as the input; Make relies on that when it
// cuts entry names. The unsigned char parameter matters because tolower is undefined for negative
// values.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Drops only the last extension and keeps the folder: "Audio/a.b.ogg" becomes "Audio/a.b". A path
// without an extension comes back unchanged, so references written either way end up as the same
// key.
std::string WithoutExtension(const std::string& path) {
    const fs::path p(path);
    return p.has_extension() ? (p.parent_path() / p.stem()).generic_string() : path;
}

// Files refused here reach neither a bundle, nor the input list, nor the list of unbundled files.
bool Skipped(const fs::path& file) {
    return file.extension() == ".meta" || file.filename() == ".DS_Store";
}

// Every file below the content folder, relative, "/" separated, sorted.
std::vector<std::string> ContentFiles(const std::string& content, BundlePlan& plan) {
    std::vector<std::string> files;
    std::error_code ec;
    if (!fs::is_directory(content, ec)) return files;
    plan.InputFolders.push_back(content);
    for (fs::recursive_directory_iterator it(content, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_directory(ec)) {
            // Folders are recorded but never become assets; the iterator descends into them by
            // itself.
            plan.InputFolders.push_back(it->path().generic_string());
            continue;
        }
        if (!it->is_regular_file(ec) || Skipped(it->path())) continue;
        files.push_back(fs::relative(it->path(), content, ec).generic_string());
    }
    // Directory iteration has no defined order. Sorting gives the same asset order, and so the
    // same plan, on every machine.
    std::sort(files.begin(), files.end());
    return files;
}

// The strings of a JSON document that could name another asset.
void CollectStrings(const Engine::Json& json, std::set<std::string>& out) {
    // Walks the document recursively. Iterating an object yields its values, so keys are not
    // considered.
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        // A text without "/" or of 512 bytes or more is passed over. The rest is normalised and
        // lower-cased to match the resource keys it is looked up by.
        if (text.find('/') != std::string::npos && text.size() < 512)
            out.insert(Lower(FilePathTools::NormalizePath(text)));
    } else if (json.is_structured()) {
        for (const auto& item : json)
            CollectStrings(item, out);
    }
}

// Links a bundle to those its JSON assets mention directly; dependencies of dependencies are not
// followed. The map must already hold indices into the final bundle list, because they are used
// here to fetch names.
void FindDependencies(BundlePlan& plan, const std::string& content,
                      const std::map<std::string, size_t>& bundleOfAsset) {
    for (size_t index = 0; index < plan.Bundles.size(); ++index) {
        PlannedBundle& bundle = plan.Bundles[index];
        std::set<std::string> dependencies;
        for (const PlannedAsset& asset : bundle.Assets) {
            // Only JSON assets are searched for references; other file types add no dependencies.
            if (Lower(fs::path(asset.File).extension().string()) != ".json") continue;
            Engine::JsonParseResult parsed = Engine::ReadJsonFile(content + "/" + asset.File);
            if (!parsed) continue;
            std::set<std::string> strings;
            CollectStrings(parsed.Value, strings);
            for (const std::string& text : strings) {
                auto found = bundleOfAsset.find(WithoutExtension(text));
                // A reference to an asset in the same bundle is not a dependency, and a text that
                // matches no asset is simply ignored.
                if (found != bundleOfAsset.end() && found->second != index)
                    dependencies.insert(plan.Bundles[found->second].Name);
            }
        }
        // The set has removed duplicates and sorted the names, so the list does not depend on
        // where the references stand.
        bundle.Dependencies.assign(dependencies.begin(), dependencies.end());
    }
}

} // namespace

BundlePlan BundlePlan::Make(AssetBundleConfig config, const std::string& content,
                            std::vector<std::string>& errors, std::vector<std::string>& notes,
                            std::vector<std::string>& unbundled) {
    BundlePlan plan;
    plan.Version = config.AssetVersion;
    plan.PreloadConditions = config.preloadConditions;
    // Comparing the version with itself serves purely as a test that it can be parsed.
    if (!CommonUtil::TryCompareVersion(plan.Version, plan.Version))
        errors.push_back("AssetVersion \"" + plan.Version + "\" is not three dot-separated numbers");

    // Pieces of cut entries always follow the folders as they are now.
    for (BundleGroup& group : config.Groups)
        for (MultiBundleInfo& entry : group.bundleInfos) {
            entry.multipleView = !entry.Multiple;
            entry.update(content);
        }

    // Two sets catch two kinds of clash. "UI/Panel" and "ui/panel" collide as paths, while the
    // folder "UI/Panel" and the file "UI/Panel.json" differ as paths but both yield the bundle
    // name "ui/panel".
    std::set<std::string> names;
    std::set<std::string> configuredPaths;
    std::set<std::string> groupNames;
    for (size_t g = 0; g < config.Groups.size(); ++g) {
        const BundleGroup& group = config.Groups[g];
        if (!groupNames.insert(group.GroupName).second)
            errors.push_back("group \"" + group.GroupName + "\" is configured twice");
        // Added even for a repeated group name, so that index g means the same group here as in
        // the settings; bundle.Group depends on it.
        plan.Groups.push_back({group.GroupName, group.BaseGroup});
        for (const std::string& configured : group.GetBundlePaths()) {
            const std::string path = FilePathTools::NormalizePath(configured);
            const bool absolute = !path.empty() && path.front() == '/';
            if (absolute || path == ".." || path.find("../") != std::string::npos || path.ends_with("/..")) {
                errors.push_back("bundle path \"" + configured + "\" is absolute or contains \"..\"");
                continue;
            }
            if (!Engine::Paths::IsSafeRelativePath(path)) {
                errors.push_back("bundle path \"" + configured + "\" is not a plain relative path");
                continue;
            }
            if (!configuredPaths.insert(Lower(path)).second) {
                errors.push_back("bundle path \"" + configured + "\" is configured twice");
                continue;
            }
            const std::string full = content + "/" + path;
            PlannedBundle bundle;
            bundle.ConfiguredPath = path;
            bundle.Group = g;
            // Looked up by the spelling the group itself returned, not the normalised path.
            // Without an entry the bundle keeps the defaults of PlannedBundle.
            if (const BundleInfo* info = group.GetBundleInfo(configured)) {
                bundle.Mode = info->releaseMode;
                bundle.BaseBundle = info->BaseBundle;
            }
            if (Engine::Files::IsDirectory(full)) {
                // A folder keeps any dot in its name, while a file loses its extension: "UI/v1.2"
                // as a folder stays "ui/v1.2".
                bundle.Name = Lower(path);
            } else if (Engine::Files::IsFile(full)) {
                bundle.IsFile = true;
                bundle.Name = Lower(WithoutExtension(path));
            } else {
                // A missing path is a note rather than an error, so settings may name content that
                // does not exist yet.
                notes.push_back("bundle path \"" + configured + "\" names nothing in the content; skipped");
                continue;
            }
            if (!names.insert(bundle.Name).second) {
                errors.push_back("bundle \"" + bundle.Name + "\" is configured twice");
                continue;
            }
            plan.Bundles.push_back(std::move(bundle));
        }
    }

    // Each file goes into the most specific bundle that holds it.
    std::map<std::string, size_t> bundleOfAsset;
    for (const std::string& file : ContentFiles(content, plan)) {
        plan.InputFiles.push_back(content + "/" + file);
        const std::string resource = Lower(WithoutExtension(file));
        std::optional<size_t> best;
        for (size_t i = 0; i < plan.Bundles.size(); ++i) {
            const PlannedBundle& b = plan.Bundles[i];
            // The added "/" keeps folder "ui" from claiming "uikit/a". For "UI/Shop/Buy.json" the
            // key is "ui/shop/buy", which both "ui" and "ui/shop" hold; the longer name wins. Ties
            // cannot occur, since names are unique.
            const bool holds = b.IsFile ? resource == b.Name : resource.rfind(b.Name + "/", 0) == 0;
            if (holds && (!best || b.Name.size() > plan.Bundles[*best].Name.size())) best = i;
        }
        if (!best) {
            unbundled.push_back("\"" + file + "\" is in no configured bundle, so nothing can load it");
            continue;
        }
        PlannedBundle& bundle = plan.Bundles[*best];
        // A bundle's name and its configured path are equally long for folders, so the cut fits
        // even if the case differs: with "UI" configured, "UI/Shop/Buy.json" loses three
        // characters and becomes "Shop/Buy.json".
        const std::string entry = bundle.IsFile ? fs::path(file).filename().generic_string()
                                                : file.substr(bundle.ConfiguredPath.size() + 1);
        bundle.Assets.push_back({file, entry, resource});
        // Files that differ only in extension share a key, and the first one stays. Their bundle
        // is the same either way, because it is chosen by that key.
        bundleOfAsset.emplace(resource, *best);
    }

    // A bundle with nothing in it is not written; the rest are checked.
    std::vector<PlannedBundle> kept;
    // Maps old bundle positions to new ones. If bundle 0 is empty, bundle 1 moves to 0 and the
    // asset map must follow.
    std::map<size_t, size_t> renumber;
    for (size_t i = 0; i < plan.Bundles.size(); ++i) {
        if (plan.Bundles[i].Assets.empty()) {
            notes.push_back("bundle \"" + plan.Bundles[i].Name + "\" holds no asset; not written");
            continue;
        }
        renumber[i] = kept.size();
        kept.push_back(std::move(plan.Bundles[i]));
    }
    plan.Bundles = std::move(kept);
    // The at call always finds its key: an index is in the asset map only if its bundle received
    // an asset, and such bundles are kept.
    for (auto& [resource, index] : bundleOfAsset)
        index = renumber.at(index);

    // Runs after the empty bundles are gone. If every file of "ui" went to "ui/shop", then "ui" is
    // not written and there is no conflict to report.
    for (const PlannedBundle& a : plan.Bundles)
        for (const PlannedBundle& b : plan.Bundles)
            if (b.Name.rfind(a.Name + "/", 0) == 0)
                errors.push_back("bundle \"" + a.Name + "\" would be a file where bundle \"" + b.Name +
                                 "\" needs a folder; configure one of them differently");

    // Compares bare file names across all subfolders of a bundle, without case or extension, so
    // "A/Icon.png" and "B/icon.json" clash.
    for (const PlannedBundle& bundle : plan.Bundles) {
        std::map<std::string, std::string> byName;
        for (const PlannedAsset& asset : bundle.Assets) {
            const std::string name = Lower(fs::path(asset.File).stem().string());
            auto [it, inserted] = byName.emplace(name, asset.File);
            if (!inserted)
                errors.push_back("bundle \"" + bundle.Name + "\" holds two assets named \"" + name +
                                 "\": " + it->second + " and " + asset.File);
        }
    }

    // Round trip: the plan is described as the version file would be, then its path rule is asked
    // for each asset. This catches any disagreement between the packing above and the lookup at
    // run time.
    const AssetBundleVersionInfo described = plan.Describe();
    for (const PlannedBundle& bundle : plan.Bundles)
        for (const PlannedAsset& asset : bundle.Assets) {
            const AssetBundleInfo found = described.GuessBundleByAssetName(asset.ResourcePath);
            if (found.AssetBundleName != bundle.Name)
                errors.push_back("\"" + asset.File + "\" is packed into bundle \"" + bundle.Name +
                                 "\" but the path rule looks for it in " +
                                 (found.isEmpty() ? std::string("no bundle")
                                                  : "bundle \"" + found.AssetBundleName + "\"") +
                                 "; reorder or rename the bundles");
        }

    // Comes last because it needs the renumbered indices; the description used for the check above
    // therefore still has empty dependency lists.
    FindDependencies(plan, content, bundleOfAsset);
    return plan;
}

AssetBundleVersionInfo BundlePlan::Describe() const {
    AssetBundleVersionInfo info;
    info.Version = Version;
    // Groups go in first, since each bundle below is added to the group found by name.
    for (const PlannedGroup& group : Groups)
        info.Add(group.Name, Framework::Asset::AssetBundleGroupInfo(group.Name, group.BaseGroup));
    for (const PlannedBundle& bundle : Bundles) {
        Framework::Asset::AssetBundleGroupInfo* group = info.GetGroup(Groups[bundle.Group].Name);
        if (group)
            group->Add(bundle.Name, AssetBundleInfo(bundle.Mode, bundle.Name, bundle.Dependencies, "",
                                                    bundle.BaseBundle, 0));
    }
    if (!PreloadConditions.empty()) info.preloadConditions = PreloadConditions;
    return info;
}

} // namespace Bundler
