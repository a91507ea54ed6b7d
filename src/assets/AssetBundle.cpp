/*
 * Serves assets out of a zip archive. Opening checks the archive, and the constructor then indexes
 * its files by lower-cased stem, so lookups need no scan of the directory. LoadAsset finds an
 * entry whose extension the asset type accepts, reads it under a size limit and hands the bytes to
 * the type's decoder, which can fetch neighbouring entries through a callback. The bundle owns the
 * archive handle until Unload, which the destructor also calls.
 */
#include "src/assets/AssetBundle.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <zip.h>

#include "engine/core/Log.h"

namespace Framework::Asset {
namespace {

std::string Lower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Opens the archive read-only with the stricter consistency checks, which compare every local header
// with the directory: a file cut short or patched fails here rather than on a later read.
zip_t* OpenChecked(const std::string& path, std::string* error) {
    std::error_code ec;
    // The error_code overload makes a failed file query count as no file instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        if (error) *error = "no file at " + path;
        return nullptr;
    }
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, code);
        // The message must be copied before zip_error_fini, which releases the text it points to.
        if (error) *error = std::string("cannot open ") + path + ": " + zip_error_strerror(&reason);
        zip_error_fini(&reason);
    }
    return archive;
}

} // namespace

std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, const std::string& bundleName,
                                                       std::string* error) {
    zip_t* archive = OpenChecked(path, error);
    if (!archive) return nullptr;
    return std::unique_ptr<AssetBundle>(new AssetBundle(archive, bundleName));
}

bool AssetBundle::CheckFile(const std::string& path, std::string* error) {
    zip_t* archive = OpenChecked(path, error);
    if (!archive) return false;
    // Closes the archive without writing anything back; this call only wanted the checks made on
    // opening.
    zip_discard(archive);
    return true;
}

AssetBundle::AssetBundle(zip* archive, std::string name) : m_archive(archive), m_name(std::move(name)) {
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entryName = zip_get_name(m_archive, static_cast<zip_uint64_t>(i), 0);
        if (!entryName) continue;
        std::string path(entryName);
        // A trailing slash marks a directory entry, which has no data to load.
        if (path.empty() || path.back() == '/') continue;
        std::filesystem::path p(path);
        // The archive's own index is stored because skipped entries make it differ from the
        // position in m_entries. "ui/Icon.PNG" gets the stem "Icon" and the extension ".png", and
        // is filed under "icon".
        Entry entry{static_cast<unsigned long long>(i), path, p.stem().string(),
                    Lower(p.extension().string())};
        // size() is the position the entry is about to take, so this must run before the
        // push_back, which also moves the stem away.
        m_byName[Lower(entry.stem)].push_back(m_entries.size());
        m_entries.push_back(std::move(entry));
    }
}

AssetBundle::~AssetBundle() {
    Unload();
}

std::optional<Engine::Bytes> AssetBundle::ReadEntry(const Entry& entry) {
    const std::string where = entry.path + " in the bundle " + m_name;
    // Cleared only by the next LoadAsset, so a sibling read that fails counts too.
    auto fail = [&](const std::string& reason) -> std::optional<Engine::Bytes> {
        Engine::Log::Error("Cannot read " + where + ": " + reason);
        m_readFailed = true;
        return std::nullopt;
    };
    zip_stat_t stat;
    zip_stat_init(&stat);
    // An entry whose size the directory does not state is refused, since both the limit check and
    // the final comparison need it.
    if (zip_stat_index(m_archive, entry.index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return fail(zip_strerror(m_archive));
    // The stated size only decides refusal; the buffer grows with the bytes actually read.
    if (stat.size > m_maxEntryBytes)
        return fail("it claims " + std::to_string(stat.size) + " bytes, more than the limit of " +
                    std::to_string(m_maxEntryBytes));
    zip_file_t* file = zip_fopen_index(m_archive, entry.index, 0);
    if (!file) return fail(zip_strerror(m_archive));
    Engine::Bytes bytes;
    std::string failure;
    std::uint8_t chunk[16 * 1024];
    for (;;) {
        // At the limit one more byte is asked for, so data beyond it is seen without being kept.
        const std::uint64_t room = m_maxEntryBytes - bytes.size();
        const zip_int64_t read =
            zip_fread(file, chunk, room == 0 ? 1 : std::min<std::uint64_t>(sizeof chunk, room));
        if (read < 0) {
            failure = zip_file_strerror(file);
            break;
        }
        if (read == 0) break;
        const auto got = static_cast<std::uint64_t>(read);
        // Can only be true once the buffer is full: with a limit of 100 and 100 bytes kept, one
        // more byte is requested, and getting it proves the entry too long.
        if (got > m_maxEntryBytes - bytes.size()) {
            failure = "it holds more than the limit of " + std::to_string(m_maxEntryBytes) + " bytes";
            break;
        }
        // Doubles the capacity to keep copying cheap, but never reserves beyond the limit.
        if (bytes.size() + got > bytes.capacity())
            bytes.reserve(static_cast<size_t>(std::min<std::uint64_t>(
                m_maxEntryBytes, std::max<std::uint64_t>(bytes.size() + got, bytes.capacity() * 2))));
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    // Errors in the loop break out instead of returning, so the file is closed on every path; the
    // failure text was copied beforehand.
    zip_fclose(file);
    if (failure.empty() && bytes.size() != stat.size)
        failure = "it holds " + std::to_string(bytes.size()) + " bytes where its directory says " +
                  std::to_string(stat.size);
    if (!failure.empty()) return fail(failure);
    return bytes;
}

const AssetBundle::Entry*
AssetBundle::FindEntry(const std::string& name,
                       const std::function<bool(const std::string&)>& accepts) const {
    auto found = m_byName.find(Lower(name));
    if (found == m_byName.end()) return nullptr;
    // Files sharing a stem are tried in archive order and the first accepted extension wins, so
    // "icon.json" does not hide "icon.png" from a type that accepts only ".png".
    for (size_t at : found->second)
        if (accepts(m_entries[at].extension)) return &m_entries[at];
    return nullptr;
}

std::shared_ptr<void> AssetBundle::LoadAsset(const AssetType& type, const std::string& assetName) {
    // Reset before any early return, so a null result for a missing asset is not mistaken for an
    // earlier read failure.
    m_readFailed = false;
    if (!m_archive || !type.Decode) return nullptr;
    // A name may carry a part after '#': "atlas#icon" looks up "atlas" and passes "icon" to the
    // decoder. Without '#', npos makes substr take the whole name.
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
    // The callback captures this bundle by pointer, so a decoder must not use it after the bundle
    // is unloaded or destroyed.
    data.Sibling = [this](const std::string& sibling,
                          const std::string& extension) -> std::optional<Engine::Bytes> {
        // The name ignores case, but the extension is compared exactly with the stored form and
        // must be given in lower case with its dot.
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
    // Lets the destructor follow an explicit Unload. The index stays, so names can still be
    // listed, while LoadAsset returns null from then on.
    if (!m_archive) return;
    zip_discard(m_archive);
    m_archive = nullptr;
}

} // namespace Framework::Asset
