/*
 * Shows one furniture place and turns its taps into calls on the bedroom. The bedroom calls Init
 * first, which stores the owner the handlers need, then setSkin with a table row. One button
 * serves both editing and removal, and its listener decides which.
 */
#include "src/lobby/home/UIBuildItem.h"

#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/home/RoomWidgets.h"
#include "src/lobby/home/UIMyBedroom.h"

LV_REGISTER_COMPONENT(UIBuildItem)

std::string UIBuildItem::PicturePath(const Framework::Tables::TableFurniture* row) const {
    // Without a row the object's own name picks the outline: a place named "bed" gives
    // "Texture/Furniture/furniture/bed_mask".
    return row ? SkinFolder + row->Skin.value_or("") : SkinFolder + Kind() + "_mask";
}

void UIBuildItem::Init(UIMyBedroom* owner) {
    room = owner;
    if (!skin) skin = gameObject()->GetComponent<Engine::UI::Image>();
    HideButton();
    // Keeps a repeated Init from adding the quick click twice, which would report each tap two
    // times.
    if (m_hooked) return;
    m_hooked = true;
    if (auto* b = gameObject()->GetComponent<Engine::UI::Button>())
        b->OnClick().AddListener({this, &UIBuildItem::QuickClick});
}

void UIBuildItem::setSkin(const Framework::Tables::TableFurniture* row) {
    furniture = row;
    if (!row) Engine::Log::Error("furniture is null");
    if (auto* image = skin.Get()) RoomWidgets::SetPicture(image->gameObject(), PicturePath(row));
}

void UIBuildItem::ShowBuildButton() {
    auto* b = buildBtn.Get();
    if (!b) return;
    // Clearing first leaves a single action on the shared button, however often the task buttons
    // are shown again.
    b->OnClick().RemoveAllListeners();
    b->gameObject()->SetActive(true);
    b->OnClick().AddListener([this] {
        if (UIMyBedroom* r = room.Get()) r->OnEdit(Kind());
    });
}

void UIBuildItem::ShowRemoveButton() {
    auto* b = buildBtn.Get();
    if (!b) return;
    b->OnClick().RemoveAllListeners();
    b->gameObject()->SetActive(true);
    b->OnClick().AddListener([this] {
        if (UIMyBedroom* r = room.Get()) r->RemoveFurniture(Kind());
    });
}

void UIBuildItem::HideButton() {
    auto* b = buildBtn.Get();
    if (!b) return;
    b->OnClick().RemoveAllListeners();
    b->gameObject()->SetActive(false);
}

void UIBuildItem::QuickClick() {
    // A place showing its outline has no row, so tapping it does nothing.
    if (!furniture || furniture->Name.value_or("").empty()) return;
    if (UIMyBedroom* r = room.Get()) r->OnQuickClick(furniture->Name.value_or(""));
}
