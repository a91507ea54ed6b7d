/*
 * Shows one archive entry whose table row is handed over directly as the first panel argument,
 * with no lookup by id. The row's Important value selects the frame and the title object that
 * receives the text.
 */
#include "src/lobby/home/UIRoleItem.h"

#include <any>

#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/home/RoomWidgets.h"
#include "src/tables/StoryTables.h"

LV_REGISTER_COMPONENT(UIRoleItem)

void UIRoleItem::OnAwake() {
    PanelText::Localise(gameObject());
    if (auto* b = closeBtn.Get()) b->OnClick().AddListener({this, &UIRoleItem::OnClose_Click});
}

void UIRoleItem::SetData(const UIArgs& args) {
    using Framework::Tables::TableArchives;
    const TableArchives* row = nullptr;
    if (!args.empty()) {
        // any_cast matches the stored type exactly, so const and non-const row pointers need
        // separate tries; any other type leaves row null.
        if (const auto* p = std::any_cast<const TableArchives*>(&args[0]))
            row = *p;
        else if (const auto* q = std::any_cast<TableArchives*>(&args[0]))
            row = *q;
    }
    if (!row) {
        Engine::Log::Error("the archive entry panel was opened without an entry");
        return;
    }
    // The index follows the character's id directly: id "anna" with index 2 gives
    // "Texture/RoleItemPhoto/anna2".
    const std::string photo = PhotoFolder + row->RoleId.value_or("") + std::to_string(row->Index);
    if (auto* image = photoImage.Get()) RoomWidgets::SetPicture(image->gameObject(), photo);
    if (auto* t = descText.Get()) t->SetText(row->Content.value_or(""));
    const bool important = row->Important != 0;
    // Set both ways, so an ordinary entry shown after a special one loses the special frame.
    if (auto* go = titleBgImportant.Get()) go->SetActive(important);
    if (auto* go = bgImportant.Get()) go->SetActive(important);
    RoomWidgets::SetText(important ? titleBgImportant.Get() : titleBg.Get(), "Text", row->Title.value_or(""));
}
