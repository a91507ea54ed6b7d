/*
 * Reads the asset settings from JSON, keeps one shared copy for the process and finds bundle
 * entries in its groups. Inst fills the shared copy on first use, and internal_SetInstance swaps
 * it. Both lookups run the same walk over the groups with a different test, so they agree on which
 * entry comes first.
 */
#include "src/assets/AssetBundleConfig.h"

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/io/Serializer.h"

namespace {

// Replacing the pointer held here destroys the old settings, so a reference taken from Inst must
// not be kept across internal_SetInstance.
std::unique_ptr<AssetBundleConfig>& Instance() {
    static std::unique_ptr<AssetBundleConfig> instance;
    return instance;
}

// With the path "ui/home" (7 characters), "ui/home/icon" matches: 12 > 8 and the character at
// index 7 is a slash. "ui/home2/icon" fails at that index. The length test comes first, which
// keeps the index in range.
bool MatchesByPathRule(const std::string& bundlePath, const std::string& assetName) {
    const size_t n = bundlePath.size();
    const size_t m = assetName.size();
    if (m > n + 1 && assetName[n] == '/' && assetName.find(bundlePath) != std::string::npos) return true;
    return m == n && assetName == bundlePath;
}

// The result points into the groups themselves, so it is valid only while they are not changed or
// rebuilt.
template <class Predicate>
const BundleInfo* Visit(const std::vector<BundleGroup>& groups, Predicate matches) {
    for (const BundleGroup& group : groups)
        for (const MultiBundleInfo& entry : group.bundleInfos) {
            if (entry.Multiple)
                for (const BundleInfo& piece : entry.subBundleInfos)
                    if (matches(piece)) return &piece;
            if (matches(entry)) return &entry;
        }
    return nullptr;
}

} // namespace

std::string AssetBundleConfig::BuiltinFile() {
    return Engine::Paths::Join(Engine::Paths::BuiltinFolder(), std::string(AssetConfigPath) + ".json");
}

std::unique_ptr<AssetBundleConfig> AssetBundleConfig::LoadFromFile(const std::string& path) {
    Engine::JsonParseResult parsed = Engine::ReadJsonFile(path);
    if (!parsed || !parsed.Value.is_object()) {
        Engine::Log::Error("Cannot read the asset bundle settings " + path + ": " +
                           (parsed ? std::string("not a JSON object") : parsed.Error));
        return nullptr;
    }
    auto config = std::make_unique<AssetBundleConfig>();
    Engine::SerialResult result =
        Engine::Serializer::FromJson(parsed.Value, *config, Engine::NameMode::Verbatim);
    // Bad members are logged but do not reject the file; the caller still gets the record.
    if (!result)
        Engine::Log::Error("The asset bundle settings " + path + " have bad members: " + result.Describe());
    return config;
}

AssetBundleConfig& AssetBundleConfig::Inst() {
    auto& instance = Instance();
    if (!instance) {
        instance = LoadFromFile(BuiltinFile());
        // The fresh record is stored too, so a failed read is not repeated on the next call.
        if (!instance) instance = std::make_unique<AssetBundleConfig>();
    }
    return *instance;
}

void AssetBundleConfig::internal_SetInstance(std::unique_ptr<AssetBundleConfig> config) {
    Instance() = std::move(config);
}

Appchannel AssetBundleConfig::AppChannel() {
    appChannel = Appchannel::GooglePlay;
    return appChannel;
}

const BundleInfo* AssetBundleConfig::GetAssetBundleInfo(const std::string& abName) const {
    if (abName.empty()) return nullptr;
    return Visit(Groups, [&](const BundleInfo& info) { return info.Path == abName; });
}

const BundleInfo* AssetBundleConfig::GuessBundleByAssetName(const std::string& assetName) const {
    if (assetName.empty()) return nullptr;
    return Visit(Groups, [&](const BundleInfo& info) { return MatchesByPathRule(info.Path, assetName); });
}

void AssetBundleConfig::update(const std::string& exportFolder) {
    for (BundleGroup& group : Groups)
        for (MultiBundleInfo& entry : group.bundleInfos)
            entry.update(exportFolder);
}
