#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "engine/io/Json.h"

namespace Server {

// The server's own copy of the configuration tables the rules read: the same authored JSON the game
// ships, taken from the build's "table" bundle or from a content folder (content/bundles layout).
class ServerTables {
public:
    // Throws std::runtime_error naming the table or the archive when something cannot be read.
    static ServerTables FromContent(const std::filesystem::path& contentRoot);
    static ServerTables FromBundle(const std::filesystem::path& tableBundle);
    // Tables given directly (tests).
    static ServerTables FromJson(std::map<std::string, Engine::Json> tables);

    // The parsed table; throws when the server was started without it.
    const Engine::Json& Get(const std::string& name) const;
    bool Has(const std::string& name) const { return m_tables.count(name) != 0; }

    // GameConst value by key, or the fallback when the row is missing.
    int64_t Const(const std::string& key, int64_t fallback) const;

    // The tables the rules need, in the order they are loaded.
    static const char* const kNames[];

private:
    std::map<std::string, Engine::Json> m_tables;
};

} // namespace Server
