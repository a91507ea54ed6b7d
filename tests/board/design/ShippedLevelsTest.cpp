#include <filesystem>
#include <map>
#include <memory>
#include <set>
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
    catalog.goals = LevelDesignCatalog::GoalKinds();
    for (const auto& row : table.Value) {
        catalog.contents.insert(row["prefabName"].get<std::string>());
        if (row["goalEditor"] == "CollectionGoal") catalog.goals.insert(row["prefabName"].get<std::string>() + "Goal");
    }
    return catalog;
}

std::set<int> ShippedBigPieces() {
    std::set<int> ids;
    auto table = Engine::ReadJsonFile(kContent / "Table" / "MatchElement.json");
    for (const auto& row : table.Value)
        if (row["size"] == "2x2") ids.insert(row["Id"].get<int>());
    return ids;
}

std::unique_ptr<LevelDesign> ReadShipped(int level, std::string* textOut = nullptr) {
    auto path = kContent / "Match3Submodule/Export/levels/Release" / ("LevelItem_" + std::to_string(level) + ".json");
    auto text = Engine::Files::ReadText(path);
    EXPECT_TRUE(text) << path;
    if (!text) return nullptr;
    LevelDesignReadResult read = ReadLevelDesign(*text, ShippedCatalog());
    EXPECT_TRUE(read) << read.error;
    if (textOut) *textOut = *text;
    return std::move(read.design);
}

// Every shipped level reads, passes the checks, keeps the starting-board promises and writes back to
// exactly the text it was read from.
TEST(ShippedLevels, ReadAndWriteBackUnchanged) {
    const LevelDesignCatalog catalog = ShippedCatalog();
    const std::set<int> big = ShippedBigPieces();
    for (int level = 1; level <= 30; ++level) {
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
        EXPECT_EQ(CheckStartingBoard(Engine::ParseJson(*text).Value, *read.design, big),
                  std::vector<std::string>{});
        if (level > 10) continue;
        // The first ten teach the tap alone: small boards, few colours, one colour goal.
        EXPECT_GE(read.design->width(), 7);
        EXPECT_LE(read.design->width(), 9);
        EXPECT_GE(read.design->colorCount, 4);
        EXPECT_LE(read.design->colorCount, 5);
        ASSERT_EQ(read.design->goals.size(), 1u);
        EXPECT_EQ(read.design->goals[0].prefabName, "ColorCollectionGoal");
    }
}

// Levels 11 to 30 bring the board pieces in: each level holds the pieces it introduces, every piece
// kind is met in at least two levels, and every goal names a piece the level places (or that one of
// its pieces leaves behind: wax pots leave wax drips).
TEST(ShippedLevels, PieceLevelsHoldTheirPieces) {
    const std::map<int, std::set<int>> expected{
        {11, {22}},         {12, {22, 38}},     {13, {25, 37}},         {14, {24}},
        {15, {23}},         {16, {28, 2}},      {17, {26, 8, 39}},      {18, {27, 37, 38}},
        {19, {31}},         {20, {32, 25}},     {21, {33, 44}},         {22, {34, 45}},
        {23, {35, 24}},     {24, {36, 39, 37}}, {25, {30, 28, 2}},      {26, {36, 35, 33}},
        {27, {44, 45, 46, 34}}, {28, {46, 47, 48, 27}}, {29, {30, 2, 31, 32, 26, 8}}, {30, {23, 22, 47, 48}},
    };
    std::map<int, int> levelsOfKind;
    for (const auto& [level, kinds] : expected) {
        SCOPED_TRACE("level " + std::to_string(level));
        auto design = ReadShipped(level);
        ASSERT_TRUE(design);
        std::set<int> placed;
        for (const auto& slot : design->slots)
            for (const auto& content : slot.content)
                if (content.elementId != 21 && content.elementId != 1) placed.insert(content.elementId);
        EXPECT_EQ(placed, kinds);
        for (int kind : placed) ++levelsOfKind[kind];
        for (const auto& goal : design->goals) {
            EXPECT_TRUE(placed.count(goal.goalId) || (goal.goalId == 8 && placed.count(26))) << goal.prefabName;
            EXPECT_GT(const_cast<LevelGoalInfo&>(goal)["count"].Int(), 0) << goal.prefabName;
        }
    }
    for (const auto& [kind, levels] : levelsOfKind)
        EXPECT_GE(levels, 2) << "element " << kind << " is in one level only";
    // The bonus levels pay purses, and their win asks for them.
    for (int level : {15, 30}) {
        auto design = ReadShipped(level);
        ASSERT_TRUE(design);
        ASSERT_EQ(design->goals.size(), 1u);
        EXPECT_EQ(design->goals[0].prefabName, "CoinChipGoal");
        EXPECT_EQ(design->goals[0].goalId, 23);
    }
}

// Two touching bombs stand where a mix is meant: bombs (12), rockets (13), a rocket and a bomb (18),
// two colour bombs (17), a colour bomb and a rocket (24), general bombs (27), a general bomb and a
// general colour bomb (28).
TEST(ShippedLevels, MixLevelsHaveTheirBombsTouching) {
    const struct {
        int level;
        int first, second;
    } cases[] = {{12, 38, 38}, {13, 37, 37}, {18, 37, 38}, {17, 39, 39}, {24, 39, 37}, {27, 44, 45}, {28, 46, 47}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        auto design = ReadShipped(c.level);
        ASSERT_TRUE(design);
        bool touching = false;
        for (const auto& a : design->slots) {
            const SlotContent* chipA = a.chip();
            if (!chipA || chipA->elementId != c.first) continue;
            for (int2 side : {int2(1, 0), int2(-1, 0), int2(0, 1), int2(0, -1)}) {
                const SlotSettings* b = design->GetSlot(a.position + side);
                if (b && b->chip() && b->chip()->elementId == c.second) touching = true;
            }
        }
        EXPECT_TRUE(touching);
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
                            "slot (1, 0) has no chip at the start",
                            "column 1 has no generator at its top slot (1, 1)",
                        }));
}

// A 2x2 piece fills the three cells right of and below its own; a block fills its cell. A cell that
// only touches the piece from the other side is still empty.
TEST(ShippedLevels, StartingBoardCountsBigPiecesAndBlocks) {
    LevelDesign design;
    design.SetWidth(3);
    design.SetHeight(3);
    design.colorCount = 1;
    GeneratorGroup group;
    group.keys = {ItemColor::Red};
    group.values = {10};
    design.generatorGroups.push_back(group);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            SlotSettings slot(int2(x, y));
            const bool covered = (x == 1 && y == 2) || (x == 0 && y == 1) || (x == 1 && y == 1);
            if (x == 0 && y == 2)
                slot.content.emplace_back(30, "BigIngredientChip", SlotContent::Type::Chip);
            else if (x == 0 && y == 0)
                slot.content.emplace_back(8, "Honey", SlotContent::Type::Block);
            else if (!covered && !(x == 2 && y == 0))
                slot.content.emplace_back(21, kSimpleChipName, SlotContent::Type::Chip);
            if (y == 2) {
                SlotContent generator(1, kGeneratorName, SlotContent::Type::Modifier);
                generator["generatorGroupsIndex"].SetInt(0);
                slot.content.push_back(generator);
            }
            design.slots.push_back(slot);
        }
    }
    const Engine::Json file = Engine::Json{{"generatorExtension", Engine::Json::object()}};
    EXPECT_EQ(CheckStartingBoard(file, design, {30}), (std::vector<std::string>{"slot (2, 0) has no chip at the start"}));
    // Without knowing the piece is 2x2 its cells are empty.
    EXPECT_EQ(CheckStartingBoard(file, design).size(), 4u);
}

// A 2x2 block (an ink crate) covers its three other cells as a 2x2 chip does.
TEST(ShippedLevels, StartingBoardCountsTheCellsOfABigBlock) {
    LevelDesign design;
    design.SetWidth(2);
    design.SetHeight(2);
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) {
            SlotSettings slot(int2(x, y));
            if (x == 0 && y == 1) slot.content.emplace_back(13, "SodaBottle", SlotContent::Type::Block);
            if (y == 1) {
                SlotContent generator(1, kGeneratorName, SlotContent::Type::Modifier);
                generator["generatorGroupsIndex"].SetInt(0);
                slot.content.push_back(generator);
            }
            design.slots.push_back(slot);
        }
    const Engine::Json file = Engine::Json{{"generatorExtension", Engine::Json::object()}};
    EXPECT_TRUE(CheckStartingBoard(file, design, {13}).empty());
    EXPECT_EQ(CheckStartingBoard(file, design).size(), 3u) << "without knowing the crate is 2x2";
}

} // namespace
