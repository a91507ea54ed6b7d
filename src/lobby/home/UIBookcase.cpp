/*
 * Shows the collectibles in pages of equal slots, with a button per slot and a marker per page.
 * OnAwake clones both from templates once; afterwards RenderPage only refills the same slot
 * buttons for curPage. The pure helpers at the top hold the page and position arithmetic, and
 * ChangePage keeps page number, arrows, markers and slots in step. Ownership is read from
 * RoomRecord at each render, while the page count is fixed at awake.
 */
#include "src/lobby/home/UIBookcase.h"

#include <any>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "src/lobby/LobbyPanels.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/home/RoomRecord.h"
#include "src/lobby/home/RoomWidgets.h"
#include "src/tables/Table.h"

LV_REGISTER_COMPONENT(UIBookcase)

int UIBookcase::TotalPage(int rows) {
    // Rounds up: a full page of rows gives 1, one row more gives 2. An empty table still has one
    // page, so curPage 1 stays in range.
    return rows <= 0 ? 1 : (rows - 1) / SlotsPerPage + 1;
}

Engine::Vector2 UIBookcase::SlotOffset(int k) {
    // Slots fill row by row: k equal to Columns starts the second row at column 0.
    return {SlotStepX * static_cast<float>(k % Columns), SlotStepY * static_cast<float>(k / Columns)};
}

float UIBookcase::MarkerX(float templateX, int page, int total) {
    // Centres the row of markers on the template's place: with 3 pages the offsets are minus one
    // step, 0 and plus one step; with 2 they are minus and plus half a step.
    return templateX + MarkerStep * static_cast<float>(page - 1) -
           MarkerStep / 2 * static_cast<float>(total - 1);
}

std::vector<UIBookcase::Slot> UIBookcase::PageSlots(int page, const std::vector<int>& ids,
                                                    const std::set<int>& owned) {
    std::vector<Slot> slots(SlotsPerPage);
    // Pages count from 1, so page 1 covers ids 1 to SlotsPerPage and page 2 starts at SlotsPerPage
    // + 1.
    const int first = SlotsPerPage * (page - 1) + 1;
    const int last = SlotsPerPage * page;
    for (int id : ids) {
        if (id < first || id > last) continue;
        // The place follows from the id, not from the order of the list: the first id of any page
        // lands in slot 0. Ids missing from the list leave their slot at its default.
        slots[static_cast<size_t>((id - 1) % SlotsPerPage)] = Slot{id, owned.count(id) > 0};
    }
    return slots;
}

namespace {

Engine::UI::RectTransform* RectOf(Engine::GameObject* go) {
    return go ? go->GetComponent<Engine::UI::RectTransform>() : nullptr;
}

} // namespace

void UIBookcase::OnAwake() {
    PanelText::Localise(gameObject());
    if (auto* b = closeBtn.Get()) b->OnClick().AddListener({this, &UIBookcase::OnClose_Click});
    if (auto* b = nextButton.Get()) b->OnClick().AddListener({this, &UIBookcase::NextPage});
    if (auto* b = prevButton.Get()) b->OnClick().AddListener({this, &UIBookcase::PrevPage});
    curPage = 1;
    // Pages are counted from the number of rows while slots go by id, so the ids need to run from
    // 1 without gaps for the last page to reach them all.
    totalPage = TotalPage(Table::Collection.Count());
    if (auto* b = prevButton.Get()) b->gameObject()->SetActive(false);
    if (auto* b = nextButton.Get()) b->gameObject()->SetActive(totalPage > 1);

    if (Engine::GameObject* source = ownObject.Get()) {
        Engine::GameObject* parent = pagePanel.Get() ? pagePanel.Get() : RoomWidgets::ParentOf(source);
        // Slot offsets are counted from where the template stands in the layout.
        const Engine::Vector2 origin =
            RectOf(source) ? RectOf(source)->AnchoredPosition() : Engine::Vector2{};
        for (int k = 0; k < SlotsPerPage; ++k) {
            Engine::GameObject* slot = Engine::Instantiate(*source, parent);
            slot->SetName("Slot" + std::to_string(k));
            slot->SetActive(true);
            if (auto* rect = RectOf(slot)) rect->SetAnchoredPosition(origin + SlotOffset(k));
            buttonDict[k] = slot->GetComponent<Engine::UI::Button>();
        }
        // Hidden only after the copying; the template itself never serves as a slot.
        source->SetActive(false);
    }

    if (Engine::GameObject* marker = firstPageNumber.Get()) {
        // Unlike the slot template, the first marker stays in use as page 1, so copies are made
        // from page 2 on.
        pageNumberDict[1] = marker;
        auto* rect = RectOf(marker);
        // Read before any marker moves, because MarkerX measures from the template's original
        // place.
        const Engine::Vector2 origin = rect ? rect->AnchoredPosition() : Engine::Vector2{};
        Engine::GameObject* parent = RoomWidgets::ParentOf(marker);
        for (int page = 2; page <= totalPage; ++page) {
            Engine::GameObject* copy = Engine::Instantiate(*marker, parent);
            copy->SetName("PageNumber" + std::to_string(page));
            if (auto* r = RectOf(copy))
                r->SetAnchoredPosition({MarkerX(origin.x, page, totalPage), origin.y});
            pageNumberDict[page] = copy;
            ShowMarker(page, false);
        }
        // A single page needs no shift, so its marker stays where the layout put it.
        if (totalPage > 1 && rect) rect->SetAnchoredPosition({MarkerX(origin.x, 1, totalPage), origin.y});
        ShowMarker(1, true);
    }
}

void UIBookcase::SetData(const UIArgs&) {
    RenderPage();
}

Engine::UI::Button* UIBookcase::SlotButton(int k) const {
    auto it = buttonDict.find(k);
    return it == buttonDict.end() ? nullptr : it->second.Get();
}

Engine::GameObject* UIBookcase::PageMarker(int page) const {
    auto it = pageNumberDict.find(page);
    return it == pageNumberDict.end() ? nullptr : it->second.Get();
}

void UIBookcase::ShowMarker(int page, bool on) {
    if (Engine::GameObject* marker = PageMarker(page))
        if (Engine::GameObject* lit = marker->FindChild("On")) lit->SetActive(on);
}

void UIBookcase::RenderPage() {
    std::vector<int> ids;
    for (auto* row : Table::Collection.GetAll())
        ids.push_back(row->Id);
    // A set, so that duplicates in the stored list do not matter and PageSlots can look ids up
    // directly.
    std::set<int> owned;
    for (int id : RoomRecord::Collections())
        owned.insert(id);
    const std::vector<Slot> slots = PageSlots(curPage, ids, owned);
    for (int k = 0; k < SlotsPerPage; ++k) {
        Engine::UI::Button* button = SlotButton(k);
        if (!button) continue;
        // The buttons outlive the page; without this a tap would also open the item shown there
        // before.
        button->OnClick().RemoveAllListeners();
        const Slot& slot = slots[static_cast<size_t>(k)];
        // An unowned id and an owned id without a table row end the same way: the unknown picture
        // and no tap action.
        const auto* row = slot.owned ? Table::Collection.Get(slot.id) : nullptr;
        if (!row) {
            RoomWidgets::SetPicture(button->gameObject(), UnknownPicture);
            continue;
        }
        RoomWidgets::SetPicture(button->gameObject(), PictureFolder + row->Image.value_or(""));
        // Copied, since slot refers into a list that is gone once this method returns.
        const int id = slot.id;
        button->OnClick().AddListener([id] { LobbyPanels::Open(ItemPath, false, UIArgs{std::any(id)}); });
    }
}

void UIBookcase::NextPage() {
    // The arrow is hidden on the last page, but the public method keeps the range by itself too.
    if (curPage >= totalPage) return;
    ChangePage(1);
}

void UIBookcase::PrevPage() {
    if (curPage <= 1) return;
    ChangePage(-1);
}

void UIBookcase::ChangePage(int delta) {
    // The old marker has to go dark before curPage changes, because the marker is looked up by
    // that number.
    ShowMarker(curPage, false);
    curPage += delta;
    // Both arrows are set on every change: going from page 1 to 2 of 2 hides next and shows
    // previous.
    if (auto* b = nextButton.Get()) b->gameObject()->SetActive(curPage < totalPage);
    if (auto* b = prevButton.Get()) b->gameObject()->SetActive(curPage > 1);
    ShowMarker(curPage, true);
    RenderPage();
}
