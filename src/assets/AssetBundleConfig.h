#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/assets/AssetBundle.h"
#include "src/assets/BundleGroup.h"
#include "src/assets/PreloadConditionItem.h"

enum class Appchannel : int { unknown = 0, AppStore = 1, GooglePlay = 2 };

// The asset layer's settings asset ("Settings/AssetBundleConfig" among the built-in resources): the
// run-time switches (bundle mode, immediate release of parked copies, distribution channel, the cipher
// key) and the bundle groups from which the bundle build cuts the content into bundles and writes the
// version file.
class AssetBundleConfig {
public:
    static constexpr const char* AssetConfigPath = "Settings/AssetBundleConfig";

    Appchannel appChannel = Appchannel::AppStore;
    std::string AssetVersion = "1.0.0";
    bool UseAssetBundle = false;
    bool ReleaseImmediate = false;
    bool CompleteAsset = true;
    std::vector<BundleGroup> Groups;
    std::vector<Framework::Asset::PreloadConditionItem> preloadConditions;
    // The key of the symmetric text cipher: 16 ASCII characters. A build setting rather than a
    // constant in the code, so it can be changed without a code change and kept out of the sources.
    std::string EncryptKey;
    // The most bytes one bundle entry may hold once read. An archive's directory states each entry's
    // size, but the file may come from a download or a damaged disk: nothing is allocated from that
    // figure, and an entry that claims or yields more than this is refused.
    std::uint64_t MaxBundleEntryBytes = Framework::Asset::AssetBundle::DefaultMaxEntryBytes;

    // The loaded settings; read from the built-in resources on first use. A missing or unreadable asset
    // is logged as an error and replaced by a fresh record, so the game still starts.
    static AssetBundleConfig& Inst();
    // Reads a settings file; empty (with the reason logged) when it is missing or not a JSON object.
    static std::unique_ptr<AssetBundleConfig> LoadFromFile(const std::string& path);
    // The built-in file that Inst reads.
    static std::string BuiltinFile();

    // The channel the legacy requests report: always GooglePlay, which is also stored.
    Appchannel AppChannel();
    bool LocalMode() const { return true; }
    bool BundleMode() const { return UseAssetBundle; }
    // The first entry or piece (groups in order; a cut entry's pieces before the entry) whose path
    // equals abName exactly.
    const BundleInfo* GetAssetBundleInfo(const std::string& abName) const;
    // The first entry or piece whose path holds the asset path by the version file's path rule; neither
    // side is lower-cased here.
    const BundleInfo* GuessBundleByAssetName(const std::string& assetName) const;
    // Rebuilds the pieces of every cut entry (authoring side).
    void update(const std::string& exportFolder);

    // Replaces the loaded settings (tests); nullptr makes the next Inst read the file again.
    static void internal_SetInstance(std::unique_ptr<AssetBundleConfig> config);

    LV_SERIALIZABLE_FRIEND(AssetBundleConfig, appChannel, AssetVersion, UseAssetBundle, ReleaseImmediate,
                           CompleteAsset, Groups, preloadConditions, EncryptKey, MaxBundleEntryBytes)
};
