/*
 * Walks the design folder, reads its level files, and creates world folders and level files in it.
 * Listing is a recursive scan that does not open the files; getAllLevelFileInfo indexes the result
 * by id in the shared allLevelFileInfos, which fromLevelDesign consults later. Loading sends file
 * text through ParseDesign, which logs a refused design and returns null, so one bad design does
 * not end a folder walk. Paths start from dataFolder, so set it before the first call.
 */
#include "src/board/editor/WorldLoader.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "src/board/design/DesignNode.h"
#include "src/board/design/LevelDesignReader.h"
#include "src/tables/Table.h"

namespace Match3 {

namespace fs = std::filesystem;

namespace {

// Listing order of the file system differs between machines; names in order keep scans the same.
std::vector<fs::path> Sorted(const fs::path& folder, bool folders) {
    std::vector<fs::path> found;
    std::error_code error;
    // With the error code passed in, a missing folder gives an empty range and so an empty list,
    // not an exception.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (folders ? entry.is_directory() : entry.is_regular_file()) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Works on the text of the paths only, so the path has to begin with dataFolder spelled the same
// way, as paths built from DesignFolder() do.
std::string Relative(const fs::path& path) {
    return path.lexically_relative(WorldLoader::dataFolder).generic_string();
}

// The whole text has to be used up: "12" passes, while "12a" fails although id then already holds
// 12, so read id only after a true result.
bool ParseId(const std::string& text, int& id) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

} // namespace

std::unique_ptr<LevelDesign> WorldLoader::ParseDesign(const std::string& text, const std::string& origin) {
    LevelDesignCatalog catalog = Table::Inited ? LevelDesignCatalog::FromTables() : LevelDesignCatalog{};
    if (!Table::Inited) {
        // Without the tables every name is let through: the editor still opens the design.
        LevelDesign design;
        auto parsed = Engine::ParseJson(text);
        if (!parsed) {
            Engine::Log::Error(origin + ": " + parsed.Error);
            return nullptr;
        }
        // Parse reports a bad design by throwing; it is caught here so that this route, too,
        // answers with an error line and null.
        try {
            design.Parse(parsed.Value);
        } catch (const LevelDesignError& error) {
            Engine::Log::Error(origin + ": " + error.what());
            return nullptr;
        }
        return std::make_unique<LevelDesign>(std::move(design));
    }
    LevelDesignReadResult read = ReadLevelDesign(text, catalog);
    // Notes are logged even when the design is accepted.
    for (const std::string& note : read.notes)
        Engine::Log::Error(origin + ": " + note);
    if (!read) Engine::Log::Error(origin + ": " + read.error);
    return std::move(read.design);
}

// Splits on '/' only, which is why callers pass generic_string() text. The design folder is
// recognised both with and without dataFolder in front.
std::string WorldLoader::getName(const std::string& filepath) {
    if (filepath.empty()) return "unknown_file";
    if (fs::path(filepath).lexically_normal() == DesignFolder().lexically_normal() ||
        fs::path(filepath).lexically_normal() == fs::path(ParentPath).lexically_normal())
        return "root";
    size_t slash = filepath.find_last_of('/');
    return slash == std::string::npos ? filepath : filepath.substr(slash + 1);
}

// Cuts by the prefix's length without comparing it: with a prefix of six characters
// "Level_12.json" becomes "12.json" and then "12". A name no longer than the prefix gives an empty
// text, which ParseId refuses.
std::string WorldLoader::getIdFromName(const std::string& name) {
    std::string rest =
        name.size() > LevelDesign::Level_prefix.size() ? name.substr(LevelDesign::Level_prefix.size()) : "";
    return rest.substr(0, rest.find('.'));
}

void WorldLoader::GetLevelFile(std::vector<LevelItem>& list, const fs::path& path, bool isroot) {
    for (const fs::path& file : Sorted(path, false)) {
        if (file.extension() != json_subfix) continue;
        LevelItem item;
        item.path = Relative(file);
        item.name = getName(file.generic_string());
        item.parent = Relative(path);
        int id = 0;
        if (!ParseId(getIdFromName(item.name), id)) {
            Engine::Log::Error("The design file " + item.path + " has no level id in its name; left out");
            continue;
        }
        item.ID = id;
        list.push_back(std::move(item));
    }
    for (const fs::path& folder : Sorted(path, true)) {
        LevelItem item;
        item.path = Relative(folder);
        item.name = getName(folder.generic_string());
        item.parent = isroot ? "root" : Relative(path);
        item.isDirectory = true;
        // The folder's entry goes in before the recursive call, so a parent precedes what lies
        // below it in the list.
        list.push_back(std::move(item));
        GetLevelFile(list, folder, false);
    }
}

std::vector<LevelItem> WorldLoader::getAllLevelFileInfo() {
    std::vector<LevelItem> list;
    GetLevelFile(list, DesignFolder(), true);
    Engine::Log::Info("file count ==" + std::to_string(list.size()));
    allLevelFileInfos.clear();
    for (const LevelItem& item : list) {
        // Folders have id 0 and stay out of the index, as does a level file numbered 0; both
        // remain in the returned list.
        if (item.ID == 0) continue;
        // emplace leaves an existing key alone, so the first file in scan order wins; the later
        // one is still in the list.
        if (!allLevelFileInfos.emplace(item.ID, item).second)
            Engine::Log::Error("Two design files of level " + std::to_string(item.ID) + ": " +
                               allLevelFileInfos[item.ID].path + " and " + item.path + "; the first is used");
    }
    fileInfolist = list;
    return list;
}

std::unique_ptr<LevelDesign> WorldLoader::fromLevelFile(LevelItem& item) {
    if (item.isDirectory) {
        Engine::Log::Info(item.path + " is folder");
        return std::make_unique<LevelDesign>();
    }
    // The text is kept in the item, so later calls parse it again without reading the file and do
    // not see changes on disk. A failed read is not remembered and is tried again.
    if (!item.contentRead) {
        auto text = Engine::Files::ReadText(dataFolder / item.path);
        if (!text) {
            Engine::Log::Error("design level is not exists");
            return nullptr;
        }
        item.coutent = std::move(*text);
        item.contentRead = true;
    }
    return ParseDesign(item.coutent, item.path);
}

LevelItem WorldLoader::fromLevelDesign(const LevelDesign& design) {
    // A scanned entry wins, so the answer is as fresh as the last getAllLevelFileInfo; otherwise
    // an entry is made from the design alone and no file need exist for it.
    if (auto it = allLevelFileInfos.find(design.ID); it != allLevelFileInfos.end()) return it->second;
    LevelItem item;
    item.ID = design.ID;
    item.name = design.ToString() + json_subfix;
    item.path = design.path + design.ToString();
    return item;
}

std::vector<std::unique_ptr<LevelDesign>> WorldLoader::getAllLevelDesigns() {
    // Files that cannot be read or parsed are left out, so the result holds no null and can be
    // shorter than the number of files.
    std::vector<std::unique_ptr<LevelDesign>> designs;
    // Files of a folder first, then each sub-folder in turn, depth first.
    std::function<void(const fs::path&)> walk = [&](const fs::path& folder) {
        for (const fs::path& file : Sorted(folder, false)) {
            if (file.extension() != json_subfix) continue;
            Engine::Log::Info("filePath ===" + file.generic_string());
            auto text = Engine::Files::ReadText(file);
            if (!text) continue;
            if (auto design = ParseDesign(*text, Relative(file))) designs.push_back(std::move(design));
        }
        for (const fs::path& sub : Sorted(folder, true))
            walk(sub);
    };
    walk(DesignFolder());
    return designs;
}

std::vector<std::string> WorldLoader::GameWorlds() {
    std::vector<std::string> worlds;
    // Each direct sub-folder counts as a world, whatever its name, and is returned as a path, not
    // as a world number.
    for (const fs::path& folder : Sorted(DesignFolder(), true)) {
        Engine::Log::Info("fold == " + folder.generic_string());
        worlds.push_back(folder.generic_string());
    }
    return worlds;
}

std::vector<std::string> WorldLoader::LevelsInWorld(const std::string& world) {
    std::vector<std::string> files;
    // The argument is the part after World_prefix, such as "3". Unlike the level scans, this does
    // not check the extension.
    for (const fs::path& file : Sorted(DesignFolder() / (World_prefix + world), false)) {
        Engine::Log::Info("file == " + file.generic_string());
        files.push_back(file.generic_string());
    }
    return files;
}

bool WorldLoader::CreateLevel(const std::string& world, const std::string& level, const std::string& text) {
    fs::path folder = DesignFolder() / (World_prefix + world);
    std::error_code error;
    fs::create_directories(folder, error);
    // create_directories also returns false for a folder that is already there, so the error code
    // is tested and not the result.
    if (error) {
        Engine::Log::Error("Cannot create the world folder " + folder.string() + ": " + error.message());
        return false;
    }
    return Engine::Files::WriteAtomic(folder / ("Level_" + level + json_subfix), text);
}

std::optional<std::string> WorldLoader::GetWorldLevel(const std::string& world, const std::string& level) {
    fs::path folder = DesignFolder() / (World_prefix + world);
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        Engine::Log::Error("Êñá‰ª∂Â§π‰∏çÂ≠òÂú®ÔºÅ");
        return std::nullopt;
    }
    return Engine::Files::ReadText(folder / ("Level_" + level + json_subfix));
}

int WorldLoader::CreateWorld() {
    // Counts sub-folders of any name. With World_1 and World_3 present the count is 2 and the next
    // name, World_3, is taken, so World_3-copy is made and 3 is returned.
    int n = static_cast<int>(Sorted(DesignFolder(), true).size());
    fs::path folder = DesignFolder() / (World_prefix + std::to_string(n + 1));
    std::error_code error;
    if (fs::exists(folder, error)) folder += "-copy";
    fs::create_directories(folder, error);
    if (error)
        Engine::Log::Error("Cannot create the world folder " + folder.string() + ": " + error.message());
    return n + 1;
}

} // namespace Match3
