#pragma once
#include <cstdint>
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
// its entries are read on demand, until Unload. The file is outside input: its directory is checked
// for consistency on open, and an entry is read in pieces up to a limit, never by the size the
// directory claims for it.
class AssetBundle {
public:
    // The limit on one entry's bytes when none is set.
    static constexpr std::uint64_t DefaultMaxEntryBytes = 64ull * 1024 * 1024;

    // Empty, with the reason in *error (libzip's own text for a damaged archive), when the file is
    // missing or not a consistent archive.
    static std::unique_ptr<AssetBundle> LoadFromFile(const std::string& path, const std::string& bundleName,
                                                     std::string* error = nullptr);
    // Whether the file is an archive whose directory is consistent, without keeping it open: the cheap
    // check of a bundle that is kept from an earlier run. The reason goes to *error when it is not.
    static bool CheckFile(const std::string& path, std::string* error = nullptr);
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& name() const { return m_name; }
    bool IsOpen() const { return m_archive != nullptr; }
    // Entries that claim or yield more bytes than this are refused.
    void SetMaxEntryBytes(std::uint64_t limit) { m_maxEntryBytes = limit; }
    std::uint64_t MaxEntryBytes() const { return m_maxEntryBytes; }

    // The decoded asset, or null when no entry of that name has an extension the kind accepts, its
    // bytes cannot be read whole (logged as an error) or do not decode.
    std::shared_ptr<void> LoadAsset(const AssetType& type, const std::string& assetName);
    // Whether the last LoadAsset found its entry but could not read it whole: the file is damaged
    // (or forged), as opposed to an asset that is absent or does not decode.
    bool ReadFailed() const { return m_readFailed; }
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
    std::uint64_t m_maxEntryBytes = DefaultMaxEntryBytes;
    bool m_readFailed = false;
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, std::vector<size_t>> m_byName;
};

} // namespace Framework::Asset
