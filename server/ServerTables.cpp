/*
 * Loads the fixed list of configuration tables into a map from name to parsed JSON, from a folder,
 * a zip archive or ready-made values. The folder and archive loaders insist on every listed table
 * and throw at the first one that fails, so no half-loaded set is returned. Tables given directly
 * are not checked, which is why lookups must still cope with a missing name.
 */
#include "server/ServerTables.h"

#include <stdexcept>

#include <zip.h>

namespace Server {

// The loaders walk this list until the closing nullptr, so that entry must stay last. A name added
// here becomes a required file in both the folder and the archive.
const char* const ServerTables::kNames[] = {"GameConst", "GoodsBundle", "GoodsId",   "GrandTask",   "Chest",
                                            "Task",      "Chapter",     "LevelInfo", "LevelReward", nullptr};

namespace {

// A table is a few kilobytes; anything far larger is not a table.
constexpr zip_uint64_t kMaxTableBytes = 8u << 20;

Engine::Json ParseTable(const std::string& name, std::string_view text) {
    auto parsed = Engine::ParseJson(text);
    if (!parsed) throw std::runtime_error("table " + name + " does not parse: " + parsed.Error);
    return std::move(parsed.Value);
}

} // namespace

ServerTables ServerTables::FromContent(const std::filesystem::path& contentRoot) {
    ServerTables tables;
    for (const char* const* name = kNames; *name; ++name) {
        auto path = contentRoot / "Table" / (std::string(*name) + ".json");
        auto parsed = Engine::ReadJsonFile(path);
        if (!parsed) throw std::runtime_error("table " + path.string() + ": " + parsed.Error);
        tables.m_tables[*name] = std::move(parsed.Value);
    }
    return tables;
}

ServerTables ServerTables::FromBundle(const std::filesystem::path& tableBundle) {
    int error = 0;
    // ZIP_CHECKCONS adds consistency checks on the archive, and opening fails if they do not pass.
    zip_t* archive = zip_open(tableBundle.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        zip_error_t zerror;
        zip_error_init_with_code(&zerror, error);
        std::string message = zip_error_strerror(&zerror);
        zip_error_fini(&zerror);
        throw std::runtime_error("table bundle " + tableBundle.string() + ": " + message);
    }
    ServerTables tables;
    try {
        for (const char* const* name = kNames; *name; ++name) {
            // Archive entries sit at the top level, whereas the folder layout keeps the same files
            // under "Table".
            std::string entry = std::string(*name) + ".json";
            zip_file_t* file = zip_fopen(archive, entry.c_str(), 0);
            if (!file) throw std::runtime_error("table bundle lacks " + entry + ": " + zip_strerror(archive));
            // Read what is really there, in chunks, never trusting the directory's size.
            std::string text;
            char chunk[16384];
            zip_int64_t got;
            while ((got = zip_fread(file, chunk, sizeof chunk)) > 0) {
                text.append(chunk, static_cast<size_t>(got));
                // Stopping here bounds the memory used: at most 8388608 bytes are held before a
                // read and one chunk of 16384 is added. `got` is still positive then, so the size
                // test below reports the error, not the read test.
                if (text.size() > kMaxTableBytes) break;
            }
            // The outcome is kept so that the entry is closed before either throw.
            bool failed = got < 0;
            zip_fclose(file);
            if (failed) throw std::runtime_error("table bundle entry " + entry + " cannot be read");
            if (text.size() > kMaxTableBytes) throw std::runtime_error("table " + entry + " is too large");
            tables.m_tables[*name] = ParseTable(*name, text);
        }
    } catch (...) {
        // Frees the archive on the error path. The exception already holds its own copy of the
        // zip_strerror text, so the message survives this.
        zip_discard(archive);
        throw;
    }
    zip_discard(archive);
    return tables;
}

ServerTables ServerTables::FromJson(std::map<std::string, Engine::Json> tables) {
    ServerTables result;
    result.m_tables = std::move(tables);
    return result;
}

// The reference points into this object's map and is valid only as long as the ServerTables is.
const Engine::Json& ServerTables::Get(const std::string& name) const {
    auto it = m_tables.find(name);
    if (it == m_tables.end()) throw std::runtime_error("table " + name + " is not loaded");
    return it->second;
}

// Unlike Get, this does not throw: an absent table, a table that is not an object, a missing key
// and a value that is not a number all give the fallback. A fractional value is cut towards zero.
int64_t ServerTables::Const(const std::string& key, int64_t fallback) const {
    auto it = m_tables.find("GameConst");
    if (it == m_tables.end() || !it->second.is_object()) return fallback;
    auto value = it->second.find(key);
    if (value == it->second.end() || !value->is_number()) return fallback;
    return value->get<int64_t>();
}

} // namespace Server
