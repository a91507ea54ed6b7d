/*
 * Shows the sprite handed over by the caller, such as UIChapterDiary, and closes on its button.
 */
#include "src/lobby/UIChapterDiaryPhoto.h"

#include <any>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/PanelParts.h"
#include "src/lobby/PanelText.h"

LV_REGISTER_COMPONENT(UIChapterDiaryPhoto)

void UIChapterDiaryPhoto::OnAwake() {
    PanelText::Localise(gameObject());
    _closeButton = PanelParts::Find<Engine::UI::Button>(gameObject(), "CloseButton", "UIChapterDiaryPhoto");
    _photo = PanelParts::Find<Engine::UI::Image>(gameObject(), "Photo", "UIChapterDiaryPhoto");
    if (auto* b = _closeButton.Get()) b->OnClick().AddListener({this, &UIChapterDiaryPhoto::PressClose});
}

void UIChapterDiaryPhoto::SetData(const UIArgs& args) {
    // any_cast matches the exact type, so a raw Sprite pointer would count as no photo.
    const auto* sprite = args.empty() ? nullptr : std::any_cast<std::shared_ptr<Engine::Sprite>>(&args[0]);
    // Set even when null, so a photo from an earlier opening does not linger.
    if (auto* p = _photo.Get()) p->SetSprite(sprite ? *sprite : nullptr);
}
