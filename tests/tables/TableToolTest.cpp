/*
 * Checks how a table's path is chosen and read: the channel id is looked up in the
 * AdChannelPostfix table, its postfix is appended to the path, and the plain path is used when
 * that yields no text. The lookup runs while another table loads, so the channel source and the
 * texts must be in place before the first read.
 */
#include "TableTestSupport.h"

#include "src/tables/TableError.h"

using namespace Framework::Tables;

class ChannelVariants : public TableTest {
protected:
    // Both lambdas copy their values, since TableTool calls them after this method has returned.
    void UseChannel(std::optional<std::string> channel, bool storageReady = true) {
        TableTool::SetChannelSource([storageReady] { return storageReady; }, [channel] { return channel; });
    }
    void SetUp() override {
        TableTest::SetUp();
        // The plain channel has a row, but no Table/Goods_X text exists, which is what sets off
        // the fallback.
        texts["Table/AdChannelPostfix"] = R"([{"Id":"cn","Postfix":"_CHN"},{"Id":"plain","Postfix":"_X"}])";
        texts["Table/Goods"] = R"([{"Id":1,"Name":"plain"}])";
        texts["Table/Goods_CHN"] = R"([{"Id":1,"Name":"variant"}])";
    }
};

TEST_F(ChannelVariants, ChannelWithARowReadsItsVariant) {
    UseChannel("cn");
    EXPECT_EQ(Table::Goods.Get(1)->Name, "variant");
    EXPECT_EQ(LoadsOf("Table/AdChannelPostfix"), 1) << "the channel table itself is read plainly";
    EXPECT_TRUE(log.Contains("has new file path: Table/Goods====>Table/Goods_CHN"));
}

TEST_F(ChannelVariants, MissingVariantFallsBackToThePlainPath) {
    UseChannel("plain");
    EXPECT_EQ(Table::Goods.Get(1)->Name, "plain");
    EXPECT_EQ(LoadsOf("Table/Goods_X"), 1);
    EXPECT_EQ(LoadsOf("Table/Goods"), 1);
}

TEST_F(ChannelVariants, NoUsableChannelReadsThePlainPath) {
    struct Case {
        std::optional<std::string> channel;
        bool ready;
        const char* warning;
    } cases[] = {
        {std::nullopt, true, "ad channel 为空或者null:"},
        {"", true, "ad channel 为空或者null:"},
        {"unknown", true, "TableAdChannelPostfix 为null:unknown"},
        {"cn", false, "StorageManager has not init, but read: Table/Goods"},
    };
    for (const auto& c : cases) {
        // Goods must be reloaded per case or its path would not be chosen again, and the log is
        // emptied because the first two cases expect the same warning.
        Table::Clear();
        log.Clear();
        UseChannel(c.channel, c.ready);
        EXPECT_EQ(Table::Goods.Get(1)->Name, "plain") << c.warning;
        EXPECT_TRUE(log.Contains(c.warning)) << c.warning;
    }
}

TEST_F(ChannelVariants, BrokenChannelTableFailsTheAskingTable) {
    texts["Table/AdChannelPostfix"] = "[{";
    UseChannel("cn");
    EXPECT_THROW(Table::Goods.Get(1), TableError);
    EXPECT_FALSE(TableGoods::Inited);
}

TEST(TableToolFiles, DefaultSourceReadsTheContentFolderAndRefusesEscapes) {
    Engine::LogCapture log;
    TableTool::SetTextSource({});
    // The content root is shared static state, so it is put back at the end for later tests.
    std::string previous = TableTool::ContentRoot();
    TableTool::SetContentRoot(std::string(LV_SOURCE_DIR) + "/content");
    EXPECT_TRUE(TableTool::ReadContentFile("Table/GameConst").has_value());
    EXPECT_FALSE(TableTool::ReadContentFile("Table/NoSuchTable").has_value());
    for (const char* path : {"../CMakeLists", "Table/../../CMakeLists", "/etc/passwd", ""}) {
        EXPECT_FALSE(TableTool::ReadContentFile(path).has_value()) << path;
    }
    // NoSuchTable adds no error, so the count of 4 is exactly the four refused paths.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 4) << "each escape is refused, not merely missing";
    TableTool::SetContentRoot(previous);
}
