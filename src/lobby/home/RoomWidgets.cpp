/*
 * Finds a component on an object or a named child and sets it, for panels whose layouts may lack
 * parts. A null object, a missing child or a missing component makes each call do nothing, so
 * callers need no checks of their own.
 */
#include "src/lobby/home/RoomWidgets.h"
#include "src/lobby/PanelParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/UIRes.h"

namespace RoomWidgets {

Engine::GameObject* ParentOf(Engine::GameObject* go) {
    Engine::Transform* parent = go ? go->transform()->Parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

void SetPicture(Engine::GameObject* go, const std::string& path) {
    auto* image = go ? go->GetComponent<Engine::UI::Image>() : nullptr;
    // Leaves before the sprite is looked up, so an object without an image costs no load.
    if (!image) return;
    auto sprite = PanelParts::SpriteAt(path);
    image->SetSprite(std::move(sprite));
}

void SetText(Engine::GameObject* go, const std::string& child, const std::string& text) {
    // An empty child name means the object itself; a null object falls through the same branch and
    // stays null.
    Engine::GameObject* target = go && !child.empty() ? go->FindChild(child) : go;
    if (auto* t = target ? target->GetComponent<Engine::UI::Text>() : nullptr) t->SetText(text);
}

void Show(Engine::GameObject* go, const std::string& child, bool on) {
    if (Engine::GameObject* target = go ? go->FindChild(child) : nullptr) target->SetActive(on);
}

} // namespace RoomWidgets
