/*
 * Compares whole rendered panels with stored pictures. Each test puts its player data in place
 * before Show, so the panel builds from it, then calls Settle so that the comparison sees a
 * finished screen. The last argument of ExpectGolden names the picture within the "rooms" set, so
 * renaming it also means renaming the checked-in picture.
 */
#include <gtest/gtest.h>

#include <string>

#include "RoomsFixture.h"
#include "engine/ui/InputField.h"
#include "src/lobby/account/UIChangeNamePanel.h"
#include "src/lobby/account/UISetting.h"
#include "src/lobby/home/DiaryPager.h"
#include "src/lobby/home/UIBookcase.h"
#include "src/lobby/home/UIMyBedroom.h"
#include "src/lobby/home/UIRoleFile.h"

namespace {

// The rooms and account panels drawn by the software renderer, compared by colour with their
// checked-in pictures.
class RoomGolden : public RoomsFixture {};

TEST_F(RoomGolden, FurnishedBedroomWithTheChooserOpen) {
    for (const char* id : {"bookcase_1", "bed_2", "desk_1", "lamp_1", "rug_1", "window_1", "wardrobe_2"}) {
        std::string kind(id);
        // The kind is the id up to its underscore, so "bed_2" is stored under "bed". An id without
        // an underscore would make resize throw.
        kind.resize(kind.find('_'));
        Record().Furniture().Set(kind, std::string(id));
    }
    auto* room = Show<UIMyBedroom>(UIMyBedroom::Path);
    Settle();
    room->OnEdit("bed");
    // The chooser moves its selection sign two frames after opening, so three frames put it into
    // the picture.
    rt.StepFrames(3);
    PanelTest::ExpectGolden("rooms", "bedroom_chooser");
}

TEST_F(RoomGolden, BookcaseFirstPage) {
    for (int id : {1, 2, 5, 8, 13})
        Record().collections().Add(id);
    Show<UIBookcase>(UIBookcase::Path);
    Settle();
    PanelTest::ExpectGolden("rooms", "bookcase_page1");
}

TEST_F(RoomGolden, ProfileWithOpenAndLockedEntries) {
    Record().unlockArchives().Set("xiaomei", std::vector<int32_t>{2});
    Show<UIRoleFile>(UIRoleFile::Path, UIArgs{std::string("xiaomei")});
    Settle();
    PanelTest::ExpectGolden("rooms", "role_file");
}

TEST_F(RoomGolden, DiaryPage) {
    Record().unlockDiary(3);
    Show<UIDiary>(UIDiary::Path);
    Settle();
    PanelTest::ExpectGolden("rooms", "diary");
}

TEST_F(RoomGolden, Settings) {
    // The uid needs more than 32 bits, so the panel is drawn with a long one.
    SetUser("Mei", 0, 0, 1234567890123LL);
    Show<UISetting>(UISetting::Path);
    Settle();
    PanelTest::ExpectGolden("rooms", "settings");
}

TEST_F(RoomGolden, NamePanel) {
    SetUser("Mei");
    Show<UIChangeNamePanel>(UIChangeNamePanel::Path, UIArgs{true});
    Settle();
    PanelTest::ExpectGolden("rooms", "name_panel");
}

} // namespace
