/*
 * Exercises the row tables from loading to lookup, with table texts served from the fixture's map.
 * A table reads its text on first access, turns it into rows and marks itself loaded; later reads
 * use those rows until a clear. Rows, list and loaded flag are static for each table type, so the
 * tests look at them directly to see what a load left behind. The registry in Table has to be open
 * before any of this works.
 */
#include "TableTestSupport.h"

#include "src/tables/TableError.h"

using namespace Framework::Tables;

class RowTables : public TableTest {};

// The row mixes types on purpose: the text "201" becomes the int key 201, the number 7 becomes the
// text "7", and 1.9 is cut to 1. Text that is no number and a boolean both read as 0 in an int
// column.
TEST_F(RowTables, ColumnsConvertByTheirExactKeys) {
    texts["Table/Goods"] = R"([{"Id":"201","Name":"Hammer","Icon":7,"MiddleBooster":1.9,"UnlockLevel":"abc",
        "Prefab":null,"FrontBooster":true,"goodsType":5,"Des":false}])";
    TableGoods* row = Table::Goods.Get(201);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Name, "Hammer");
    EXPECT_EQ(row->Icon, "7");
    EXPECT_EQ(row->MiddleBooster, 1);
    EXPECT_EQ(row->UnlockLevel, 0);
    EXPECT_EQ(row->Prefab, std::nullopt);
    EXPECT_EQ(row->AddBoosterLogicName, std::nullopt);
    EXPECT_EQ(row->FrontBooster, 0);
    EXPECT_EQ(row->GoodsType, 0) << "goodsType is not GoodsType";
    EXPECT_EQ(row->Des, "false");
}

// Rows of an object root must come in file order, not in the order of their names: sorting x, a, m
// would put Id 1 first instead of Id 3.
TEST_F(RowTables, ObjectRootReadsLikeArrayRoot) {
    const char* array = R"([{"Id":3,"Price":30},{"Id":1,"Price":10},{"Id":2,"Price":20}])";
    const char* object = R"({"x":{"Id":3,"Price":30},"a":{"Id":1,"Price":10},"m":{"Id":2,"Price":20}})";
    std::vector<std::pair<int, int>> fromArray, fromObject;
    texts["Table/GoodsBundle"] = array;
    for (auto* row : Table::GoodsBundle.GetAll())
        fromArray.emplace_back(row->Id, row->Price);
    // Without this clear the rows of the first text would be read again and the object root never
    // tried.
    Table::GoodsBundle.Clear();
    texts["Table/GoodsBundle"] = object;
    for (auto* row : Table::GoodsBundle.GetAll())
        fromObject.emplace_back(row->Id, row->Price);
    EXPECT_EQ(fromArray, (std::vector<std::pair<int, int>>{{3, 30}, {1, 10}, {2, 20}}));
    EXPECT_EQ(fromObject, fromArray);
}

TEST_F(RowTables, OtherRootsYieldNoRows) {
    for (const char* root : {"5", "\"text\"", "null", "true"}) {
        Table::Chapter.Clear();
        texts["Table/Chapter"] = root;
        EXPECT_EQ(Table::Chapter.Count(), 0) << root;
        // A root without rows still counts as a finished load.
        EXPECT_TRUE(TableChapter::Inited);
    }
}

TEST_F(RowTables, DuplicateKeyKeepsTheFirstAndLogs) {
    texts["Table/Chapter"] = R"([{"Id":7,"Name":"first"},{"Id":7,"Name":"second"},{"Id":8}])";
    EXPECT_EQ(Table::Chapter.Count(), 2);
    EXPECT_EQ(Table::Chapter.GetAll().size(), 2u);
    EXPECT_EQ(Table::Chapter.Get(7)->Name, "first");
    EXPECT_TRUE(log.Contains("Table/Chapter id duplicate :7"));
}

// An absent int key reads as 0, so the second row is a duplicate of the first and is dropped.
TEST_F(RowTables, RowsWithoutIntKeyShareKeyZero) {
    texts["Table/Diary"] = R"([{"Date":"a"},{"Date":"b"}])";
    EXPECT_EQ(Table::Diary.Count(), 1);
    EXPECT_EQ(Table::Diary.Get(0)->Date, "a");
    EXPECT_TRUE(log.Contains("Table/Diary id duplicate :0"));
}

// A string key has no such default: an absent and a null Id both raise, and the valid row before
// them does not count as a partial load.
TEST_F(RowTables, StringKeyedRowWithoutKeyFailsTheLoad) {
    for (const char* text : {R"([{"Id":"a"},{"Name":"x"}])", R"([{"Id":"a"},{"Id":null}])"}) {
        Table::Furniture.Clear();
        texts["Table/Furniture"] = text;
        EXPECT_THROW(Table::Furniture.Get("a"), TableError) << text;
        EXPECT_FALSE(TableFurniture::Inited);
    }
}

TEST_F(RowTables, FailedLoadLeavesTheTableAsItWas) {
    // The third row's Reward does not parse: the whole load fails. Rows read before it must not stay
    // behind, or the next attempt would report them as duplicates.
    texts["Table/Task"] = R"([{"Id":1,"Reward":"1:2"},{"Id":2},{"Id":3,"Reward":"a:1"}])";
    // The second attempt is the point: had row 1 stayed behind after the first, it would now be
    // logged as a duplicate.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(Table::Task.Get(1), TableError);
        EXPECT_FALSE(TableTask::Inited);
        EXPECT_TRUE(TableTask::Items.empty());
        EXPECT_EQ(TableTask::First, nullptr);
    }
    EXPECT_FALSE(log.Contains("id duplicate"));
    // Correcting the text is enough to recover; no clear is needed, since the failed load never
    // marked the table as loaded.
    texts["Table/Task"] = R"([{"Id":1,"Reward":"1:2"},{"Id":2},{"Id":3,"Reward":"4:1"}])";
    EXPECT_EQ(Table::Task.Count(), 3);
    EXPECT_EQ(Table::Task.Get(3)->Reward, (IntIntDic{{4, 1}}));
}

TEST_F(RowTables, RejectedDocumentAndMissingTextFailTheOperation) {
    texts["Table/Role"] = "[{\"Id\":";
    EXPECT_THROW(Table::Role.Get("a"), TableError);
    EXPECT_FALSE(TableRole::Inited);
    EXPECT_THROW(Table::Chest.GetAll(), TableError) << "no Table/Chest text";
    EXPECT_FALSE(TableChest::Inited);
}

TEST_F(RowTables, NothingLoadsBeforeTheRegistryOpens) {
    texts["Table/Diary"] = R"([{"Id":1}])";
    // Closing the registry makes any table access raise before its text is asked for, which the
    // empty loads list confirms.
    Table::Inited = false;
    try {
        Table::Diary.Get(1);
        ADD_FAILURE() << "expected the registry's error";
    } catch (const TableError& e) {
        EXPECT_STREQ(e.what(), "Tabele has not been initialised,it is intialised in GameController");
    }
    EXPECT_TRUE(loads.empty());
    Table::Init();
    EXPECT_NE(Table::Diary.Get(1), nullptr);
}

TEST_F(RowTables, LookupsAndRowChain) {
    texts["Table/Archives"] = R"([{"Id":"b1","RoleId":"baba"},{"Id":"x1","RoleId":"xiaomei"},
        {"Id":"b1","RoleId":"dup"},{"Id":"b2","RoleId":"baba"}])";
    EXPECT_EQ(Table::Archives.Get("b2")->RoleId, "baba");
    EXPECT_EQ(Table::Archives.Get("nope"), nullptr);
    EXPECT_EQ(Table::Archives.Get(std::string("x1"))->RoleId, "xiaomei");
    // FindAll takes a predicate on a row reference or, as further down, on a row pointer. The
    // dropped duplicate is not searched.
    auto baba = Table::Archives.FindAll([](const TableArchives& r) { return r.RoleId == "baba"; });
    ASSERT_EQ(baba.size(), 2u);
    EXPECT_EQ(baba[0]->Id, "b1");
    EXPECT_EQ(baba[1]->Id, "b2");
    auto byPointer = Table::Archives.FindAll([](TableArchives* r) { return r->Id == "x1"; });
    EXPECT_EQ(byPointer.size(), 1u);
    // The chain runs through the dropped duplicate as well.
    TableArchives* first = Table::Archives.Head();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Next->Id, "x1");
    EXPECT_EQ(first->Next->Next->RoleId, "dup");
    EXPECT_EQ(first->Next->Next->Next->Id, "b2");
    EXPECT_EQ(first->Next->Next->Next->Next, nullptr);
}

TEST_F(RowTables, GetWithNullKeyLogsAndAnswersNone) {
    texts["Table/Furniture"] = R"([{"Id":"bed_1","Name":"bed"}])";
    // Lines logged earlier have to go first, because the errors are counted exactly.
    log.Clear();
    EXPECT_EQ(Table::Furniture.Get(nullptr), nullptr);
    EXPECT_EQ(Table::Furniture.Get(Text{}), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2);
    EXPECT_TRUE(log.Contains("TableFurniture get value with key ____,error:"));
    log.Clear();
    EXPECT_EQ(Table::Furniture.Get("missing"), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << "a key without a row is not logged";
}

TEST_F(RowTables, ClearThenReadReloadsAndEmptiesHeldLists) {
    texts["Table/Collection"] = R"([{"Id":1,"Name":"old"}])";
    // Held by reference on purpose: the same list is seen to empty on the clear and to fill with
    // the two new rows after the next read.
    auto& held = Table::Collection.GetAll();
    TableCollection* oldRow = held.front();
    ASSERT_EQ(held.size(), 1u);
    Table::Clear();
    EXPECT_TRUE(held.empty()) << "GetAll hands out the table's own list";
    EXPECT_EQ(oldRow->Name, "old") << "rows handed out stay valid after a clear";
    texts["Table/Collection"] = R"([{"Id":1,"Name":"new"},{"Id":2}])";
    EXPECT_EQ(Table::Collection.Get(1)->Name, "new");
    EXPECT_EQ(held.size(), 2u);
    // One load before the clear and one after it; the reads in between reuse the rows.
    EXPECT_EQ(LoadsOf("Table/Collection"), 2);
}

// A local table object writes into the static rows, so its row 1 is already there when the asset
// loads. As the loaded flag stays off, the next Get still reads the asset and adds only row 2,
// giving a count of 2.
TEST_F(RowTables, InitFromTextAppendsWithoutMarkingLoaded) {
    TableChapter chapter;
    chapter.Init(R"([{"Id":1,"Name":"given"}])");
    EXPECT_FALSE(TableChapter::Inited);
    EXPECT_EQ(TableChapter::Items.size(), 1u);
    texts["Table/Chapter"] = R"([{"Id":1,"Name":"asset"},{"Id":2}])";
    EXPECT_EQ(Table::Chapter.Get(1)->Name, "given") << "the asset's row 1 is a duplicate";
    EXPECT_EQ(Table::Chapter.Count(), 2);
    EXPECT_TRUE(log.Contains("Table/Chapter id duplicate :1"));
}

// Slots load in their listed order, and the first error ends the run: what loaded before it stays
// loaded, and later slots such as Chapter are not even asked for.
TEST_F(RowTables, LoadAllStopsAtTheFirstFailingSlot) {
    // Only the first slot's text exists; the second (Archives) is missing.
    texts["Table/AdChannelPostfix"] = "[]";
    EXPECT_THROW(Table::LoadAll(), TableError);
    EXPECT_TRUE(TableAdChannelPostfix::Inited);
    EXPECT_FALSE(TableArchives::Inited);
    EXPECT_EQ(LoadsOf("Table/Chapter"), 0);
    // Adding or removing a table changes this count, and a new first or last slot changes the two
    // names below.
    ASSERT_EQ(Table::Slots().size(), 34u);
    EXPECT_STREQ(Table::Slots().front().name, "AdChannelPostfix");
    EXPECT_STREQ(Table::Slots().back().fileName, "Table/Wheels");
}
