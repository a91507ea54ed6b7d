/*
 * Fills the diary panel from the ChapterBo passed to SetData and keeps that chapter until OnClose
 * drops it. OnAwake must have found the parts first, since SetData writes only to the parts it can
 * reach. Pressing a photo goes through OpenPhoto, which asks for the sprite of that index again
 * and hands it to the photo panel as its argument.
 */
#include "src/lobby/UIChapterDiary.h"

#include <any>

#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/PanelParts.h"
#include "src/lobby/PanelText.h"
#include "src/ui/UIManager.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(UIChapterDiary)

namespace {
constexpr const char* Owner = "UIChapterDiary";

// The index is 1 or 2 in this panel, matching Photo1Button and Photo2Button.
std::shared_ptr<Engine::Sprite> LoadPhoto(const ChapterBo& chapter, int index) {
    const std::string path = chapter.GetDiaryPhoto(index);
    auto sprite = PanelParts::SpriteAt(path);
    return sprite;
}
} // namespace

void UIChapterDiary::OnAwake() {
    PanelText::Localise(gameObject());
    Engine::GameObject* root = gameObject();
    _closeButton = PanelParts::Find<Engine::UI::Button>(root, "CloseButton", Owner);
    _photo1Button = PanelParts::Find<Engine::UI::Button>(root, "Photo1Button", Owner);
    _photo2Button = PanelParts::Find<Engine::UI::Button>(root, "Photo2Button", Owner);
    _photo1 = PanelParts::Find<Engine::UI::Image>(root, "Photo1Button/Image", Owner);
    _photo2 = PanelParts::Find<Engine::UI::Image>(root, "Photo2Button/Image", Owner);
    _text = PanelParts::Find<Engine::UI::Text>(root, "Text", Owner);
    if (auto* b = _closeButton.Get()) b->OnClick().AddListener({this, &UIChapterDiary::PressClose});
    if (auto* b = _photo1Button.Get()) b->OnClick().AddListener({this, &UIChapterDiary::OpenPhoto1});
    if (auto* b = _photo2Button.Get()) b->OnClick().AddListener({this, &UIChapterDiary::OpenPhoto2});
}

void UIChapterDiary::SetData(const UIArgs& args) {
    // The pointer form of any_cast gives null for a different type where the reference form would
    // throw, so a wrong argument ends in the same error as none.
    const auto* chapter = args.empty() ? nullptr : std::any_cast<std::shared_ptr<ChapterBo>>(&args[0]);
    _chapter = chapter ? *chapter : nullptr;
    if (!_chapter) {
        Engine::Log::Error("UIChapterDiary: opened without a chapter");
        return;
    }
    if (auto* p = _photo1.Get()) p->SetSprite(LoadPhoto(*_chapter, 1));
    if (auto* p = _photo2.Get()) p->SetSprite(LoadPhoto(*_chapter, 2));
    if (auto* t = _text.Get()) t->SetText(_chapter->Meta ? _chapter->Meta->Diary.value_or("") : "");
}

void UIChapterDiary::OpenPhoto(int index) {
    if (!_chapter) return;
    // The argument must hold exactly a std::shared_ptr<Engine::Sprite>, the type
    // UIChapterDiaryPhoto::SetData casts to.
    if (UIManager* ui = UIManager::Inst())
        ui->ShowUI(PhotoPath, false, UIArgs{std::any(LoadPhoto(*_chapter, index))});
}
