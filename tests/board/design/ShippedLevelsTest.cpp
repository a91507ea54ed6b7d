#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "src/board/design/LevelDesignReader.h"
#include "src/board/design/StartingBoardRules.h"

namespace {

using namespace Match3;

const std::filesystem::path kContent = std::filesystem::path(LV_SOURCE_DIR) / "content" / "bundles";

// The names the element table ships, read from its file (the table registry is not opened here).
LevelDesignCatalog ShippedCatalog() {
    LevelDesignCatalog catalog;
    auto table = Engine::ReadJsonFile(kContent / "Table" / "MatchElement.json");
    EXPECT_TRUE(table) << table.Error;
    for (const auto& row : table.Value)
        catalog.contents.insert(row["prefabName"].get<std::string>());
    catalog.goals = LevelDesignCatalog::GoalKinds();
    return catalog;
}

// Every shipped level reads, passes the checks, keeps the starting-board promises and writes back to
// exactly the text it was read from.
TEST(ShippedLevels, ReadAndWriteBackUnchanged) {
    const LevelDesignCatalog catalog = ShippedCatalog();
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        auto path = kContent / "Match3Submodule/Export/levels/Release" /
                    ("LevelItem_" + std::to_string(level) + ".json");
        auto text = Engine::Files::ReadText(path);
        ASSERT_TRUE(text) << path;
        LevelDesignReadResult read = ReadLevelDesign(*text, catalog);
        ASSERT_TRUE(read) << read.error;
        EXPECT_TRUE(read.notes.empty());
        EXPECT_EQ(read.design->combineJsonData(), *text);
        EXPECT_EQ(read.design->ID, level);
        EXPECT_GE(read.design->width(), 7);
        EXPECT_LE(read.design->width(), 9);
        EXPECT_GE(read.design->colorCount, 4);
        EXPECT_LE(read.design->colorCount, 5);
        ASSERT_EQ(read.design->goals.size(), 1u);
        EXPECT_EQ(read.design->goals[0].prefabName, "ColorCollectionGoal");
        EXPECT_EQ(CheckStartingBoard(Engine::ParseJson(*text).Value, *read.design),
                  std::vector<std::string>{});
    }
}

TEST(ShippedLevels, StartingBoardRulesNameWhatIsMissing) {
    LevelDesign design;
    design.SetWidth(2);
    design.SetHeight(2);
    design.colorCount = 3;
    GeneratorGroup group;
    group.keys = {ItemColor::Red, ItemColor::Green};
    group.values = {10, 10};
    design.generatorGroups.push_back(group);
    for (int x = 0; x < 2; ++x) {
        for (int y = 0; y < 2; ++y) {
            if (x == 1 && y == 0) continue;
            SlotSettings slot(int2(x, y));
            slot.content.emplace_back(21, kSimpleChipName, SlotContent::Type::Chip);
            if (y == 1 && x == 0) {
                SlotContent generator(1, kGeneratorName, SlotContent::Type::Modifier);
                generator["generatorGroupsIndex"].SetInt(0);
                slot.content.push_back(generator);
            }
            design.slots.push_back(slot);
        }
    }
    auto problems = CheckStartingBoard(Engine::Json::object(), design);
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "\"generatorExtension\" is not written out",
                            "the generator at (0, 1) uses group 0 with 2 colours for a level of 3",
                            "slot (1, 0) has no SimpleChip at the start",
                            "column 1 has no generator at its top slot (1, 1)",
                        }));
}

} // namespace
