/*
 * Fills the detail panel of one collectible: the id arrives as the first panel argument, and the
 * matching row of the collection table supplies the description, title and picture.
 */
#include "src/lobby/home/UIBookcaseItem.h"

#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/PanelArgs.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/home/RoomWidgets.h"
#include "src/lobby/home/UIBookcase.h"
#include "src/tables/Table.h"

LV_REGISTER_COMPONENT(UIBookcaseItem)

void UIBookcaseItem::OnAwake() {
    PanelText::Localise(gameObject());
    if (auto* b = closeButton.Get()) b->OnClick().AddListener({this, &UIBookcaseItem::OnClose_Click});
}

void UIBookcaseItem::SetData(const UIArgs& args) {
    const int id = PanelArgs::Int(args, 0).value_or(0);
    const auto* row = Table::Collection.Get(id);
    // A missing id argument becomes 0, and an id without a row is only logged: the panel stays
    // open with its texts and picture untouched.
    if (!row) {
        Engine::Log::Error("no collectible " + std::to_string(id));
        return;
    }
    if (auto* t = descText.Get()) t->SetText(row->Content.value_or(""));
    if (auto* t = titleText.Get()) t->SetText(row->Name.value_or(""));
    if (auto* image = itemImage.Get())
        RoomWidgets::SetPicture(image->gameObject(), UIBookcase::PictureFolder + row->Image.value_or(""));
}
