/*
 * Calls the analytics methods and compares the event name and parameters that reach a recording
 * sink. Each call is expected to produce one event at once, with its values turned into text, so
 * numbers and dictionaries are compared as strings. The fixture installs the sink after the table
 * setup and removes it in teardown.
 */
#include "TableTestSupport.h"

#include "src/tables/TableBI.h"

#include <map>

using namespace Framework::Tables;

class Analytics : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        TableBI::SetSink([this](const std::string& name, const TableBI::Params& values) {
            events.emplace_back(name, values);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is removed before events is destroyed.
        TableBI::SetSink({});
        TableTest::TearDown();
    }
    std::vector<std::pair<std::string, TableBI::Params>> events;
};

TEST_F(Analytics, CompleteLevelParameters) {
    std::map<int, int> pre{{101, 2}};
    // Both dictionary types, std::map and IntIntDic, must come out in the same JSON text form,
    // with the int keys written as strings.
    TableBI::Complete_Level(12, 4, 850, pre, IntIntDic{{201, 1}, {205, 3}}, 1, 0, 2, 0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "Complete_Level");
    TableBI::Params expected{{"LevelId", "12"},
                             {"RemainMoves", "4"},
                             {"CoinNum", "850"},
                             {"PreUsedGoods", R"({"101":2})"},
                             {"InUsedGoods", R"({"201":1,"205":3})"},
                             {"buyLifeCount", "1"},
                             {"watchAdCount", "0"},
                             {"wheelGotLifeCount", "2"},
                             {"continuedWinRewardLevel", "0"}};
    EXPECT_EQ(events[0].second, expected);
}

TEST_F(Analytics, OpenCloseShopSendsOpenShop) {
    TableBI::Open_Close_Shop(1, 2, -3);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "Open_Shop");
    EXPECT_EQ(events[0].second, (TableBI::Params{{"state", "1"}, {"Source", "2"}, {"ShopType", "-3"}}));
}

TEST_F(Analytics, NullTextStopsTheParametersButTheEventGoesOut) {
    // Parameters are added in order and the first null one ends the list: productId is kept, while
    // the values after the null, such as 6 and 10, are dropped and the log gets a line naming the
    // event.
    TableBI::PaySuccess("gem_pack", std::nullopt, 6, 10, 200, 0, "GooglePlay");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "PaySuccess");
    EXPECT_EQ(events[0].second, (TableBI::Params{{"productId", "gem_pack"}}));
    EXPECT_TRUE(log.Contains("PaySuccess:"));
    events.clear();
    TableBI::Custume_Click(std::nullopt);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].second.empty());
}

TEST_F(Analytics, OtherEvents) {
    TableBI::Goods("use", 201, 4, -3);
    TableBI::Game_Start();
    TableBI::InitTime(StringStringDic{{"Storage", "0"}, {"Table", "12"}});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].second,
              (TableBI::Params{{"Action", "use"}, {"GoodsId", "201"}, {"NewNum", "4"}, {"ChangeNum", "-3"}}));
    EXPECT_EQ(events[1].first, "Game_Start");
    EXPECT_TRUE(events[1].second.empty());
    EXPECT_EQ(events[2].second.GetOr("initCostTimeByStep", ""), R"({"Storage":"0","Table":"12"})");
}
