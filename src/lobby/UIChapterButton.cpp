/*
 * Keeps the lobby's chapter button in step with the current chapter that TaskLogic holds. Awake
 * gathers the parts, OnEnable paints the state from TaskLogic and binds to the ActionBus, and
 * OnDisable unbinds. Between those two, a "ClaimChapterReward" action can switch the button to its
 * unlock look, and a press opens one of three panels according to the chapter's state. The chapter
 * is not cached here, so each path asks TaskLogic again and has to cope with it, or the chapter,
 * being absent.
 */
#include "src/lobby/UIChapterButton.h"

#include <cmath>

#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "src/app/ActionBus.h"
#include "src/lobby/TaskLogic.h"
#include "src/ui/GameRuntimeGlobal.h"
#include "src/ui/SoundPlay.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(UIChapterButton)

namespace {
// Null both when the path has no child and when the child lacks a T, so callers need a single
// check.
template <class T> T* Find(Engine::GameObject* root, const char* path) {
    Engine::GameObject* go = root->FindChild(path);
    return go ? go->GetComponent<T>() : nullptr;
}
} // namespace

void UIChapterButton::Awake() {
    Engine::GameObject* root = gameObject();
    // Parts already wired through the field set are kept; for those, only empty handles are looked
    // up by path.
    if (!_unlockPt) _unlockPt = root->FindChild("UnlockChapter_lightFX");
    if (!_iconBtnProgress) _iconBtnProgress = Find<Engine::UI::Button>(root, "IconBtnProgress");
    if (!_iconBtnUnlock) _iconBtnUnlock = Find<Engine::UI::Button>(root, "IconBtnUnlock");
    if (!_arrow1) _arrow1 = root->FindChild("arrow1");
    _progressBar = root->FindChild("ProgressBar");
    if (!_barImage) _barImage = Find<Engine::UI::Image>(root, "ProgressBar");
    if (!_progressText) _progressText = Find<Engine::UI::Text>(root, "ProgressBar/Text");
    if (!_giftIcon) _giftIcon = Find<Engine::UI::Image>(root, "ProgressBar/Icon");
    for (auto* b : {_iconBtnProgress.Get(), _iconBtnUnlock.Get()})
        if (b) b->OnClick().AddListener({this, &UIChapterButton::OnClickChapter});
    if (Engine::GameObject* icon = root->FindChild("ProgressBar/Icon"))
        GameRuntimeGlobal::ChapterButtonGiftBoxTransform = icon->GetComponent<Engine::UI::RectTransform>();
}

// Repaints from TaskLogic, since a claim announced while the button was disabled and unbound never
// reached ProcessAction.
void UIChapterButton::OnEnable() {
    if (TaskLogic* logic = TaskLogic::Inst()) {
        if (ChapterBo* chapter = logic->GetCurrentChapter()) {
            ShowProgress(!chapter->IsRewarded());
            SetProgress(chapter->Progress());
            if (chapter->IsRewarded()) {
                // Comes after SetProgress, which sets the light and arrow by its own test of
                // HasNewChapter; in the other order that call could override these two lines.
                PlayUnlock(true);
                SetActive(_arrow1.Get(), chapter->Id() == 1);
            } else {
                PlayUnlock(false);
                SetActive(_arrow1.Get(), false);
            }
        }
    }
    ActionBus::Inst()->Bind(this, &UIChapterButton::ProcessAction);
}

void UIChapterButton::OnDisable() {
    if (ActionBus* bus = ActionBus::Inst()) bus->Unbind(this, &UIChapterButton::ProcessAction);
}

void UIChapterButton::SetActive(Engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void UIChapterButton::PlayUnlock(bool play) {
    SetActive(_unlockPt.Get(), play);
}

void UIChapterButton::ShowProgress(bool visible) {
    SetActive(_progressBar, visible);
    if (auto* b = _iconBtnProgress.Get()) b->gameObject()->SetActive(visible);
    if (auto* b = _iconBtnUnlock.Get()) b->gameObject()->SetActive(!visible);
    if (auto* gift = _giftIcon.Get()) gift->transform()->SetLocalScale({1, 1, 1});
}

int UIChapterButton::Percent(float progress) {
    // A little slack so that 0.7f (stored as 0.69999...) still reads 70.
    return static_cast<int>(std::floor(static_cast<double>(progress) * 100.0 + 1e-4));
}

// The label text is built at once, but with a sequence it is set only after the fill, while the
// light and arrow change during this call.
void UIChapterButton::SetProgress(float progress, Engine::Sequence* sequence) {
    const std::string text = std::to_string(Percent(progress)) + "%";
    Engine::Handle<Engine::UI::Text> label = _progressText;
    if (sequence) {
        // Without a bar the sequence still gets 0.3 s, so steps appended later keep their timing.
        if (auto* bar = _barImage.Get())
            sequence->Append(Engine::DOFillAmount(bar, progress, 0.3f));
        else
            sequence->AppendInterval(0.3f);
        // Captures a handle and a copy of the text, because the callback may run after the label
        // is destroyed.
        sequence->AppendCallback([label, text] {
            if (auto* t = label.Get()) t->SetText(text);
        });
    } else {
        if (auto* bar = _barImage.Get()) bar->SetFillAmount(progress);
        if (auto* t = label.Get()) t->SetText(text);
    }
    TaskLogic* logic = TaskLogic::Inst();
    ChapterBo* chapter = logic ? logic->GetCurrentChapter() : nullptr;
    if (chapter && chapter->IsRewarded() && logic->HasNewChapter()) {
        PlayUnlock(true);
    } else {
        PlayUnlock(false);
        SetActive(_arrow1.Get(), false);
    }
}

void UIChapterButton::ProcessAction(const ActionPayloadVo& action) {
    if (action.Name != "ClaimChapterReward") return;
    TaskLogic* logic = TaskLogic::Inst();
    // With no further chapter to unlock, the button keeps its present look.
    if (!logic || !logic->HasNewChapter()) return;
    ShowProgress(false);
    PlayUnlock(true);
    ChapterBo* chapter = logic->GetCurrentChapter();
    SetActive(_arrow1.Get(), chapter && chapter->Id() == 1);
}

void UIChapterButton::OnClickChapter() {
    SoundPlay::PlaySFX(ClickSound);
    TaskLogic* logic = TaskLogic::Inst();
    UIManager* ui = UIManager::Inst();
    ChapterBo* chapter = logic ? logic->GetCurrentChapter() : nullptr;
    if (!ui || !chapter) return;
    // Tested before IsCompleted, so a claimed chapter leads to the unlock poster and not back to
    // its reward. With chapter 1 rewarded, the poster gets chapter 2 (1 + 1); with no new chapter
    // the press only makes its sound.
    if (chapter->IsRewarded()) {
        if (!logic->HasNewChapter()) return;
        ui->ShowUI(ChapterUnlockPath, false, UIArgs{std::any(logic->GetChapterShared(chapter->Id() + 1))});
    } else if (chapter->IsCompleted()) {
        ui->ShowUI(ChapterRewardPanelPath, false, UIArgs{std::any(logic->GetChapterShared(chapter->Id()))});
    } else {
        ui->ShowUI(ChapterPanelPath);
    }
}
