/*
 * Opens the chapter list, the diary and the unlock poster over the chapters held by TaskLogic, and
 * checks what they show, what their buttons change and how they look. A test puts the chapters
 * into the status it needs, opens a panel with Show, lets it settle, presses a button by its child
 * name and settles again before looking. Chapter and user state sit in singletons shared by the
 * panels and the tests, while the names heard on the action bus are gathered in the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/app/ActionBus.h"
#include "src/lobby/ChapterItem.h"
#include "src/lobby/TaskLogic.h"
#include "src/lobby/UIChapterDiary.h"
#include "src/lobby/UIChapterPanel.h"
#include "src/lobby/UIChapterUnlock.h"
#include "src/storage/UserLogic.h"
#include "src/ui/UIManager.h"

namespace {

// The shipped chapter panels over the shipped tables, the chapters rebuilt (chapter 1 current), with the
// names sent on the action bus written down.
class ChapterPanels : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // The chapters are built here from the user as the base fixture left it. A test that
        // changes the saved chapter statuses afterwards has to call Init again, as the name test
        // does for each case.
        TaskLogic::Inst()->Init();
        ActionBus::Inst()->Bind(this, &ChapterPanels::Hear);
    }
    void TearDown() override {
        // Same object and method as in Bind. The fixture is destroyed after each test, so the bus
        // must not keep a pointer to it.
        ActionBus::Inst()->Unbind(this, &ChapterPanels::Hear);
        PanelFixture::TearDown();
    }
    void Hear(const ActionPayloadVo& a) { bus.push_back(a.Name); }
    TaskLogic& Logic() { return *TaskLogic::Inst(); }
    static std::string TextOf(Engine::GameObject* root, const char* path) {
        Engine::GameObject* go = root->FindChild(path);
        auto* t = go ? go->GetComponent<Engine::UI::Text>() : nullptr;
        return t ? t->GetText() : "<none>";
    }
    int Heard(const std::string& name) const {
        return static_cast<int>(std::count(bus.begin(), bus.end(), name));
    }
    // Kept in order of arrival with repeats, which is what lets Heard tell one sending from two.
    std::vector<std::string> bus;
};

// The list holds one entry per chapter, in chapter order, named after it and showing its status; a
// second opening builds the list afresh, and closing takes the live copy away.
TEST_F(ChapterPanels, TheListShowsEveryChapterInOrderAndIsRebuiltOnEachOpening) {
    Logic().GetChapter(1)->Status = ChapterStatusEnum::Rewarded;
    // The second round catches entries left over from the first: a list that was added to instead
    // of rebuilt would give more names than there are chapters.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        auto* panel = Show<UIChapterPanel>(UIChapterPanel::Path);
        ASSERT_NE(panel, nullptr);
        Settle();
        Engine::GameObject* list = panel->_scrollRoot.Get();
        ASSERT_NE(list, nullptr);
        Engine::GameObject* content = list->FindChild("Viewport/Content");
        ASSERT_NE(content, nullptr);
        std::vector<std::string> names;
        for (int i = 0; i < content->transform()->ChildCount(); ++i) {
            Engine::GameObject* child = content->transform()->GetChild(i)->gameObject();
            // Only active children count as entries; that the template itself stays hidden is
            // checked separately below.
            if (child->ActiveSelf()) names.push_back(child->Name());
        }
        std::vector<std::string> expected;
        // Comparing whole vectors checks count, order and names at once: ids 1 and 2 must give
        // "chapter1" followed by "chapter2".
        for (const auto& chapter : Logic().Chapters())
            expected.push_back("chapter" + std::to_string(chapter->Id()));
        EXPECT_EQ(names, expected);
        EXPECT_FALSE(panel->_scrollTemplate.Get()->ActiveSelf());
        Engine::GameObject* first = content->FindChild("chapter1");
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->FindChild("ViewButton")->ActiveSelf()) << "a rewarded chapter offers its diary";
        EXPECT_TRUE(content->FindChild("chapter2")->FindChild("Lock")->ActiveSelf());
        // The handle is taken while the list is alive and turns false once the object is
        // destroyed. The raw pointers list, content and first must not be used after the panel has
        // closed.
        Engine::Handle<Engine::GameObject> live(list);
        Press(panel->gameObject(), "CloseButton");
        Settle();
        EXPECT_FALSE(live) << "the live list goes with the panel";
        EXPECT_FALSE(Open(UIChapterPanel::Path));
    }
}

// The diary shows the chapter's text and two photos; a photo pressed opens full size with that photo.
TEST_F(ChapterPanels, TheDiaryShowsItsTextAndPhotosAndOpensAPhotoFullSize) {
    auto chapter = Logic().GetChapterShared(1);
    // std::any is read back by exact type, so the shared pointer goes in as it is.
    auto* diary = Show<UIChapterDiary>(UIChapterDiary::Path, UIArgs{std::any(chapter)});
    ASSERT_NE(diary, nullptr);
    Settle();
    // A chapter without diary text is compared with "?", so it does not pass unnoticed as an empty
    // text.
    EXPECT_EQ(diary->_text.Get()->GetText(), chapter->Meta->Diary.value_or("?"));
    ASSERT_NE(diary->_photo1.Get()->Sprite(), nullptr);
    ASSERT_NE(diary->_photo2.Get()->Sprite(), nullptr);
    // The two photos have to differ, otherwise the full-size check below could not tell which of
    // them was opened.
    EXPECT_NE(diary->_photo1.Get()->Sprite(), diary->_photo2.Get()->Sprite());
    Press(diary->gameObject(), "Photo2Button");
    Settle();
    BaseUI* photo = ui->GetUI(UIChapterDiary::PhotoPath);
    ASSERT_NE(photo, nullptr);
    auto* image = photo->gameObject()->FindChild("Photo")->GetComponent<Engine::UI::Image>();
    EXPECT_EQ(image->Sprite(), diary->_photo2.Get()->Sprite());
    Press(photo->gameObject(), "CloseButton");
    Settle();
    EXPECT_FALSE(Open(UIChapterDiary::PhotoPath));
    EXPECT_TRUE(Open(UIChapterDiary::Path));
}

// The poster names the next chapter; pressing unlock twice moves on one chapter only, sends one
// unlock and asks for the name once.
TEST_F(ChapterPanels, ADoublePressedUnlockMovesOnOneChapterAndAsksOnce) {
    Logic().GetChapter(1)->Status = ChapterStatusEnum::Rewarded;
    // With no name, reaching chapter 2 makes the name question due, so a repeated unlock could
    // also ask twice.
    UserLogic::Inst()->User.NickName("");
    auto next = Logic().GetChapterShared(2);
    auto* poster = Show<UIChapterUnlock>(UIChapterUnlock::Path, UIArgs{std::any(next)});
    ASSERT_NE(poster, nullptr);
    Settle();
    EXPECT_EQ(TextOf(poster->gameObject(), "Title/Name"), next->Meta->Name.value_or("?"));
    EXPECT_NE(poster->_storyImage.Get()->Sprite(), nullptr);
    int asked = 0;
    // An attempt to ask is counted in two ways: here when the name panel is shown, and below from
    // the log when it could not be opened. Either way the sum must be one.
    ui->OnUIShow.Add(UINotification<BaseUI*>::Listener([&asked](BaseUI* shown) {
        if (shown && shown->m_PrefabName == UIChapterUnlock::ChangeNamePanelPath) ++asked;
    }));
    Engine::LogCapture log;
    // Two presses come back to back and a third a tenth of a second later, so both an immediate
    // repeat and one during the poster's closing are covered.
    Press(poster->gameObject(), "UnlockButton");
    Press(poster->gameObject(), "UnlockButton");
    Seconds(0.1);
    Press(poster->gameObject(), "UnlockButton");
    Settle();
    for (const auto& line : log.Lines())
        if (line.text.find(std::string("could not open ") + UIChapterUnlock::ChangeNamePanelPath) !=
            std::string::npos)
            ++asked;
    EXPECT_EQ(asked, 1);
    // From chapter 1 one unlock gives chapter 2. A repeat that got through could show as chapter 3
    // or as a second "UnlockNewChapter" on the bus.
    EXPECT_EQ(Logic().CurrentChapterId(), 2);
    EXPECT_EQ(Heard("UnlockNewChapter"), 1);
    EXPECT_TRUE(Logic().GetChapter(2)->IsStarted());
    EXPECT_FALSE(Open(UIChapterUnlock::Path));
}

// On reaching chapter 2 a player without a chosen name (none, or the default one) is asked for one;
// with a name, or reaching a later chapter, nobody is asked.
TEST_F(ChapterPanels, TheNameIsAskedOnReachingChapterTwoOnlyWithoutAChosenName) {
    struct Case {
        const char* name;
        int from;
        bool asked;
    };
    // The last case also has no name but goes from chapter 2 to 3, which shows that the chapter
    // reached matters and not the name alone.
    const Case cases[] = {{"", 1, true}, {"玩家", 1, true}, {"Lina", 1, false}, {"", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.name + "' from chapter " + std::to_string(c.from));
        SetPlayerLevel(1);
        // The statuses are saved before Init, which rebuilds the chapters from them. With from =
        // 2, chapters 1 and 2 are rewarded, the current chapter is 2 and the poster is opened for
        // chapter 3.
        for (int id = 1; id <= c.from; ++id)
            UserLogic::Inst()->User.SetChapterStatus(id, static_cast<int32_t>(ChapterStatusEnum::Rewarded));
        Logic().Init();
        ASSERT_EQ(Logic().CurrentChapterId(), c.from);
        UserLogic::Inst()->User.NickName(c.name);
        // Capturing starts before the press, so the line written when the name panel cannot be
        // opened is caught and counts as having asked.
        Engine::LogCapture log;
        auto* poster = Show<UIChapterUnlock>(UIChapterUnlock::Path,
                                             UIArgs{std::any(Logic().GetChapterShared(c.from + 1))});
        ASSERT_NE(poster, nullptr);
        Settle();
        const int before = Logic().CurrentChapterId();
        Press(poster->gameObject(), "UnlockButton");
        Settle();
        EXPECT_EQ(Logic().CurrentChapterId(), before + 1);
        const bool asked =
            Open(UIChapterUnlock::ChangeNamePanelPath) ||
            log.Contains(std::string("could not open ") + UIChapterUnlock::ChangeNamePanelPath);
        EXPECT_EQ(asked, c.asked);
        // If the name panel did open it is closed here; left open, it would make the next case
        // look as if it had asked.
        if (BaseUI* name = ui->GetUI(UIChapterUnlock::ChangeNamePanelPath)) ui->CloseUI(name, nullptr, true);
        Settle();
    }
    EXPECT_TRUE(UIChapterUnlock::AsksForName(""));
}

// The chapter list, a diary with a photo open over it, and the next chapter's poster, drawn by the
// software renderer.
TEST_F(ChapterPanels, PicturesOfTheListTheDiaryAPhotoAndThePoster) {
    // One rewarded and one started chapter put different entry states into the same picture.
    Logic().GetChapter(1)->Status = ChapterStatusEnum::Rewarded;
    Logic().GetChapter(2)->Status = ChapterStatusEnum::Started;
    auto* list = Show<UIChapterPanel>(UIChapterPanel::Path);
    ASSERT_NE(list, nullptr);
    Settle();
    PanelTest::ExpectGolden("lobby", "chapter_list");
    // The list is closed first so that it does not stand behind the diary in the next picture.
    ui->CloseUI(list, nullptr, true);
    Settle();
    auto* diary = Show<UIChapterDiary>(UIChapterDiary::Path, UIArgs{std::any(Logic().GetChapterShared(1))});
    ASSERT_NE(diary, nullptr);
    Settle();
    PanelTest::ExpectGolden("lobby", "chapter_diary");
    Press(diary->gameObject(), "Photo1Button");
    Settle();
    PanelTest::ExpectGolden("lobby", "chapter_diary_photo");
    // The photo still lies over the diary here, so everything is cleared before the poster is
    // drawn.
    ui->Clear(0);
    Settle();
    auto* poster =
        Show<UIChapterUnlock>(UIChapterUnlock::Path, UIArgs{std::any(Logic().GetChapterShared(3))});
    ASSERT_NE(poster, nullptr);
    Settle();
    PanelTest::ExpectGolden("lobby", "chapter_unlock");
}

} // namespace
