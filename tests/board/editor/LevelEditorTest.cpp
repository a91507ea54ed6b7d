/*
 * Runs the level editor's file handling against a temporary data folder, from making and saving
 * designs to scanning folders and numbering worlds. The fixture points WorldLoader::dataFolder at
 * the temp folder, the cases put files or folders below DesignFolder(), and the checks look at
 * both the results and the log lines gathered by a listener. WorldLoader keeps its folder and its
 * lists in static members, so TearDown has to reset them or one case would see the files of
 * another.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Files.h"
#include "src/board/editor/LevelEditorAssistant.h"
#include "src/board/editor/WorldLoader.h"
#include "support/TempFolder.h"

namespace {

using namespace Match3;
namespace fs = std::filesystem;

// A data folder of its own, with the design folder under it, and the log lines of the run.
class LevelEditorTest : public ::testing::Test {
protected:
    // dataFolder is set before DesignFolder() is asked for, so that the design folder is created
    // inside the temp folder and not below the working directory.
    void SetUp() override {
        WorldLoader::dataFolder = data.Path();
        fs::create_directories(WorldLoader::DesignFolder());
        listener = Engine::Log::AddListener(
            [this](Engine::LogType, const std::string& line) { lines.push_back(line); });
    }
    // The listener captures this fixture, so it has to go before the fixture does; a later log
    // line would otherwise be pushed into a destroyed vector.
    void TearDown() override {
        Engine::Log::RemoveListener(listener);
        WorldLoader::dataFolder = ".";
        WorldLoader::allLevelFileInfos.clear();
        WorldLoader::fileInfolist.clear();
    }
    // Takes a path relative to the design folder, such as "World_1/LevelItem_5.json". The parent
    // folders are created first because an ofstream does not create them. The stream is a
    // temporary, so the file is closed, and its text written out, when the statement ends.
    void Write(const std::string& relative, const std::string& text) {
        fs::path file = WorldLoader::DesignFolder() / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Matches a part of a line, whatever its log type, because the listener drops the type.
    bool Logged(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // Declared first, so it is built before the temp folder and the line list and destroyed after
    // them.
    Engine::Runtime rt;
    TestSupport::TempFolder data{"lv-editor"};
    std::vector<std::string> lines;
    int listener = 0;
};

TEST_F(LevelEditorTest, NewDesignHasASlotOnEveryCell) {
    auto design = LevelEditorAssistant::NewLevelDesign();
    // 81 is 9 by 9, with positions running from (0, 0) to (8, 8).
    ASSERT_EQ(design->slots.size(), 81u);
    EXPECT_EQ(design->slots.front().position, int2(0, 0));
    EXPECT_EQ(design->slots.back().position, int2(8, 8));
    EXPECT_EQ(design->movesCount, 30);
    EXPECT_EQ(design->thirdStarScore, 300);
}

TEST_F(LevelEditorTest, NewSlotSettingsReplacesInPlace) {
    auto design = LevelEditorAssistant::NewLevelDesign();
    // Gives the slot some content, so that the empty content found below can only come from a
    // fresh slot.
    design->GetSlot(int2(2, 3))->content.emplace_back(21, "SimpleChip", SlotContent::Type::Chip);
    SlotSettings* fresh = LevelEditorAssistant::NewSlotSettings(*design, int2(2, 3), false);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->content.empty());
    EXPECT_EQ(fresh->position, int2(2, 3));
    EXPECT_EQ(design->slots.size(), 81u);
    // The last argument decides what happens where no slot exists: with false the answer is null
    // and the list stays as it was, with true a slot is added and 81 becomes 82.
    EXPECT_EQ(LevelEditorAssistant::NewSlotSettings(*design, int2(20, 20), false), nullptr);
    EXPECT_NE(LevelEditorAssistant::NewSlotSettings(*design, int2(20, 20), true), nullptr);
    EXPECT_EQ(design->slots.size(), 82u);
}

TEST_F(LevelEditorTest, SavedDesignsLoadBackAndLoadingTwiceKeepsOneEntry) {
    auto design = LevelEditorAssistant::NewLevelDesign();
    design->ID = 12;
    design->movesCount = 17;
    std::vector<std::unique_ptr<LevelDesign>> designs;
    // The design is moved into the list, so from here on its values are checked through what is
    // read back from the file.
    designs.push_back(std::move(design));
    ASSERT_TRUE(LevelEditorAssistant::SaveAllLevelDesignData(designs));
    EXPECT_TRUE(Engine::Files::Exists(WorldLoader::DesignFolder() / "LevelItem_12.json"));

    auto* editor = Engine::GameObject::Create("Editor")->AddComponent<LevelEditorAssistant>();
    // GetLevelDesignFromJson only reads, while LoadLeveDesign also keeps the design in
    // levelDesigns. That is why the list is still empty after this call and holds one entry, not
    // two, after level 12 has been loaded twice.
    EXPECT_EQ(editor->GetLevelDesignFromJson(12)->movesCount, 17);
    EXPECT_TRUE(editor->levelDesigns.empty()) << "reading alone keeps nothing";
    editor->LoadLeveDesign(12);
    editor->LoadLeveDesign(12);
    EXPECT_EQ(editor->levelDesigns.size(), 1u);
    EXPECT_TRUE(editor->LevelExist(12));

    // An id without a file gives null and a log line, not an empty design.
    EXPECT_EQ(editor->LoadLeveDesign(99), nullptr);
    EXPECT_TRUE(Logged("design level is not exists"));
}

TEST_F(LevelEditorTest, NamesAndIdsOfFiles) {
    EXPECT_EQ(WorldLoader::getName("a/b/LevelItem_7.json"), "LevelItem_7.json");
    // Two inputs have no file name to give: an empty path becomes "unknown_file" and the design
    // folder itself becomes "root".
    EXPECT_EQ(WorldLoader::getName(""), "unknown_file");
    EXPECT_EQ(WorldLoader::getName("LevelItem_7.json"), "LevelItem_7.json");
    EXPECT_EQ(WorldLoader::getName(WorldLoader::DesignFolder().generic_string()), "root");
    EXPECT_EQ(WorldLoader::getIdFromName("LevelItem_7.json"), "7");
    // The id ends at the first dot, so a second extension does not become part of it. It is
    // returned as text, not as a number.
    EXPECT_EQ(WorldLoader::getIdFromName("LevelItem_12.backup.json"), "12");
}

TEST_F(LevelEditorTest, ScanListsFilesBeforeFoldersAndLeavesOutBadNames) {
    // Each level file gets this same text, so the ids 2 and 5 found by the scan can only come from
    // the file names.
    const std::string level = LevelDesign().combineJsonData();
    Write("LevelItem_2.json", level);
    Write("World_1/LevelItem_5.json", level);
    Write("World_1/LevelItem_x.json", level);
    Write("World_2/LevelItem_2.json", level);
    Write("notes.txt", "not a level");
    auto list = WorldLoader::getAllLevelFileInfo();
    std::vector<std::string> names;
    for (const auto& item : list)
        names.push_back(item.name);
    // The file at the top comes first, then each folder followed directly by its own files. The
    // name without a numeric id and the text file are absent.
    EXPECT_EQ(names, (std::vector<std::string>{"LevelItem_2.json", "World_1", "LevelItem_5.json", "World_2",
                                               "LevelItem_2.json"}));
    // Five counts entries of the list, folders included: three level files and two worlds.
    EXPECT_TRUE(Logged("file count ==5"));
    EXPECT_TRUE(Logged("LevelItem_x.json has no level id"));
    EXPECT_TRUE(Logged("Two design files of level 2"));
    // This map is keyed by level id, so the two files of level 2 share one entry and level 5 has
    // the other. The entry of level 2 keeps the path of the file at the top, not the one in
    // World_2.
    EXPECT_EQ(WorldLoader::allLevelFileInfos.size(), 2u);
    EXPECT_EQ(WorldLoader::allLevelFileInfos.at(2).path,
              "Export/Match3Submodule/Export/levels/Design/LevelItem_2.json");

    // list[1] is the folder World_1. Asking for its design logs a line but still gives an object,
    // so a caller cannot tell a folder by a null result.
    LevelItem folder = list[1];
    EXPECT_NE(WorldLoader::fromLevelFile(folder), nullptr);
    EXPECT_TRUE(Logged("is folder"));
    // A copy that can be changed, because fromLevelFile stores the text it has read in the entry
    // passed to it.
    LevelItem file = list[2];
    EXPECT_EQ(WorldLoader::fromLevelFile(file)->width(), 9);
    EXPECT_FALSE(file.coutent.empty()) << "the text is kept in the entry";

    EXPECT_EQ(WorldLoader::getAllLevelDesigns().size(), 4u);
}

TEST_F(LevelEditorTest, WorldsAreNumberedOnFromThoseThere) {
    fs::create_directories(WorldLoader::DesignFolder() / "World_1");
    fs::create_directories(WorldLoader::DesignFolder() / "World_2");
    // World_1 and World_2 are there, so the new number is 3, and the call has also created the
    // folder when it returns.
    EXPECT_EQ(WorldLoader::CreateWorld(), 3);
    EXPECT_TRUE(fs::is_directory(WorldLoader::DesignFolder() / "World_3"));
    EXPECT_EQ(WorldLoader::GameWorlds().size(), 3u);

    // World and level are passed as text and the content is stored as given: "{}" comes back
    // unchanged.
    ASSERT_TRUE(WorldLoader::CreateLevel("3", "4", "{}"));
    EXPECT_EQ(WorldLoader::GetWorldLevel("3", "4"), std::optional<std::string>("{}"));
    EXPECT_EQ(WorldLoader::LevelsInWorld("3").size(), 1u);
    // A world that does not exist gives nullopt, which keeps it apart from a level whose text is
    // empty.
    EXPECT_EQ(WorldLoader::GetWorldLevel("9", "1"), std::nullopt);
    EXPECT_TRUE(Logged("Êñá‰ª∂Â§π‰∏çÂ≠òÂú®ÔºÅ"));
}

} // namespace
