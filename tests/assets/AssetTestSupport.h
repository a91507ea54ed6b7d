#pragma once
#include "support/TempFolder.h"
#include "src/ui/UIRes.h"
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>
#include <zip.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/templates/AssetSource.h"
#include "src/app/GameConfig.h"
#include "src/assets/ApplicationQuit.h"
#include "src/assets/AssetBundleConfig.h"
#include "src/assets/AssetBundleManager.h"
#include "src/assets/AssetBundleVersionInfo.h"
#include "src/assets/AssetType.h"
#include "src/assets/EncryptDecrypt.h"
#include "src/assets/FilePathTools.h"
#include "src/assets/Res.h"
#include "src/assets/WebFileRequest.h"

namespace AssetTest {

namespace fs = std::filesystem;
using Framework::Asset::AssetBundleInfo;
using Framework::Asset::AssetBundleVersionInfo;
using Framework::Asset::ReleaseMode;

// The shared temporary folder, with paths as strings as the asset layer takes them.
class TempFolder : public TestSupport::TempFolder {
public:
    TempFolder() : TestSupport::TempFolder("lv-assets") {}
    std::string Path() const { return TestSupport::TempFolder::Path().generic_string(); }
    std::string operator/(const std::string& name) const {
        return (TestSupport::TempFolder::Path() / name).generic_string();
    }
};

using Entries = std::map<std::string, std::string>;

// Writes a ZIP archive with the given entry names and contents.
inline void WriteZip(const std::string& path, const Entries& entries) {
    fs::create_directories(fs::path(path).parent_path());
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) throw std::runtime_error("cannot create " + path);
    std::vector<std::string> keep;
    keep.reserve(entries.size());
    for (const auto& [name, text] : entries) {
        keep.push_back(text);
        zip_source_t* source = zip_source_buffer(archive, keep.back().data(), keep.back().size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    if (zip_close(archive) != 0) throw std::runtime_error("cannot write " + path);
}

inline std::string Md5Of(const std::string& path) {
    return Engine::Md5::HexOfFile(path).value_or("");
}

// One bundle of a fixture: its name, entries, dependencies and release mode.
struct BundleSpec {
    std::string name;
    Entries entries;
    std::vector<std::string> dependencies = {};
    ReleaseMode mode = ReleaseMode::Common;
};

// Writes the bundles into `folder` and returns the version file that describes them (one group).
inline AssetBundleVersionInfo WriteBundles(const std::string& folder, const std::string& version,
                                           const std::vector<BundleSpec>& bundles,
                                           const std::string& group = "base") {
    AssetBundleVersionInfo info;
    info.Version = version;
    info.Add(group, Framework::Asset::AssetBundleGroupInfo(group, true));
    for (const BundleSpec& spec : bundles) {
        // A bundle without entries stands for one the version file lists but the folder lacks.
        const std::string file = folder + "/" + spec.name;
        if (!spec.entries.empty()) WriteZip(file, spec.entries);
        const bool present = !spec.entries.empty();
        const int size = present ? static_cast<int>((*Engine::Files::FileSize(file) + 1023) / 1024) : 0;
        info.GetGroup(group)->Add(spec.name, AssetBundleInfo(spec.mode, spec.name, spec.dependencies,
                                                             present ? Md5Of(file) : "", true, size));
    }
    return info;
}

inline void WriteVersionFile(const std::string& folder, const AssetBundleVersionInfo& info) {
    Engine::Files::WriteText(folder + "/Version.txt", info.ToString());
}

// Everything the asset layer reads from outside, pointed at temporary folders, with an engine running
// and the layer's process-wide state as at program start. Bundle mode is on, as in the game.
class AssetEnvironment {
public:
    AssetEnvironment() {
        Engine::Paths::SetWritableFolder(m_root / "data");
        Engine::Paths::SetShippedFolder(m_root / "shipped");
        Engine::Paths::SetBuiltinFolder(m_root / "builtin");
        Framework::Asset::FilePathTools::internal_Reset();
        auto config = std::make_unique<AssetBundleConfig>();
        config->UseAssetBundle = true;
        config->EncryptKey = "Lantervale.Key16";
        AssetBundleConfig::internal_SetInstance(std::move(config));
        // Debug logging on, so the tests can read the layer's debug lines.
        auto game = std::make_unique<GameConfig>();
        game->DebugEnable = true;
        GameConfig::internal_SetInstance(std::move(game));
        Framework::Asset::Res::internal_Reset();
        Framework::Asset::AssetTypes::internal_Reset();
        Framework::Asset::ApplicationQuit::SetSource({});
        Framework::Asset::WebFileRequest::SetLocalReader({});
        Framework::Asset::EncryptDecrypt::internal_Reset();
        m_previousPrefs = Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
        m_runtime = std::make_unique<Engine::Runtime>();
    }
    ~AssetEnvironment() {
        m_runtime.reset();
        Framework::Asset::Res::internal_Reset();
        Engine::Assets::SetSource(nullptr);
        UIRes::SetLoader(nullptr);
        Framework::Asset::WebFileRequest::SetLocalReader({});
        Framework::Asset::ApplicationQuit::SetSource({});
        AssetBundleConfig::internal_SetInstance(nullptr);
        GameConfig::internal_Reset();
        Framework::Asset::FilePathTools::internal_Reset();
        Framework::Asset::AssetTypes::internal_Reset();
        Engine::PlayerPrefs::SetStore(std::move(m_previousPrefs));
        Engine::Paths::ResetOverrides();
    }

    Engine::Runtime& Runtime() { return *m_runtime; }
    std::string Root() const { return m_root.Path(); }
    std::string BundleFolder() const {
        return Framework::Asset::FilePathTools::persistentDataPath_Platform();
    }
    std::string ShippedFolder() const {
        return Framework::Asset::FilePathTools::streamingAssetsPath_Platform();
    }

    // Writes the bundles into the bundle folder, makes their version file the one in use and opens Res.
    AssetBundleVersionInfo InstallBundles(const std::vector<BundleSpec>& bundles) {
        AssetBundleVersionInfo info = WriteBundles(BundleFolder(), "1.0.0", bundles);
        Framework::Asset::AssetBundleManager::Inst()->internal_SetVersionInfo(info);
        Framework::Asset::Res::Init();
        return info;
    }

private:
    TempFolder m_root;
    std::unique_ptr<Engine::PreferenceStore> m_previousPrefs;
    std::unique_ptr<Engine::Runtime> m_runtime;
};

} // namespace AssetTest
