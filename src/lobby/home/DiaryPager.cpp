/*
 * Pages through diary entries by number, bounded below by entry 1 and above by the unlocked count
 * in RoomRecord. Opening raises a lower count to FirstUnlocked and shows the entry of that number;
 * the paging buttons then move diaryId by one or show a tip. UIDiary and UIArchive share all of
 * this.
 */
#include "src/lobby/home/DiaryPager.h"

#include <algorithm>

#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/home/RoomRecord.h"
#include "src/tables/Table.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(DiaryPager)
LV_REGISTER_COMPONENT(UIDiary)
LV_REGISTER_COMPONENT(UIArchive)

namespace {

void Tip(const char* text) {
    if (UIManager* ui = UIManager::Inst()) ui->ShowMessage(text);
}

} // namespace

void DiaryPager::OnAwake() {
    PanelText::Localise(gameObject());
    if (auto* b = CloseBtn.Get()) b->OnClick().AddListener({this, &DiaryPager::OnClose_Click});
    if (auto* b = NextPageBtn.Get()) b->OnClick().AddListener({this, &DiaryPager::OnNextPage});
    if (auto* b = PrePageBtn.Get()) b->OnClick().AddListener({this, &DiaryPager::OnPrePage});
}

void DiaryPager::SetData(const UIArgs&) {
    const int stored = RoomRecord::UnlockDiary();
    // With 0 stored this gives 2, which is written back; with 5 stored it stays 5 and nothing is
    // written.
    const int unlocked = std::max(stored, FirstUnlocked);
    if (unlocked != stored) RoomRecord::SetUnlockDiary(unlocked);
    ShowDiary(unlocked);
}

void DiaryPager::ShowDiary(int id) {
    if (id <= 0) return;
    diaryId = id;
    const auto* row = Table::Diary.Get(id);
    if (!row) return;
    if (auto* t = DateTxt.Get()) t->SetText(row->Date.value_or(""));
    if (auto* t = ContentTxt.Get()) t->SetText(row->Content.value_or(""));
}

void DiaryPager::OnNextPage() {
    // Read again: a panel left open while the count was raised pages on to the new entries.
    const int unlocked = std::max(RoomRecord::UnlockDiary(), FirstUnlocked);
    // With 2 unlocked, entry 1 pages on to 2, while entry 2 fails on 2 < 3 and shows the tip.
    if (unlocked < diaryId + 1) {
        Tip(LockedMessage);
        return;
    }
    ShowDiary(diaryId + 1);
}

void DiaryPager::OnPrePage() {
    if (diaryId < 2) {
        Tip(FirstPageMessage);
        return;
    }
    ShowDiary(diaryId - 1);
}
