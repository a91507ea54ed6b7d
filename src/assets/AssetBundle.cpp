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

std::shared_ptr<void> AssetBundle::LoadAsset(const AssetType& type, const std::string& assetName) {
    if (!m_archive || !type.Decode) return nullptr;
    auto found = m_byName.find(Lower(assetName));
    if (found == m_byName.end()) return nullptr;
    for (size_t at : found->second) {
        const Entry& entry = m_entries[at];
        if (!type.Accepts(entry.extension)) continue;
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(m_archive, entry.index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            return nullptr;
        zip_file_t* file = zip_fopen_index(m_archive, entry.index, 0);
        if (!file) {
            Engine::Log::Error("Cannot read " + entry.path + " in the bundle " + m_name + ": " +
                               zip_strerror(m_archive));
            return nullptr;
        }
        AssetData data{entry.stem, entry.path, entry.extension, m_name, Engine::Bytes(stat.size)};
        const zip_int64_t read = stat.size ? zip_fread(file, data.Bytes.data(), stat.size) : 0;
        zip_fclose(file);
        if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) {
            Engine::Log::Error("Cannot read " + entry.path + " in the bundle " + m_name);
            return nullptr;
        }
        return type.Decode(data);
    }
    return nullptr;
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
