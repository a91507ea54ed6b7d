#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "src/assets/AssetType.h"

struct zip;

namespace Framework::Asset {

// An open bundle file: a ZIP archive whose entries are the assets of one content folder. Assets are
// found by file name without extension, ignoring case, among the entries of a kind the caller asks
// for ("name#part" hands the part to the decoder: one sprite of a sheet); the archive stays open, and
// its entries are read on demand, until Unload.
class AssetBundle {
public:
    // Empty, with the reason in *error, when the file is missing or not a readable archive.
    static std::unique_ptr<AssetBundle> LoadFromFile(const std::string& path, const std::string& bundleName,
                                                     std::string* error = nullptr);
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& name() const { return m_name; }
    bool IsOpen() const { return m_archive != nullptr; }

    // The decoded asset, or null when no entry of that name has an extension the kind accepts (or its
    // bytes do not decode).
    std::shared_ptr<void> LoadAsset(const AssetType& type, const std::string& assetName);
    // Entry paths inside the archive, in archive order.
    std::vector<std::string> GetAllAssetNames() const;
    // Closes the archive; assets already loaded from it stay alive with their holders.
    void Unload();

private:
    struct Entry {
        unsigned long long index;
        std::string path;
        std::string stem;
        std::string extension;
    };
    AssetBundle(zip* archive, std::string name);
    std::optional<Engine::Bytes> ReadEntry(const Entry& entry);
    const Entry* FindEntry(const std::string& name,
                           const std::function<bool(const std::string&)>& accepts) const;

    zip* m_archive = nullptr;
    std::string m_name;
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, std::vector<size_t>> m_byName;
};

} // namespace Framework::Asset
