/*
 * Checks the content tables as they ship: that they load without complaint and that a few rows and
 * texts read by game code hold the expected values. Reads go through the static Table registry,
 * which loads a table on demand, while the fixture holds the file-source scope and a log capture
 * for the length of a test.
 */
#include "engine/core/Log.h"
#include "src/tables/LanguageTool.h"
#include "src/tables/Table.h"
#include "src/tables/TableTool.h"
#include "support/ShippedTablesScope.h"

#include <gtest/gtest.h>

using namespace Framework::Tables;

// The tables as they ship, read through the default file source.
class ShippedTables : public ::testing::Test {
protected:
    TestSupport::ShippedTablesScope tables;
    Engine::LogCapture log;
};

TEST_F(ShippedTables, EverySlotLoadsWithoutErrors) {
    ASSERT_NO_THROW(Table::LoadAll());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);
}

TEST_F(ShippedTables, WhatTheLevelFlowReads) {
    std::vector<int> bar;
    for (auto* g : Table::Goods.FindAll([](const TableGoods& g) { return g.MiddleBooster == 1; }))
        bar.push_back(g->Id);
    // The list also pins the order FindAll returns and the gap: 204 must not be marked as a middle
    // booster.
    EXPECT_EQ(bar, (std::vector<int>{201, 202, 203, 205}));
    for (int id : {Table::GoodsId.Rocket(), Table::GoodsId.Bomb(), Table::GoodsId.RainbowBall(),
                   Table::GoodsId.Add5Moves()}) {
        ASSERT_NE(Table::Goods.Get(id), nullptr) << id;
        EXPECT_FALSE(Table::Goods.Get(id)->AddBoosterLogicName.value_or("").empty()) << id;
    }
    EXPECT_NE(Table::GoodsBundle.Get(3), nullptr);
    EXPECT_TRUE(Table::GoodsBundle.Get(301)->Content.ContainsKey(Table::GoodsId.Add5Moves()));
    // The table has a row one past levelMax, and that row reuses the last level's file: with a
    // levelMax of 50, row 51 has fileId 50.
    EXPECT_EQ(Table::LevelInfo.Get(Table::GameConst.levelMax() + 1)->fileId, Table::GameConst.levelMax());
    EXPECT_EQ(Table::MatchElement.Get(Table::MatchElementId.SimpleChip())->Id, 21);
    EXPECT_GT(Table::MatchElement.Get(37)->destroyScore, 0);
}

TEST_F(ShippedTables, ChineseChannelReadsTheChineseStory) {
    TableTool::SetChannelSource([] { return true; }, [] { return std::string("cn_official"); });
    EXPECT_EQ(Table::Role.Get("baba")->Name, "奥伦爸爸");
    EXPECT_EQ(Table::Task.Get(1)->Title, "打扫作坊");
    EXPECT_EQ(Table::Goods.Get(201)->Name, "Hammer") << "tables without a variant read their plain text";
    // Loaded rows stay cached, so without this clear Role would still hold the Chinese name after
    // the channel source is reset.
    Table::Clear();
    TableTool::SetChannelSource({}, {});
    EXPECT_EQ(Table::Role.Get("baba")->Name, "Papa Oren");
}

TEST_F(ShippedTables, PanelTextsInBothLanguages) {
    using LangType = LanguageTool::LangType;
    EXPECT_EQ(LanguageTool::Get("continue", LangType::EN), "Continue");
    EXPECT_EQ(LanguageTool::Get("continue", LangType::CHN), "继续");
    EXPECT_EQ(LanguageTool::Get("select_magent", LangType::CHN), "关卡开始时，棋盘上会有一枚彩色炸弹。");
}
