/*
 * Drives the bedroom, bookcase, diary, character and profile panels as a player would, and checks
 * what they show, store and open. The bookcase's page arithmetic is tested first as plain
 * functions, without a screen. The panel tests then follow one path: fill the player record or
 * swap a table, show the panel, settle, press or click, and read back the widgets, the record and
 * the list of opened panels. Tests that loop over cases close their panels before the next case,
 * because the record and the opened list last for the whole test.
 */
#include <gtest/gtest.h>

#include <any>
#include <set>
#include <string>
#include <vector>

#include "RoomsFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "src/lobby/PanelArgs.h"
#include "src/lobby/home/DiaryPager.h"
#include "src/lobby/home/SlectFurnitureComp.h"
#include "src/lobby/home/UIBookcase.h"
#include "src/lobby/home/UIBuildItem.h"
#include "src/lobby/home/UIMyBedroom.h"
#include "src/lobby/home/UIRoleFile.h"
#include "src/lobby/home/UIRoleItem.h"
#include "src/lobby/home/UIRoleList.h"
#include "src/tables/Table.h"
#include "src/ui/ContentFolderLoader.h"
#include "src/ui/UIRes.h"

namespace {

using Strings = std::vector<std::string>;

// A collection table of ids 1..count (or the given ids).
std::string CollectionTable(const std::vector<int>& ids) {
    // An empty id list gives "[]", a valid table without rows, because the comma goes in front of
    // later rows and not after each one.
    std::string rows;
    for (int id : ids) {
        // Picture numbers run from 1 to 18 and then start again: id 18 gives collection_18 and id
        // 19 gives collection_01.
        char image[32];
        std::snprintf(image, sizeof image, "collection_%02d", (id - 1) % 18 + 1);
        // The std::string around the opening brace is needed, since the text on both sides of the
        // first plus would otherwise be plain character pointers, which cannot be added.
        rows += (rows.empty() ? "" : ",") + std::string("{\"Id\":") + std::to_string(id) +
                ",\"Type\":\"t\",\"Image\":\"" + image + "\",\"Name\":\"Item " + std::to_string(id) +
                "\",\"Content\":\"About " + std::to_string(id) + "\"}";
    }
    return "[" + rows + "]";
}

// A count of 0 gives an empty list, which the paging test uses for a table without rows.
std::vector<int> Ids(int count) {
    std::vector<int> ids;
    for (int i = 1; i <= count; ++i)
        ids.push_back(i);
    return ids;
}

TEST(BookcaseLayout, PagesSlotsAndMarkers) {
    struct Case {
        int rows;
        int pages;
    };
    // A page holds 15 rows and a begun page counts in full, so 16 rows need 2 pages and 31 need 3.
    // An empty table still has one page.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{15, 1}, Case{16, 2}, Case{31, 3}})
        EXPECT_EQ(UIBookcase::TotalPage(c.rows), c.pages) << c.rows;
    struct Slot {
        int k;
        float x, y;
    };
    // Slots run in rows of five, 140 to the right and 180 down for each step. Slot 14 is column 4
    // of row 2, which gives 560 and -360.
    for (const Slot& s : {Slot{0, 0, 0}, Slot{4, 560, 0}, Slot{5, 0, -180}, Slot{14, 560, -360}}) {
        EXPECT_EQ(UIBookcase::SlotOffset(s.k).x, s.x) << s.k;
        EXPECT_EQ(UIBookcase::SlotOffset(s.k).y, s.y) << s.k;
    }
    // Markers 32 apart, centred on the authored one.
    EXPECT_EQ(UIBookcase::MarkerX(0, 1, 1), 0);
    EXPECT_EQ(UIBookcase::MarkerX(0, 1, 2), -16);
    EXPECT_EQ(UIBookcase::MarkerX(0, 2, 2), 16);
    // The marker sits at base + 32 * (page - 1) - 16 * (pages - 1). With base 10 and three pages,
    // page 1 is at 10 + 0 - 32 = -22 and page 3 at 10 + 64 - 32 = 42.
    EXPECT_EQ(UIBookcase::MarkerX(10, 1, 3), -22);
    EXPECT_EQ(UIBookcase::MarkerX(10, 3, 3), 42);
}

TEST(BookcaseLayout, OwnedUnownedAndGapSlots) {
    using S = UIBookcase::Slot;
    // Id 3 is missing from the rows, and 99 is owned without having a row, so it must not turn up
    // on a page.
    const std::vector<int> ids{1, 2, 4, 16};
    const std::set<int> owned{1, 16, 99};
    // A slot belongs to an id and not to a position in the list: page 1 covers ids 1 to 15, so id
    // 4 stays in the fourth slot although it is the third row. A slot whose id has no row reports
    // id 0.
    const auto page1 = UIBookcase::PageSlots(1, ids, owned);
    ASSERT_EQ(page1.size(), 15u);
    EXPECT_EQ(page1[0], (S{1, true}));
    EXPECT_EQ(page1[1], (S{2, false})) << "not owned";
    EXPECT_EQ(page1[2], (S{0, false})) << "a gap in the ids";
    EXPECT_EQ(page1[3], (S{4, false}));
    // Page 2 begins at id 16, its slot 0. Id 17 has no row, so slot 1 is a gap as well.
    const auto page2 = UIBookcase::PageSlots(2, ids, owned);
    EXPECT_EQ(page2[0], (S{16, true}));
    EXPECT_EQ(page2[1], (S{0, false}));
}

class RoomPanels : public RoomsFixture {
protected:
    // Settles before returning, so callers can read slots and markers at once.
    UIBookcase* OpenBookcase() {
        auto* book = Show<UIBookcase>(UIBookcase::Path);
        Settle();
        return book;
    }
    // Adds to what is already owned, so a test that needs an exact set has to clear the
    // collections first. The tests call it before opening the book.
    void Own(std::initializer_list<int> ids) {
        for (int id : ids)
            Record().collections().Add(id);
    }
};

TEST_F(RoomPanels, TheBookcasePagesByItsRows) {
    struct Case {
        int rows;
        int pages;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{15, 1}, Case{16, 2}, Case{31, 3}}) {
        // Living inside the loop, the table is dropped at the end of each case, after the book
        // that used it was closed and settled.
        ScopedTables tables("Table/Collection", CollectionTable(Ids(c.rows)));
        UIRes::SetLoader(std::make_unique<ContentFolderLoader>()); // a book built anew for its table
        // The record outlives a case. Id 1 is owned in each of them, even with no rows, so the
        // empty table also covers an owned id that has no row.
        Record().collections().Clear();
        Own({1});
        UIBookcase* book = OpenBookcase();
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(book->totalPage, c.pages) << c.rows;
        EXPECT_FALSE(PanelTest::Shown(book, "root/Bg/PrevButton")) << c.rows;
        EXPECT_EQ(PanelTest::Shown(book, "root/Bg/NextButton"), c.pages > 1) << c.rows;
        for (int p = 1; p <= c.pages; ++p) {
            Engine::GameObject* marker = book->PageMarker(p);
            ASSERT_NE(marker, nullptr) << c.rows << " page " << p;
            EXPECT_EQ(marker->FindChild("On")->ActiveSelf(), p == 1);
            // For three pages this expects -32, 0 and 32, a row of markers centred on 0.
            EXPECT_FLOAT_EQ(marker->GetComponent<Engine::UI::RectTransform>()->AnchoredPosition().x,
                            32.0f * static_cast<float>(p - 1) - 16.0f * static_cast<float>(c.pages - 1));
        }
        // Asking for a page past the last gives null and not a leftover marker.
        EXPECT_EQ(book->PageMarker(c.pages + 1), nullptr);
        // All 15 slots exist however few rows there are; the ones without an item show the unknown
        // picture.
        for (int k = 0; k < UIBookcase::SlotsPerPage; ++k)
            ASSERT_NE(book->SlotButton(k), nullptr) << k;
        EXPECT_NE(
            PictureOf(book->SlotButton(0)->gameObject()).find(c.rows ? "collection_01" : "bookcase_unknown"),
            std::string::npos)
            << c.rows;
        // Slot 1 is unknown for two reasons, depending on the case: with 0 or 1 rows id 2 does not
        // exist, and with more it exists but is not owned.
        EXPECT_NE(PictureOf(book->SlotButton(1)->gameObject()).find("bookcase_unknown"), std::string::npos);

        // Page through to the end and one further.
        for (int p = 2; p <= c.pages + 1; ++p)
            PanelTest::Press(book, "root/Bg/NextButton");
        // The loop above presses Next once more than there are pages to turn, so with 3 pages the
        // third press must leave curPage at 3. The results of the presses are not asserted, since
        // the button is hidden by then.
        EXPECT_EQ(book->curPage, c.pages);
        EXPECT_FALSE(PanelTest::Shown(book, "root/Bg/NextButton"));
        EXPECT_EQ(PanelTest::Shown(book, "root/Bg/PrevButton"), c.pages > 1);
        EXPECT_TRUE(book->PageMarker(c.pages)->FindChild("On")->ActiveSelf());
        // With a single page the first marker is also the last one and stays lit, so the check
        // needs a second page.
        if (c.pages > 1) EXPECT_FALSE(book->PageMarker(1)->FindChild("On")->ActiveSelf());
        ui->CloseUI(book);
        Settle();
    }
}

TEST_F(RoomPanels, OnlyOwnedCollectiblesOpenTheirDetail) {
    // Together the table and the owned ids give every kind of slot: 0 and 3 are owned, 1 has a row
    // but is not owned, 2 is a gap, and 14 lies past the last row.
    ScopedTables tables("Table/Collection", CollectionTable({1, 2, 4}));
    Own({1, 4});
    UIBookcase* book = OpenBookcase();
    struct Case {
        int slot;
        bool opens;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{3, true}, Case{14, false}}) {
        // Emptied before each click, so that the check below sees what this click opened and
        // nothing earlier.
        opened.clear();
        Engine::UI::PointerEventData e;
        book->SlotButton(c.slot)->OnPointerClick(e);
        EXPECT_EQ(!opened.empty(), c.opens) << c.slot;
        if (!c.opens) continue;
        EXPECT_EQ(opened[0].path, UIBookcase::ItemPath);
        // The detail panel gets the item's id as its first argument. On page 1 that is the slot
        // plus one, so slot 3 passes 4.
        EXPECT_EQ(PanelArgs::Int(opened[0].args, 0), c.slot + 1);
    }
    // Slot 14 opened nothing, so the detail now on screen comes from the click on slot 3 and must
    // show item 4.
    Settle();
    auto* item = dynamic_cast<BaseUI*>(ui->GetUI(UIBookcase::ItemPath));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(PanelTest::TextAt(item, "root/Bg/TitleText"), "Item 4");
    EXPECT_EQ(PanelTest::TextAt(item, "root/Bg/DescText"), "About 4");
}

TEST_F(RoomPanels, TheDiaryUnlocksAtLeastTheSecondEntryAndNeverLowers) {
    struct Case {
        int stored;
        int shown;
    };
    // Opening the diary raises a stored 0 to 2 and writes that back to the record, while 2 and 5
    // stay as they are.
    for (const Case& c : {Case{0, 2}, Case{2, 2}, Case{5, 5}}) {
        Record().unlockDiary(c.stored);
        auto* diary = Show<UIDiary>(UIDiary::Path);
        Settle();
        EXPECT_EQ(diary->diaryId, c.shown) << c.stored;
        EXPECT_EQ(Record().unlockDiary(), c.shown) << c.stored;
        EXPECT_EQ(PanelTest::TextAt(diary, "root/Bg/DiaryDate"),
                  Table::Diary.Get(c.shown)->Date.value_or(""));
        EXPECT_EQ(PanelTest::TextAt(diary, "root/Bg/DiaryText"),
                  Table::Diary.Get(c.shown)->Content.value_or(""));

        // The diary opens at the newest unlocked entry, so the first Next already meets the lock.
        // The button can still be pressed; it answers with a tip and the page stays.
        ASSERT_TRUE(PanelTest::Press(diary, "root/Bg/NextPageButton"));
        EXPECT_EQ(Tip(), DiaryPager::LockedMessage);
        EXPECT_EQ(diary->diaryId, c.shown);
        // Turns back one entry at a time: starting from 5 this visits 4, 3, 2 and 1.
        for (int id = c.shown - 1; id >= 1; --id) {
            PanelTest::Press(diary, "root/Bg/PrePageButton");
            EXPECT_EQ(diary->diaryId, id);
        }
        // One more step back from entry 1 gives the first-page tip and does not move.
        PanelTest::Press(diary, "root/Bg/PrePageButton");
        EXPECT_EQ(Tip(), DiaryPager::FirstPageMessage);
        EXPECT_EQ(diary->diaryId, 1);
        // Forward works again from entry 1, because entry 2 is unlocked in each of the cases.
        PanelTest::Press(diary, "root/Bg/NextPageButton");
        EXPECT_EQ(diary->diaryId, 2);
        ui->CloseUI(diary);
        Settle();
    }
}

// The role table without Mei.
const char* kRolesWithoutMei = R"([
{"Id":"baba","Name":"Papa","Sex":1,"Job":"Maker","Sound":"","Intro":"Dad","Figure":"","Anim_Motionless":"","Anim_Speaking":"","Anim_Silent":"","Anim_Happy":"","Anim_Sigh":"","Anim_Anger":"","Anim_Apologize":"","Anim_Cry1":"","Anim_Show1":"","Anim_Show2":"","Anim_Shadow":""}
])";

TEST_F(RoomPanels, TheCharacterListPointsAtMeiOncePerInstallation) {
    // Counts over the whole test, since the opened list is not cleared in between. A total of 1
    // after the second run therefore means that run added none.
    auto pointers = [&] {
        int n = 0;
        for (const Opened& o : opened)
            n += o.path == UIRoleList::TutorialPanelPath;
        return n;
    };
    {
        // The inner block ends this table's life, so the runs below read the shipped roles again.
        ScopedTables tables("Table/Role", kRolesWithoutMei);
        auto* list = Show<UIRoleList>(UIRoleList::Path);
        Settle();
        ASSERT_EQ(list->heads.size(), 1u);
        EXPECT_EQ(pointers(), 0) << "no Mei, no pointer";
        // Without Mei the key must stay unset. Were it stored here, the pointer would be used up
        // before she ever appeared in the list.
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey(UIRoleList::TutorialKey));
        ui->CloseUI(list);
        Settle();
    }
    // Both runs share one preference store, which stands for a player who opens the list twice on
    // one installation.
    for (int run = 0; run < 2; ++run) {
        auto* list = Show<UIRoleList>(UIRoleList::Path);
        // Read before Settle, so the key has to be written during Show itself. The default of -1
        // tells a missing key from a stored value.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(UIRoleList::TutorialKey, -1), 1) << "stored before it shows";
        Settle();
        Strings names;
        for (auto& head : list->heads)
            names.push_back(head.Get()->Name());
        EXPECT_EQ(names, (Strings{"baba", "xiaomei", "tilda", "fenwick", "juniper"})) << "in table order";
        EXPECT_EQ(pointers(), 1) << "run " << run;
        ui->CloseUI(list);
        Settle();
    }
}

TEST_F(RoomPanels, AProfileOpensUnlockedAndKeylessEntriesOnly) {
    struct Case {
        std::vector<int> unlocked;
        // Tells a character with no stored list from one whose list is stored; the first case
        // leaves the record without an entry for "baba".
        bool stored;
        std::vector<bool> open;
    };
    const Case cases[] = {
        {{}, false, {true, false, false}}, // no list: only the keyless entry
        {{2}, true, {true, true, false}},
        {{1, 2, 3}, true, {true, true, true}},
    };
    for (const Case& c : cases) {
        // Removes the list of the case before, which would otherwise keep entries open in this
        // one.
        Record().unlockArchives().Clear();
        if (c.stored) Record().unlockArchives().Set("baba", c.unlocked);
        auto* file = Show<UIRoleFile>(UIRoleFile::Path, UIArgs{std::string("baba")});
        Settle();
        ASSERT_EQ(file->buttons.size(), 3u);
        EXPECT_EQ(PanelTest::TextAt(file, "root/Bg/CareerText"), Table::Role.Get("baba")->Job.value_or(""));
        // The first entry's own position is the base, so the check covers the spacing of 80
        // between entries and not where the list begins.
        const float firstY =
            file->buttons[0].Get()->GetComponent<Engine::UI::RectTransform>()->AnchoredPosition().y;
        for (size_t i = 0; i < 3; ++i) {
            Engine::GameObject* entry = file->buttons[i].Get();
            EXPECT_FLOAT_EQ(entry->GetComponent<Engine::UI::RectTransform>()->AnchoredPosition().y,
                            firstY - 80.0f * static_cast<float>(i));
            EXPECT_FALSE(entry->FindChild("TagNew")->ActiveSelf());
            EXPECT_EQ(entry->FindChild("LockIcon")->ActiveSelf(), !c.open[i]) << i;
            EXPECT_NE(PictureOf(entry).find(i == 2 ? "entry_special" : "entry"), std::string::npos) << i;
            opened.clear();
            Engine::UI::PointerEventData e;
            // Locked entries are clicked too: their button takes the click but must open nothing.
            entry->GetComponent<Engine::UI::Button>()->OnPointerClick(e);
            EXPECT_EQ(!opened.empty(), c.open[i]) << i;
            if (!c.open[i]) {
                // Entry 0 is open in each case, so this text is read for entries 1 and 2, which
                // must show "1" and "2".
                auto* keys = entry->FindChild("LockIcon/Text")->GetComponent<Engine::UI::Text>();
                EXPECT_EQ(keys->GetText(), std::to_string(static_cast<int>(i))) << "the keys it needs";
            }
        }
        // Clicks on open entries went through the lobby opener, which can show real panels, so
        // more than the profile may be up by now. Clear is used here in place of closing the
        // profile alone.
        ui->Clear(0);
        Settle();
    }
}

TEST_F(RoomPanels, ASpecialEntryShowsItsOwnFrame) {
    for (const char* id : {"baba_1", "baba_3"}) {
        const auto* row = Table::Archives.Get(id);
        ASSERT_NE(row, nullptr);
        // The argument carries the row's pointer and not a copy of the row. A std::any has to be
        // read back as the exact type put in, here a pointer to a const row.
        auto* item = Show<UIRoleItem>(UIRoleItem::Path, UIArgs{std::any(row)});
        Settle();
        // The flag in the row decides which frame, title text and photo are expected, so one body
        // serves both the plain and the special entry.
        const bool special = row->Important != 0;
        EXPECT_EQ(PanelTest::Shown(item, "root/Bg/TitleBgImportant"), special) << id;
        EXPECT_EQ(PanelTest::Shown(item, "root/Bg/BgImportant"), special) << id;
        EXPECT_EQ(PanelTest::TextAt(item, special ? "root/Bg/TitleBgImportant/Text" : "root/Bg/TitleBg/Text"),
                  row->Title.value_or(""));
        EXPECT_NE(PictureOf(PanelTest::Child(item, "root/Bg/Photo")).find(special ? "baba3" : "baba1"),
                  std::string::npos);
        ui->CloseUI(item);
        Settle();
    }
}

class Bedroom : public RoomPanels {
protected:
    UIMyBedroom* OpenRoom() {
        auto* room = Show<UIMyBedroom>(UIMyBedroom::Path);
        Settle();
        return room;
    }
    // A missing place gives its own text, so a failed check can tell it from a place that has no
    // picture, which gives "".
    std::string SkinOf(UIMyBedroom* room, const std::string& kind) {
        UIBuildItem* place = room->Place(kind);
        return place ? PictureOf(place->gameObject()) : "<no place>";
    }
    // Clicks the place's own button, which is a different one from the BuildBtn child that the
    // tasks show.
    void Tap(UIBuildItem* place) {
        Engine::UI::PointerEventData e;
        place->gameObject()->GetComponent<Engine::UI::Button>()->OnPointerClick(e);
    }
    SlectFurnitureComp* Chooser(UIMyBedroom* room) { return room->slectFurnitureComp.Get(); }
};

TEST_F(Bedroom, StoredFurnitureShowsAndAnUnknownIdShowsTheOutline) {
    Record().Furniture().Set("bed", std::string("bed_2"));
    // No furniture row has this id, so the desk must stay visible with its outline instead of
    // vanishing.
    Record().Furniture().Set("desk", std::string("desk_9"));
    // The capture has to exist before the room opens, because the message is logged while the
    // stored furniture is being placed.
    Engine::LogCapture log;
    UIMyBedroom* room = OpenRoom();
    for (const char* kind : {"bookcase", "bed", "desk", "lamp", "rug", "window", "wardrobe"})
        ASSERT_NE(room->Place(kind), nullptr) << kind;
    EXPECT_TRUE(room->Place("bed")->gameObject()->ActiveSelf());
    EXPECT_NE(SkinOf(room, "bed").find("bed_2"), std::string::npos);
    EXPECT_TRUE(room->Place("desk")->gameObject()->ActiveSelf());
    EXPECT_NE(SkinOf(room, "desk").find("desk_mask"), std::string::npos);
    EXPECT_TRUE(log.Contains("furniture is null"));
    // Kinds with nothing stored keep their place object, but it is switched off.
    for (const char* kind : {"bookcase", "lamp", "rug", "window", "wardrobe"})
        EXPECT_FALSE(room->Place(kind)->gameObject()->ActiveSelf()) << kind;
    EXPECT_EQ(PanelTest::TextAt(room, "StartButton/Text"), "1");
}

TEST_F(Bedroom, CancelAfterPreviewsPutsBackWhatWasShown) {
    Record().Furniture().Set("bed", std::string("bed_2"));
    UIMyBedroom* room = OpenRoom();
    room->OnEdit("bed");
    SlectFurnitureComp* chooser = Chooser(room);
    ASSERT_TRUE(chooser->gameObject()->ActiveSelf());
    // Indexes start at 0, so bed_2 is 1.
    EXPECT_EQ(chooser->SelectedIndex(), 1) << "the stored row is preselected";
    // The chooser has four cells and the bed has three rows, so the last cell is off. The state is
    // read from each button's parent, because the cell is switched and not the button inside it.
    Strings shownCells;
    for (auto& b : chooser->furniturBtns)
        shownCells.push_back(
            b.Get()->gameObject()->transform()->Parent()->gameObject()->ActiveSelf() ? "on" : "off");
    EXPECT_EQ(shownCells, (Strings{"on", "on", "on", "off"}));
    Engine::GameObject* sign = chooser->chooseSign.Get();
    rt.StepFrames(1);
    // The selected button's parent is the cell that the sign moves into. It gets there on the
    // second frame after opening, so the test steps one frame at a time and checks both sides.
    Engine::GameObject* cell1 =
        chooser->furniturBtns[1].Get()->gameObject()->transform()->Parent()->gameObject();
    EXPECT_NE(sign->transform()->Parent(), cell1->transform()) << "not before two frames";
    rt.StepFrames(1);
    EXPECT_EQ(sign->transform()->Parent(), cell1->transform());
    // Child 0 is drawn before its siblings, which puts the sign behind them.
    EXPECT_EQ(cell1->transform()->GetChild(0), sign->transform()) << "drawn behind the cell's picture";

    // Choosing changes the picture in the room at once but not the record. Two previews in a row
    // show that Cancel returns to bed_2, as it was on opening, and not to the preview before.
    chooser->SelectFurniture(2);
    EXPECT_NE(SkinOf(room, "bed").find("bed_3"), std::string::npos);
    chooser->SelectFurniture(0);
    EXPECT_NE(SkinOf(room, "bed").find("bed_1"), std::string::npos);
    ASSERT_TRUE(PanelTest::Press(room, "SlectFurnitureComp/CancleButton"));
    EXPECT_FALSE(chooser->gameObject()->ActiveSelf());
    EXPECT_NE(SkinOf(room, "bed").find("bed_2"), std::string::npos);
    EXPECT_EQ(Record().Furniture().Get("bed").value_or(""), "bed_2");

    // An empty place gets its outline back.
    room->SetTaskEvent(nullptr, "furniture", "add", {"lamp"}, false);
    // Nothing is stored for the lamp; the add task is what makes its place editable. Cancel must
    // therefore bring back the outline and leave the record without a lamp entry.
    room->OnEdit("lamp");
    chooser->SelectFurniture(1);
    PanelTest::Press(room, "SlectFurnitureComp/CancleButton");
    EXPECT_NE(SkinOf(room, "lamp").find("lamp_mask"), std::string::npos);
    EXPECT_FALSE(Record().Furniture().count("lamp"));
}

TEST_F(Bedroom, ConfirmStoresAndAForcedChoiceCannotBeCancelled) {
    UIMyBedroom* room = OpenRoom();
    room->SetTaskEvent(nullptr, "furniture", "add", {"bed"}, true);
    room->OnEdit("bed");
    SlectFurnitureComp* chooser = Chooser(room);
    // Set after OnEdit, on the chooser that is already open, so the Cancel below meets a forced
    // choice.
    chooser->force = true;
    chooser->SelectFurniture(2);
    // While force is on, Cancel answers with a tip and the chooser stays open.
    PanelTest::Press(room, "SlectFurnitureComp/CancleButton");
    EXPECT_EQ(Tip(), SlectFurnitureComp::ForceMessage);
    EXPECT_TRUE(chooser->gameObject()->ActiveSelf());
    ASSERT_TRUE(PanelTest::Press(room, "SlectFurnitureComp/ConfirmButton"));
    EXPECT_FALSE(chooser->gameObject()->ActiveSelf());
    // Confirm also drops force, so that a later choice can be cancelled again.
    EXPECT_FALSE(chooser->force);
    EXPECT_EQ(Record().Furniture().Get("bed").value_or(""), "bed_3");
    // Confirming reports the add to the running task. The bed was its one target, so the task is
    // finished.
    EXPECT_TRUE(room->finishTaskEvent);
}

TEST_F(Bedroom, ATaskEndsOnlyWhenEveryTargetWasReportedWithItsOwnTypeAndAction) {
    UIMyBedroom* room = OpenRoom();
    int finished = 0;
    room->OnTaskEventFinished = [&] { ++finished; };
    room->SetTaskEvent(nullptr, "furniture", "add", {"bed", "lamp"}, false);
    // During a task the start and room buttons are hidden and the targets show their build button
    // instead.
    EXPECT_FALSE(PanelTest::Shown(room, "StartButton"));
    EXPECT_FALSE(PanelTest::Shown(room, "RoomButton"));
    EXPECT_TRUE(PanelTest::Shown(room, "Room/bed/BuildBtn"));
    struct Report {
        const char* type;
        const char* action;
        const char* target;
        Strings pending;
    };
    // Reports are fed in order to one task, and pending is what must be left after each. The first
    // three differ from the task in a single part each; the fourth takes the bed off, and its
    // repeat changes nothing.
    const Report reports[] = {
        {"furniture", "remove", "bed", {"bed", "lamp"}}, // wrong action
        {"story", "add", "bed", {"bed", "lamp"}},        // wrong type
        {"furniture", "add", "rug", {"bed", "lamp"}},    // not a target
        {"furniture", "add", "bed", {"lamp"}},           {"furniture", "add", "bed", {"lamp"}}, // once only
    };
    for (const Report& r : reports) {
        room->watchTaskEvent(r.type, r.action, r.target);
        EXPECT_EQ(room->notFinishedTargets, r.pending) << r.type << " " << r.action << " " << r.target;
        EXPECT_EQ(finished, 0);
    }
    // The lamp is the last pending target, so this report ends the task: the callback runs once
    // and the hidden buttons return.
    room->watchTaskEvent("furniture", "add", "lamp");
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(PanelTest::Shown(room, "StartButton"));
    EXPECT_TRUE(PanelTest::Shown(room, "RoomButton"));
    // A report that arrives after the end must not run the callback a second time.
    room->watchTaskEvent("furniture", "add", "lamp");
    EXPECT_EQ(finished, 1);
}

TEST_F(Bedroom, RemovingHidesThePlaceAndReports) {
    Record().Furniture().Set("rug", std::string("rug_1"));
    UIMyBedroom* room = OpenRoom();
    int finished = 0;
    room->OnTaskEventFinished = [&] { ++finished; };
    room->SetTaskEvent(nullptr, "furniture", "remove", {"rug"}, false);
    // In a remove task this one press does the whole job, without the chooser: the place is
    // hidden, the record entry goes, and the report ends the task.
    ASSERT_TRUE(PanelTest::Press(room, "Room/rug/BuildBtn"));
    EXPECT_FALSE(room->Place("rug")->gameObject()->ActiveSelf());
    EXPECT_FALSE(Record().Furniture().count("rug"));
    EXPECT_EQ(finished, 1);
}

// A table of edge cases: the row "odd" has an empty name, the bed has six rows against the
// chooser's four cells, and rug and lamp have none at all.
const char* kOddFurniture = R"([
{"Id":"bookcase_1","Name":"bookcase","Skin":"bookcase_1"},
{"Id":"odd","Name":"","Skin":"desk_1"},
{"Id":"bed_1","Name":"bed","Skin":"bed_1"},{"Id":"bed_2","Name":"bed","Skin":"bed_2"},
{"Id":"bed_3","Name":"bed","Skin":"bed_3"},{"Id":"bed_4","Name":"bed","Skin":"bed_1"},
{"Id":"bed_5","Name":"bed","Skin":"bed_2"},{"Id":"bed_6","Name":"bed","Skin":"bed_3"}
])";

TEST_F(Bedroom, TapsOnEmptyRowlessAndBookcasePlaces) {
    ScopedTables tables("Table/Furniture", kOddFurniture);
    Record().Furniture().Set("bookcase", std::string("bookcase_1"));
    // The desk's row exists but has an empty name, and the lamp's id has no row. Neither tap may
    // open a panel; the bookcase's row is a normal one.
    Record().Furniture().Set("desk", std::string("odd"));
    Record().Furniture().Set("lamp", std::string("gone"));
    UIMyBedroom* room = OpenRoom();
    struct Case {
        const char* kind;
        Strings opens;
    };
    for (const Case& c :
         {Case{"desk", {}}, Case{"lamp", {}}, Case{"bookcase", {UIMyBedroom::BookcasePath}}}) {
        opened.clear();
        Tap(room->Place(c.kind));
        // Compares the complete list of paths, so the bookcase must open its panel exactly once
        // and nothing besides.
        EXPECT_EQ(OpenedPaths(), c.opens) << c.kind;
    }
}

TEST_F(Bedroom, AKindWithoutRowsOpensNoChooserAndExtraRowsAreLeftOut) {
    ScopedTables tables("Table/Furniture", kOddFurniture);
    UIMyBedroom* room = OpenRoom();
    // Begins after the room has opened, so messages from building it cannot satisfy the checks
    // below.
    Engine::LogCapture log;
    room->SetTaskEvent(nullptr, "furniture", "add", {"rug", "bed"}, false);
    room->OnEdit("rug");
    // A chooser without cells to offer would be empty, so it stays closed and the log names the
    // kind.
    EXPECT_FALSE(Chooser(room)->gameObject()->ActiveSelf());
    EXPECT_TRUE(log.Contains("rug"));
    room->OnEdit("bed");
    ASSERT_TRUE(Chooser(room)->gameObject()->ActiveSelf());
    // Of the six bed rows four are kept, one for each cell, and the log notes that others were
    // dropped.
    EXPECT_EQ(Chooser(room)->furnitures.size(), 4u) << "as many as the chooser has cells";
    EXPECT_TRUE(log.Contains("left out"));
}

} // namespace
