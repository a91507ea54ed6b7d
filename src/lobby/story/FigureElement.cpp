/*
 * Shows one role picture at a time and fades it through the image's alpha. ShowFeature swaps the
 * picture at once and fades it in, while the routine AnimChangeEmoji fades the old one out first.
 * Both go through SetEmoji, which looks up the role's cell, loads the sprite and places the image.
 * The stored role and emoji let ShowFeature recognise a repeated request until Reset forgets them.
 */
#include "src/lobby/story/FigureElement.h"

#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/tables/Table.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(FigureElement)

const Framework::Tables::TableRole* FigureElement::Role() const {
    if (_roleId.empty()) return nullptr;
    return Table::Role.Get(_roleId);
}

void FigureElement::SetActive(bool active) {
    gameObject()->SetActive(active);
}
bool FigureElement::IsActive() const {
    return gameObject()->ActiveSelf();
}

void FigureElement::ShowFeature(const std::string& roleId, const std::string& emoji,
                                const std::string& position) {
    SetActive(true);
    // A repeated request leaves the picture, its position and any running fade as they are, so the
    // figure does not flicker.
    if (roleId == _roleId && emoji == _emoji) return;
    _roleId = roleId;
    _emoji = emoji;
    SetEmoji(roleId, emoji, position);
    // The new picture starts transparent; otherwise a visible figure would have nothing to fade in
    // from.
    if (auto* image = _image.Get()) {
        Engine::Color c = image->Color();
        c.a = 0;
        image->SetColor(c);
    }
    Show(FadeTime);
}

bool FigureElement::SetEmoji(const std::string& roleId, const std::string& emoji,
                             const std::string& position) {
    const Framework::Tables::TableRole* role = roleId.empty() ? nullptr : Table::Role.Get(roleId);
    // Each failure returns before the image is touched. A missing role or empty cell is silent;
    // only a path without a sprite is logged.
    if (!role) return false;
    const Framework::Tables::Text cell = role->GetAnim(emoji);
    if (!cell || cell->empty()) return false;
    const std::string path = RoleFolder + *cell;
    auto sprite = UIRes::Load<Engine::Sprite>(path);
    if (!sprite) {
        Engine::Log::Error("not found sprite|" + path);
        return false;
    }
    _curImage = path;
    if (auto* image = _image.Get()) image->SetSprite(std::move(sprite));
    UpdateFigure(position);
    return true;
}

void FigureElement::UpdateFigure(const std::string& position) {
    auto* image = _image.Get();
    if (!image) return;
    Engine::Transform* t = image->gameObject()->transform();
    // Any other position word leaves the image where it stands.
    if (position == "left")
        t->SetLocalPosition({-500, 20, 0});
    else if (position == "right")
        t->SetLocalPosition({500, 20, 0});
    else if (position == "between")
        t->SetLocalPosition({0, 20, 0});
}

void FigureElement::Show(float seconds) {
    // The running fade is stopped first, or two tweens would pull the alpha in different
    // directions.
    _fade.Kill();
    if (auto* image = _image.Get()) _fade = Engine::DOFade(image, 1.0f, seconds);
}

void FigureElement::Hide(float seconds) {
    _fade.Kill();
    if (auto* image = _image.Get()) _fade = Engine::DOFade(image, 0.0f, seconds);
}

// The strings are taken by value because the routine uses them after a wait, when a caller's
// references might be gone.
Engine::Routine FigureElement::AnimChangeEmoji(std::string roleId, std::string emoji, std::string position) {
    if (IsActive()) {
        Hide(FadeTime);
        // Waits as long as the fade lasts, so the picture changes when it is no longer visible. An
        // inactive figure skips this.
        co_await Engine::WaitForSeconds(FadeTime);
    }
    _roleId = roleId;
    _emoji = emoji;
    if (!SetEmoji(roleId, emoji, position)) {
        SetActive(false);
        co_return;
    }
    SetActive(true);
    // The fade is started but not awaited, so the routine ends while the figure is still
    // appearing.
    Show(FadeTime);
}

void FigureElement::Reset() {
    // Stopped before the alpha is set to 0, or a running fade could raise it again.
    _fade.Kill();
    _roleId.clear();
    _emoji.clear();
    _curImage.clear();
    if (auto* image = _image.Get()) {
        Engine::Color c = image->Color();
        c.a = 0;
        image->SetColor(c);
    }
    SetActive(false);
}
