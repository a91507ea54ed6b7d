/*
 * Drives DialogTool and the role expressions over small table texts put into the fixture's map
 * before the first read. The fixture resets DialogTool's static state around each test, because
 * its groups are built from whatever text was there at the time.
 */
#include "TableTestSupport.h"

#include "src/tables/DialogTool.h"

using namespace Framework::Tables;

class Dialogs : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        DialogTool::_init = false;
    }
    void TearDown() override {
        DialogTool::_init = false;
        TableTest::TearDown();
    }
};

// Rows a, c and the second a name task1, yet the group holds only a and c.
TEST_F(Dialogs, GroupsKeepFileOrderAndDropDuplicates) {
    texts["Table/Dialog"] =
        R"([{"Id":"a","Group":"task1"},{"Id":"b","Group":"task2"},{"Id":"c","Group":"task1"},
        {"Id":"a","Group":"task1"},{"Id":"d"}])";
    const auto* group = DialogTool::GetDialogGroup("task1");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->size(), 2u);
    EXPECT_EQ((*group)[0]->Id, "a");
    EXPECT_EQ((*group)[1]->Id, "c");
    EXPECT_EQ(DialogTool::GetDialogGroup("task9"), nullptr);
    EXPECT_TRUE(log.Contains("Table/Dialog id duplicate :a"));
}

TEST_F(Dialogs, Answers) {
    texts["Table/Dialog"] = "[]";
    DialogTool::Init();
    // An unanswered question reads 0, so a stored 0 would look the same.
    EXPECT_EQ(DialogTool::GetAnwser("diary"), 0);
    DialogTool::SetAnwser("diary", 1);
    DialogTool::SetAnwser("diary", 2);
    EXPECT_EQ(DialogTool::GetAnwser("diary"), 2);
}

TEST_F(Dialogs, ExpressionLookup) {
    texts["Table/Role"] = R"([{"Id":"baba","Anim_Happy":"baba_happy","Anim_Cry1":""}])";
    TableRole* role = Table::Role.Get("baba");
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->GetAnim("Happy"), "baba_happy");
    // An empty cell gives an empty text; a column the row lacks gives none.
    EXPECT_EQ(role->GetAnim("Cry1"), "");
    EXPECT_EQ(role->GetAnim("Sad"), std::nullopt);
    EXPECT_EQ(role->GetAnim("Speaking"), std::nullopt);
}
