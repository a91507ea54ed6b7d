#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"

// A diary panel: one dated entry at a time, paged forward and back through the unlocked ones.
// Opening it unlocks at least the second entry (never fewer than the player already has) and
// shows the last unlocked one.
class DiaryPager : public BaseUI {
public:
    static constexpr int FirstUnlocked = 2;
    static constexpr const char* LockedMessage = "未解锁";
    static constexpr const char* FirstPageMessage = "已到第一篇";

    Engine::Handle<Engine::UI::Button> CloseBtn;
    Engine::Handle<Engine::UI::Button> NextPageBtn;
    Engine::Handle<Engine::UI::Button> PrePageBtn;
    Engine::Handle<Engine::UI::Text> DateTxt;
    Engine::Handle<Engine::UI::Text> ContentTxt;
    int diaryId = 0;

    void OnAwake() override;
    void SetData(const UIArgs& args) override;

    void ShowDiary(int id);
    void OnNextPage();
    void OnPrePage();

    LV_FIELDS_DERIVED(DiaryPager, BaseUI, CloseBtn, NextPageBtn, PrePageBtn, DateTxt, ContentTxt)

private:
    void OnClose_Click() { Close(false); }
};

// The diary of the lobby.
class UIDiary : public DiaryPager {
public:
    static constexpr const char* Path = "Prefab/GameUI/UIDiary/UIDiary";
    LV_FIELDS_DERIVED(UIDiary, DiaryPager)
};

// The same pager under another name; no panel path of its own.
class UIArchive : public DiaryPager {
public:
    LV_FIELDS_DERIVED(UIArchive, DiaryPager)
};
