/*
 * Lets the player pick one skin of a furniture kind from a fixed set of cells. Init must run
 * before SetData, since it collects the cell buttons that SetData fills. A tap goes to
 * SelectFurniture, which reports the preview and starts a frame countdown; Update then has
 * PlaceSign move the frame. OnConfirm and OnCancle hide the chooser and report through the
 * callbacks, which the owner sets.
 */
#include "src/lobby/home/SlectFurnitureComp.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "src/lobby/home/RoomWidgets.h"
#include "src/lobby/home/UIBuildItem.h"
#include "src/tables/Table.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(SlectFurnitureComp)

std::vector<const SlectFurnitureComp::Row*> SlectFurnitureComp::RowsOf(const std::string& kind) {
    std::vector<const Row*> rows;
    for (auto* row : Table::Furniture.GetAll())
        if (row->Name.value_or("") == kind) rows.push_back(row);
    return rows;
}

void SlectFurnitureComp::Init() {
    // Buttons are gathered and listeners bound only once, so a repeated Init does not make confirm
    // fire twice; the hiding below runs every time.
    if (!m_inited) {
        m_inited = true;
        furniturBtns.clear();
        if (Engine::GameObject* root = furnituresRoot.Get()) {
            Engine::Transform* t = root->transform();
            for (int i = 0; i < t->ChildCount(); ++i) {
                Engine::GameObject* cell = t->GetChild(i)->gameObject();
                // The frame may itself lie under the root, and it is not a cell to fill.
                if (cell == chooseSign.Get()) continue;
                auto* button = cell->GetComponentInChildren<Engine::UI::Button>(true);
                if (button) furniturBtns.emplace_back(button);
            }
        }
        if (auto* b = confirmBtn.Get()) b->OnClick().AddListener({this, &SlectFurnitureComp::OnConfirm});
        if (auto* b = cancleBtn.Get()) b->OnClick().AddListener({this, &SlectFurnitureComp::OnCancle});
    }
    if (auto* b = confirmBtn.Get()) b->gameObject()->SetActive(false);
    if (auto* b = cancleBtn.Get()) b->gameObject()->SetActive(false);
}

bool SlectFurnitureComp::SetData(const std::string& kind) {
    std::vector<const Row*> rows = RowsOf(kind);
    if (rows.empty()) {
        Engine::Log::Error("no furniture of the kind \"" + kind + "\" to choose from");
        return false;
    }
    // Skins and cells are paired by index, so the list is cut to the cells: with 8 skins and 6
    // cells, the last 2 skins in table order are dropped.
    if (rows.size() > furniturBtns.size()) {
        Engine::Log::Warning("the chooser has " + std::to_string(furniturBtns.size()) + " cells for " +
                             std::to_string(rows.size()) + " skins of \"" + kind +
                             "\"; the rest are left out");
        rows.resize(furniturBtns.size());
    }
    furnitures = rows;
    m_selected = 0;
    // The first skin counts as chosen without a tap, so confirming at once hands it over; the
    // preview callback is not called for it.
    selectedFurniture = furnitures.front();
    for (auto& b : furniturBtns)
        if (auto* button = b.Get()) {
            // Cells are reused from kind to kind; without this a tap would also run the listener
            // of the previous filling.
            button->OnClick().RemoveAllListeners();
            // Every cell is hidden first and only the used ones come back, so a shorter list
            // leaves no old skins behind. The cell is the button's direct parent, which the layout
            // has to keep.
            if (auto* cell = RoomWidgets::ParentOf(button->gameObject())) cell->SetActive(false);
        }
    for (size_t i = 0; i < furnitures.size(); ++i) {
        auto* button = furniturBtns[i].Get();
        if (!button) continue;
        if (auto* cell = RoomWidgets::ParentOf(button->gameObject())) cell->SetActive(true);
        RoomWidgets::SetPicture(button->gameObject(),
                                UIBuildItem::SkinFolder + furnitures[i]->Skin.value_or("") + "_icon");
        // The index is captured by value, so each listener keeps its own cell number after the
        // loop has moved on.
        const int index = static_cast<int>(i);
        button->OnClick().AddListener([this, index] { SelectFurniture(index); });
    }
    if (auto* b = confirmBtn.Get()) b->gameObject()->SetActive(true);
    if (auto* b = cancleBtn.Get()) b->gameObject()->SetActive(true);
    return true;
}

void SlectFurnitureComp::SelectFurniture(int index) {
    if (index < 0 || index >= static_cast<int>(furnitures.size())) return;
    // The callback runs before the selection changes, so SelectedIndex still gives the previous
    // choice inside it.
    if (onSelectFurnitureSkin) onSelectFurnitureSkin(furnitures[static_cast<size_t>(index)]);
    m_selected = index;
    selectedFurniture = furnitures[static_cast<size_t>(index)];
    // The cells settle their layout first; the frame follows once they have.
    m_signIndex = index;
    // A new tap restarts the countdown, so after quick taps only the last cell gets the frame.
    m_signFrames = SignDelayFrames;
}

void SlectFurnitureComp::Update() {
    if (m_signFrames <= 0) return;
    // From 2 the count goes to 1 on the first update and 0 on the second, which places the frame;
    // at 0 the check above keeps Update idle.
    if (--m_signFrames == 0) PlaceSign(m_signIndex);
}

void SlectFurnitureComp::PlaceSign(int index) {
    Engine::GameObject* sign = chooseSign.Get();
    if (!sign || index < 0 || index >= static_cast<int>(furniturBtns.size())) return;
    auto* button = furniturBtns[static_cast<size_t>(index)].Get();
    Engine::GameObject* cell = button ? RoomWidgets::ParentOf(button->gameObject()) : nullptr;
    if (!cell) return;
    sign->SetActive(true);
    // The frame moves into the cell itself, so it shows and hides with the cell; its position is
    // then matched to the button's within that same parent.
    sign->transform()->SetParent(cell->transform(), false);
    if (auto* rect = sign->GetComponent<Engine::UI::RectTransform>()) {
        auto* target = button->gameObject()->GetComponent<Engine::UI::RectTransform>();
        rect->SetAnchoredPosition(target ? target->AnchoredPosition() : Engine::Vector2{});
    }
    sign->transform()->SetAsFirstSibling();
}

void SlectFurnitureComp::Show(bool on) {
    gameObject()->SetActive(on);
}

void SlectFurnitureComp::OnConfirm() {
    Show(false);
    if (auto* b = confirmBtn.Get()) b->gameObject()->SetActive(false);
    if (auto* b = cancleBtn.Get()) b->gameObject()->SetActive(false);
    // Being forced lasts for one choice: the flag drops on confirm and must be set again for the
    // next forced one.
    force = false;
    // Drops a frame move still waiting from the last tap, so it does not happen when the chooser
    // shows again.
    m_signFrames = 0;
    // Called last, when the chooser is already hidden and its state settled.
    if (onConfirmCallback) onConfirmCallback(selectedFurniture);
}

void SlectFurnitureComp::OnCancle() {
    // A forced choice leaves the chooser open with its selection untouched; only confirm ends it.
    if (force) {
        if (UIManager* ui = UIManager::Inst()) ui->ShowMessage(ForceMessage);
        return;
    }
    Show(false);
    m_signFrames = 0;
    // No row is passed on, and selectedFurniture keeps the last tapped skin; taking back the
    // preview is left to the owner.
    if (onCancleCallback) onCancleCallback();
}
