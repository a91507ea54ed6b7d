/*
 * Exercises tables that hold one JSON object of named values, using texts served from memory. A
 * getter loads its table on the first read and then answers from stored fields until Table::Clear,
 * while Init replaces those fields from given text without asking the source. The recorded loads
 * tell the two paths apart.
 */
#include "TableTestSupport.h"

#include "src/tables/TableError.h"

using namespace Framework::Tables;

class SingleTables : public TableTest {};

TEST_F(SingleTables, ValuesLoadOnFirstReadOnce) {
    // Covers the conversions to int: the text "102" reads 102, 301.7 is cut to 301, and null reads
    // 0.
    texts["Table/GoodsId"] = R"({"Rocket":101,"Bomb":"102","Add5Moves":301.7,"Star":null})";
    EXPECT_EQ(Table::GoodsId.Rocket(), 101);
    EXPECT_EQ(Table::GoodsId.Rocket(), 101);
    EXPECT_EQ(Table::GoodsId.Bomb(), 102);
    EXPECT_EQ(Table::GoodsId.Add5Moves(), 301);
    EXPECT_EQ(Table::GoodsId.Star(), 0);
    EXPECT_EQ(Table::GoodsId.Tornado(), 0) << "a missing key reads 0";
    EXPECT_EQ(LoadsOf("Table/GoodsId"), 1);
    Table::Clear();
    texts["Table/GoodsId"] = R"({"Rocket":111})";
    EXPECT_EQ(Table::GoodsId.Rocket(), 111);
    EXPECT_EQ(LoadsOf("Table/GoodsId"), 2);
}

TEST_F(SingleTables, RootThatIsNoObjectReadsEverythingMissing) {
    texts["Table/Sound"] = R"(["sfx_btn_normal"])";
    EXPECT_EQ(Table::Sound.sfx_btn_normal(), std::nullopt);
    // The table counts as loaded although its root is an array, so the wrong shape is not an error
    // here.
    EXPECT_TRUE(TableSound::Inited);
}

TEST_F(SingleTables, TextValuesReadAsText) {
    texts["Table/Sound"] = R"({"sfx_btn_normal":"Audio/Sound/btn_normal","sfx_logo":12})";
    EXPECT_EQ(Table::Sound.sfx_btn_normal(), "Audio/Sound/btn_normal");
    EXPECT_EQ(Table::Sound.sfx_logo(), "12");
    EXPECT_EQ(Table::Sound.BGM_home(), std::nullopt);
}

TEST_F(SingleTables, ConstantsReplacedThroughInitFromText) {
    texts["Table/GameConst"] = R"({"levelMax":50,"mult_destroy_score":3,"default_coin":900})";
    EXPECT_EQ(Table::GameConst.levelMax(), 50);

    Table::GameConst.Init(R"({"levelMax":100})");
    EXPECT_EQ(Table::GameConst.levelMax(), 100);
    EXPECT_EQ(Table::GameConst.mult_destroy_score(), 0) << "keys the server leaves out read 0";
    EXPECT_EQ(Table::GameConst.default_coin(), 0);
    EXPECT_EQ(LoadsOf("Table/GameConst"), 1);

    EXPECT_THROW(Table::GameConst.Init("{levelMax"), TableError);
    EXPECT_EQ(Table::GameConst.levelMax(), 100) << "a rejected replacement changes nothing";

    Table::Clear();
    // Clear drops the loaded mark but not the fields; _levelMax is read directly because
    // levelMax() would trigger the reload.
    EXPECT_EQ(Table::GameConst._levelMax, 100) << "a clear keeps the values until the next read";
    EXPECT_EQ(Table::GameConst.levelMax(), 50) << "the next read after a clear reloads the asset";
    EXPECT_EQ(Table::GameConst.mult_destroy_score(), 3);
}

TEST_F(SingleTables, ReplacementWorksBeforeTheRegistryOpens) {
    // With the registry closed a getter throws before it asks for text, as the empty loads list
    // shows; after Init the values can be read all the same.
    Table::Inited = false;
    EXPECT_THROW(Table::MatchElementId.Honey(), TableError);
    Table::MatchElementId.Init(R"({"Honey":12,"Slime":9})");
    EXPECT_EQ(Table::MatchElementId.Honey(), 12);
    EXPECT_EQ(Table::MatchElementId.FlowerPot(), 0);
    EXPECT_TRUE(loads.empty());
}

TEST_F(SingleTables, MissingTextFailsTheReadAndKeepsTheValues) {
    texts["Table/GameConst"] = R"({"levelMax":50})";
    EXPECT_EQ(Table::GameConst.levelMax(), 50);
    Table::Clear();
    texts.erase("Table/GameConst");
    EXPECT_THROW(Table::GameConst.levelMax(), TableError);
    // Staying unloaded means a later read tries the source again instead of returning the old 50.
    EXPECT_FALSE(TableGameConst::Inited);
    EXPECT_EQ(Table::GameConst._levelMax, 50);
}
