/*
 * Builds an entry from a path as text, without opening the file: the path and the design folder
 * are both normalised so that their spellings compare, the folder is cut off the front, and the id
 * is taken from the file name.
 */
#include "src/board/editor/LevelItem.h"

#include <charconv>
#include <filesystem>

#include "engine/core/Log.h"
#include "src/board/editor/WorldLoader.h"

namespace Match3 {

namespace {

// `text` without `prefix` (and the separator after it) when it starts with it.
std::string WithoutPrefix(const std::string& text, const std::string& prefix) {
    if (prefix.empty() || text.compare(0, prefix.size(), prefix) != 0) return text;
    std::string rest = text.substr(prefix.size());
    while (!rest.empty() && rest.front() == '/') rest.erase(rest.begin());
    return rest;
}

} // namespace

LevelItem::LevelItem(const std::string& fullPath, bool isFolder) : parent(fullPath), isDirectory(isFolder) {
    name = WorldLoader::getName(fullPath);
    const std::string prefix = (WorldLoader::dataFolder / WorldLoader::ParentPath).lexically_normal().generic_string();
    const std::string below = WithoutPrefix(std::filesystem::path(fullPath).lexically_normal().generic_string(), prefix);
    if (isDirectory) {
        path = below;
        return;
    }
    // Cuts the file name off the end: "World_2/Level_7.json" gives "World_2/", with the slash
    // kept.
    path = below.size() >= name.size() && below.compare(below.size() - name.size(), name.size(), name) == 0
               ? below.substr(0, below.size() - name.size())
               : below;
    const std::string id = WorldLoader::getIdFromName(name);
    auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), ID);
    // from_chars stops at the first character that is no digit, so "12a" has already stored 12 in
    // ID; the end check refuses it and ID goes back to 0.
    if (id.empty() || error != std::errc() || end != id.data() + id.size()) {
        ID = 0;
        Engine::Log::Error("The design file " + fullPath + " has no level id in its name");
    }
}

} // namespace Match3
