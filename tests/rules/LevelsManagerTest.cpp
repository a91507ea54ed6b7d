/*
 * Checks how a level is loaded, cached and started. StartLevel asks TextSource for the level text,
 * keeps the checked design in designs(), makes a separate copy the selected one and begins the
 * scene switch. The fixture replaces the text source and the two scenes, so the tests can compare
 * exactly which files were read and which scenes were built. The manager, the text source and the
 * selected design are global and have to be reset after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "src/app/SceneLoadManager.h"
#include "src/board/design/LevelDesign.h"
#include "src/rules/LevelsManager.h"
#include "tables/TableTestSupport.h"

namespace {

// A path that cannot be opened yields an empty string and no error here; the failure then shows up
// later, when the text is parsed.
std::string Shipped(const std::string& path) {
    std::ifstream in(std::filesystem::path(LV_SOURCE_DIR) / "content/bundles" / path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Levels 1 to 3 with the shipped level table and element table; level files come from `files`, by name,
// and every read is counted.
class LevelsManagerTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        texts["Table/GameConst"] = R"({"levelMax": 3})";
        texts["Table/LevelInfo"] = Shipped("Table/LevelInfo.json");
        texts["Table/MatchElement"] = Shipped("Table/MatchElement.json");
        for (const char* name : {"IntermediaScene", "Game"})
            Engine::SceneManager::RegisterScene(name,
                                                [this, name](Engine::Scene&) { built.push_back(name); });
        loader = Engine::GameObject::Create("SceneLoadManager")->AddComponent<SceneLoadManager>();
        // The keys are bare names, without folder or extension, because that is how the manager
        // asks for them. A test swaps a level's text by assigning to its key before the first
        // load.
        for (int level : {1, 2, 3})
            files["LevelItem_" + std::to_string(level)] =
                Shipped("Match3Submodule/Export/levels/Release/LevelItem_" + std::to_string(level) + ".json");
        LevelsManager::TextSource = [this](const std::string& folder, const std::string& name) {
            reads.push_back(folder + "/" + name);
            auto it = files.find(name);
            return it == files.end() ? std::string() : it->second;
        };
    }
    void TearDown() override {
        // The function captures this fixture, so it must not outlive the test.
        LevelsManager::TextSource = nullptr;
        Match3::LevelDesign::selected = nullptr;
        // The cached designs and the current level live in the manager. Destroying it at once
        // makes the next test start without them, and the selected pointer into it has been
        // cleared just before.
        if (auto* manager = LevelsManager::Inst()) Engine::Object::DestroyImmediate(manager->gameObject());
        TableTest::TearDown();
    }
    Engine::Runtime rt;
    SceneLoadManager* loader = nullptr;
    std::vector<std::string> built;
    std::map<std::string, std::string> files;
    std::vector<std::string> reads;
};

TEST_F(LevelsManagerTest, ALevelInRangeSwitchesToTheLevelSceneWithAFreshCopy) {
    LevelsManager* manager = LevelsManager::Inst();
    EXPECT_TRUE(manager->StartLevel(3));
    EXPECT_EQ(manager->CurrentLevel(), 3);
    ASSERT_TRUE(manager->currLevelDesign());
    EXPECT_EQ(Match3::LevelDesign::selected, manager->currLevelDesign());
    // The design takes the level's number whatever the file says; the played copy is not the cached one.
    EXPECT_EQ(manager->currLevelDesign()->number, 3);
    EXPECT_NE(manager->currLevelDesign(), &manager->designs().at(3));
    // A second start reads the file no more.
    EXPECT_TRUE(manager->StartLevel(3));
    EXPECT_EQ(reads, (std::vector<std::string>{"Match3Submodule/Export/levels/Release/LevelItem_3"}));
    rt.StepFrames(200);
    // Two accepted starts still build each scene once. This has to be compared before the
    // LoadScene below, which would add another entry to the list.
    EXPECT_EQ(built, (std::vector<std::string>{"IntermediaScene", "Game"}));
    Engine::SceneManager::LoadScene("IntermediaScene");
    rt.StepFrames(2);
}

TEST_F(LevelsManagerTest, ADesignTakesTheLevelsOwnNumber) {
    // A design read for level 2 is level 2 whatever number its file holds.
    files["LevelItem_2"] = files["LevelItem_3"];
    LevelsManager::Inst()->loadLevel(2);
    EXPECT_EQ(reads, (std::vector<std::string>{"Match3Submodule/Export/levels/Release/LevelItem_2"}));
    ASSERT_TRUE(LevelsManager::Inst()->currLevelDesign());
    EXPECT_EQ(LevelsManager::Inst()->currLevelDesign()->number, 2);
    // The number is corrected in the cached design as well as in the played copy, so a later start
    // from the cache gets it too.
    EXPECT_EQ(LevelsManager::Inst()->designs().at(2).number, 2);
}

// The table allows levels up to 3, so 4 is the first number past the end. A refusal leaves the
// current level at 0 and starts no switch.
TEST_F(LevelsManagerTest, ALevelWithoutADesignIsRefused) {
    EXPECT_FALSE(LevelsManager::Inst()->StartLevel(4));
    EXPECT_TRUE(log.Contains("No Design"));
    EXPECT_FALSE(loader->IsSwitching());
    EXPECT_EQ(LevelsManager::Inst()->CurrentLevel(), 0);
}

TEST_F(LevelsManagerTest, AFileThatFailsItsCheckChangesNothing) {
    struct Case {
        const char* name;
        std::string text;
        const char* line;
    };
    const std::string good = files["LevelItem_2"];
    std::string wide = good;
    // Replaces the value up to the next comma, so "width" :9, would become "width" :40, and the
    // text stays valid JSON. If the key were not found, replace would throw instead of letting an
    // unchanged text pass as the wide one.
    const size_t at = wide.find("\"width\" :");
    wide.replace(at, wide.find(',', at) - at, "\"width\" :40");
    const Case cases[] = {
        {"missing file", "", "LevelItem_2"},
        {"not JSON", "{\"ID\" :", "Level 2"},
        {"board too wide", wide, "Level 2: \"width\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The "No Design" line of the previous case would otherwise satisfy the check of this one.
        log.Clear();
        files["LevelItem_2"] = c.text;
        EXPECT_FALSE(LevelsManager::Inst()->StartLevel(2));
        EXPECT_TRUE(log.Contains("No Design"));
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_FALSE(loader->IsSwitching());
        // A failed design must stay out of the cache, or the next case would be answered from
        // there and its text never read.
        EXPECT_EQ(LevelsManager::Inst()->designs().count(2), 0u);
        EXPECT_EQ(LevelsManager::Inst()->CurrentLevel(), 0);
        EXPECT_EQ(Match3::LevelDesign::selected, nullptr);
    }
}

} // namespace
