/*
 * Fills one head of the character list from a role's table row and opens that character's file on
 * a press. SetData must supply a role first, as OnPress does nothing without one.
 */
#include "src/lobby/RoleHeadItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "src/ui/UIManager.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(RoleHeadItem)

void RoleHeadItem::Awake() {
    if (auto* b = gameObject()->GetComponent<Engine::UI::Button>())
        b->OnClick().AddListener({this, &RoleHeadItem::OnPress});
}

void RoleHeadItem::SetData(const Framework::Tables::TableRole* role) {
    _role = role;
    if (auto* t = nameText.Get()) t->SetText(role ? role->Name.value_or("") : "");
    auto* head = headImage.Get();
    if (!head) return;
    if (!role) {
        Engine::Log::Error("role is null!");
        // Clears the picture, so a reused item does not keep the previous character's head.
        head->SetSprite(nullptr);
        return;
    }
    const std::string path = HeadFolder + role->Id.value_or("");
    auto sprite = UIRes::Load<Engine::Sprite>(path);
    if (!sprite) Engine::Log::Error("sprite not found! path:" + path);
    head->SetSprite(std::move(sprite));
}

void RoleHeadItem::OnPress() {
    if (!_role) return;
    if (OpenListener) {
        // Taken out before it runs, so the listener may set a new one for the next press without
        // it being wiped here.
        auto listener = std::move(OpenListener);
        OpenListener = nullptr;
        listener();
    }
    // The role's id is the panel's only argument, at index 0.
    if (UIManager* ui = UIManager::Inst())
        ui->ShowUI(RoleFilePath, false, UIArgs{std::any(_role->Id.value_or(""))});
}
