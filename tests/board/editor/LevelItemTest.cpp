/*
 * Checks how a LevelItem splits a full path into its folder, name and id, with one table row for
 * each kind of path. Each item is built while a log listener is active, so a row can also state
 * whether an error line is expected. The design folder is derived from the static
 * WorldLoader::dataFolder, which the test replaces and puts back at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/board/editor/LevelItem.h"
#include "src/board/editor/WorldLoader.h"

namespace {

using Match3::LevelItem;
using Match3::WorldLoader;

TEST(LevelItemEntry, AFolderKeepsItsPathBelowTheDesignFolderAndAFileItsFolderAndId) {
    const std::filesystem::path savedData = WorldLoader::dataFolder;
    WorldLoader::dataFolder = "/data/app";
    // The rows append names directly to this string, so it relies on ParentPath ending with a
    // slash.
    const std::string design = (WorldLoader::dataFolder / WorldLoader::ParentPath).generic_string();
    struct Case {
        const char* name;
        std::string full;
        bool folder;
        std::string path, itemName, shown;
        int id;
        // True for the two files without a numeric id; their ID stays 0. Folders also have ID 0
        // but log nothing.
        bool errorLine;
    } cases[] = {
        {"world folder", design + "World_1", true, "World_1", "World_1", "World_1", 0, false},
        {"level file", design + "World_1/LevelItem_12.json", false, "World_1/", "LevelItem_12.json",
         "LevelItem_12.json", 12, false},
        {"file at the top", design + "LevelItem_3.json", false, "", "LevelItem_3.json", "LevelItem_3.json", 3, false},
        {"file without an id", design + "World_2/notes.json", false, "World_2/", "notes.json", "notes.json", 0, true},
        {"id that is not a number", design + "LevelItem_x1.json", false, "", "LevelItem_x1.json", "LevelItem_x1.json",
         0, true},
        {"outside the design folder", "/elsewhere/World_9", true, "/elsewhere/World_9", "World_9",
         "/elsewhere/World_9", 0, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        // Listens only while the item is built, so each row sees the errors of its own
        // constructor.
        const int listener = Engine::Log::AddListener([&](Engine::LogType type, const std::string& text) {
            if (type == Engine::LogType::Error) errors.push_back(text);
        });
        const LevelItem item(c.full, c.folder);
        Engine::Log::RemoveListener(listener);
        EXPECT_EQ(item.parent, c.full) << c.name;
        EXPECT_EQ(item.isDirectory, c.folder) << c.name;
        EXPECT_EQ(item.path, c.path) << c.name;
        EXPECT_EQ(item.name, c.itemName) << c.name;
        // A folder is shown by its path and a file by its name; the row outside the design folder
        // tells the two apart.
        EXPECT_EQ(item.ToString(), c.shown) << c.name;
        EXPECT_EQ(item.ID, c.id) << c.name;
        EXPECT_EQ(!errors.empty(), c.errorLine) << c.name;
    }
    WorldLoader::dataFolder = savedData;
}

} // namespace
