/*
 * Presents the chapter passed to SetData and, on the unlock press, has TaskLogic advance the game.
 * The stored chapter is for display only: OnUnlock calls UnlockToNextChapter without passing
 * _chapter. The name check follows that move, so it reads the chapter id as it stands afterwards,
 * and the name panel is requested after this one is told to close.
 */
#include "src/lobby/UIChapterUnlock.h"

#include <any>

#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/PanelParts.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/TaskLogic.h"
#include "src/storage/UserLogic.h"
#include "src/ui/SoundPlay.h"
#include "src/ui/UIManager.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(UIChapterUnlock)

namespace {
constexpr const char* Owner = "UIChapterUnlock";
}

void UIChapterUnlock::OnAwake() {
    PanelText::Localise(gameObject());
    Engine::GameObject* root = gameObject();
    _unlockButton = PanelParts::Find<Engine::UI::Button>(root, "UnlockButton", Owner);
    _storyImage = PanelParts::Find<Engine::UI::Image>(root, "StoryImage", Owner);
    _nameText = PanelParts::Find<Engine::UI::Text>(root, "Title/Name", Owner);
    _lockImage = PanelParts::FindObject(root, "LockImage", Owner);
    _closeButton = PanelParts::Find<Engine::UI::Button>(root, "CloseButton", Owner);
    if (auto* b = _closeButton.Get()) b->OnClick().AddListener({this, &UIChapterUnlock::PressClose});
    if (auto* b = _unlockButton.Get()) b->OnClick().AddListener({this, &UIChapterUnlock::OnUnlock});
}

void UIChapterUnlock::SetData(const UIArgs& args) {
    // Reset per opening; otherwise a panel shown again after one unlock would ignore the button.
    _unlocking = false;
    const auto* chapter = args.empty() ? nullptr : std::any_cast<std::shared_ptr<ChapterBo>>(&args[0]);
    _chapter = chapter ? *chapter : nullptr;
    if (!_chapter) {
        Engine::Log::Error("UIChapterUnlock: opened without a chapter");
        return;
    }
    // Both the meta record and its name may be missing; the title is then blank, not left over
    // from an earlier chapter.
    if (auto* t = _nameText.Get()) t->SetText(_chapter->Meta ? _chapter->Meta->Name.value_or("") : "");
    if (auto* image = _storyImage.Get()) {
        const std::string path = _chapter->StoryImage();
        auto sprite = PanelParts::SpriteAt(path);
        image->SetSprite(std::move(sprite));
    }
}

bool UIChapterUnlock::AsksForName(const std::string& nickname) {
    return nickname.empty() || nickname == DefaultNickname;
}

void UIChapterUnlock::OnUnlock() {
    // A second press while the panel closes would move on a second chapter.
    if (_unlocking) return;
    _unlocking = true;
    SoundPlay::PlaySFX(UnlockSound);
    TaskLogic* logic = TaskLogic::Inst();
    if (logic) logic->UnlockToNextChapter();
    // Read after the unlock: moving on from chapter 1 gives 2 here and may ask for a name, while
    // moving on from chapter 2 gives 3 and does not.
    const bool askName =
        logic && logic->CurrentChapterId() == 2 && AsksForName(UserLogic::Inst()->User.NickName());
    Close(false);
    if (askName)
        if (UIManager* ui = UIManager::Inst()) {
            if (!ui->ShowUI(ChangeNamePanelPath, false, UIArgs{std::any(true)}))
                Engine::Log::Error(std::string("could not open ") + ChangeNamePanelPath);
        }
}
