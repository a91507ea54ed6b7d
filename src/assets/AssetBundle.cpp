#include "src/assets/AssetBundle.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <zip.h>

#include "engine/core/Log.h"

namespace Framework::Asset {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, const std::string& bundleName,
                                                       std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        if (error) *error = "no file at " + path;
        return nullptr;
    }
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, code);
        if (error) *error = std::string("cannot open ") + path + ": " + zip_error_strerror(&reason);
        zip_error_fini(&reason);
        return nullptr;
    }
    return std::unique_ptr<AssetBundle>(new AssetBundle(archive, bundleName));
}

AssetBundle::AssetBundle(zip* archive, std::string name) : m_archive(archive), m_name(std::move(name)) {
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entryName = zip_get_name(m_archive, static_cast<zip_uint64_t>(i), 0);
        if (!entryName) continue;
        std::string path(entryName);
        if (path.empty() || path.back() == '/') continue;
        std::filesystem::path p(path);
        Entry entry{static_cast<unsigned long long>(i), path, p.stem().string(),
                    Lower(p.extension().string())};
        m_byName[Lower(entry.stem)].push_back(m_entries.size());
        m_entries.push_back(std::move(entry));
    }
}

AssetBundle::~AssetBundle() {
    Unload();
}

std::optional<Engine::Bytes> AssetBundle::ReadEntry(const Entry& entry) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_archive, entry.index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    zip_file_t* file = zip_fopen_index(m_archive, entry.index, 0);
    if (!file) {
        Engine::Log::Error("Cannot read " + entry.path + " in the bundle " + m_name + ": " +
                           zip_strerror(m_archive));
        return std::nullopt;
    }
    Engine::Bytes bytes(stat.size);
    const zip_int64_t read = stat.size ? zip_fread(file, bytes.data(), stat.size) : 0;
    zip_fclose(file);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) {
        Engine::Log::Error("Cannot read " + entry.path + " in the bundle " + m_name);
        return std::nullopt;
    }
    return bytes;
}

const AssetBundle::Entry*
AssetBundle::FindEntry(const std::string& name,
                       const std::function<bool(const std::string&)>& accepts) const {
    auto found = m_byName.find(Lower(name));
    if (found == m_byName.end()) return nullptr;
    for (size_t at : found->second)
        if (accepts(m_entries[at].extension)) return &m_entries[at];
    return nullptr;
}

std::shared_ptr<void> AssetBundle::LoadAsset(const AssetType& type, const std::string& assetName) {
    if (!m_archive || !type.Decode) return nullptr;
    const size_t hash = assetName.find('#');
    const std::string name = assetName.substr(0, hash);
    const Entry* entry =
        FindEntry(name, [&](const std::string& extension) { return type.Accepts(extension); });
    if (!entry) return nullptr;
    std::optional<Engine::Bytes> bytes = ReadEntry(*entry);
    if (!bytes) return nullptr;
    AssetData data{entry->stem,
                   entry->path,
                   entry->extension,
                   m_name,
                   std::move(*bytes),
                   hash == std::string::npos ? std::string() : assetName.substr(hash + 1),
                   nullptr};
    data.Sibling = [this](const std::string& sibling,
                          const std::string& extension) -> std::optional<Engine::Bytes> {
        const Entry* other = FindEntry(sibling, [&](const std::string& e) { return e == extension; });
        return other ? ReadEntry(*other) : std::nullopt;
    };
    return type.Decode(data);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : m_entries)
        names.push_back(entry.path);
    return names;
}

void AssetBundle::Unload() {
    if (!m_archive) return;
    zip_discard(m_archive);
    m_archive = nullptr;
}

} // namespace Framework::Asset
