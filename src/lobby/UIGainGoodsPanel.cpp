/*
 * Shows a map of goods as a list of entries and grants them when the player confirms. SetData
 * starts a showing: it recycles the old entries, re-arms the confirm, picks the titles by opener
 * and creates the entries. OnConfirm adds the goods to the user, closes the panel and then runs
 * the collect callback. What is granted comes from the goods map; the entries only display it.
 */
#include "src/lobby/UIGainGoodsPanel.h"

#include <any>

#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/AwardItem.h"
#include "src/lobby/PanelArgs.h"
#include "src/lobby/PanelParts.h"
#include "src/lobby/PanelText.h"
#include "src/storage/UserLogic.h"
#include "src/tables/LanguageTool.h"
#include "src/tables/Table.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(UIGainGoodsPanel)

namespace {
constexpr const char* Owner = "UIGainGoodsPanel";

std::string Text(const char* key) {
    return Framework::Tables::LanguageTool::Get(key);
}
void Put(Engine::UI::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
void Show(Engine::UI::Text* text, bool on) {
    if (text) text->gameObject()->SetActive(on);
}

struct HomeLine {
    int goodsId;
    const char* name;
    const char* tip;
};
// The name line and tip of a new board booster offered from the home screen.
constexpr HomeLine HomeLines[] = {{201, "remove_single", "one_cube_des"},
                                  {202, "remove_row", "row_des"},
                                  {203, "remove_column", "column_des"},
                                  {205, "remove_shuffle", "all_cube_des"}};
} // namespace

void UIGainGoodsPanel::OnAwake() {
    PanelText::Localise(gameObject());
    Engine::GameObject* root = gameObject();
    container = PanelParts::FindObject(root, "root/Container", Owner);
    ConfirmButton = PanelParts::Find<Engine::UI::Button>(root, "root/ConfirmButton", Owner);
    ConfirmButtonText = PanelParts::Find<Engine::UI::Text>(root, "root/ConfirmButton/Text", Owner);
    titleText = PanelParts::Find<Engine::UI::Text>(root, "root/TitleImage/TitleText", Owner);
    tipText = PanelParts::Find<Engine::UI::Text>(root, "root/TitleImage/TipText", Owner);
    nameText = PanelParts::Find<Engine::UI::Text>(root, "root/TitleImage/NameText", Owner);
    if (auto* b = ConfirmButton.Get()) b->OnClick().AddListener({this, &UIGainGoodsPanel::OnConfirm});
}

void UIGainGoodsPanel::SetData(const UIArgs& args) {
    // The panel may be filled again without a close in between; the old entries go first or they
    // would stay beside the new ones.
    ReleaseItems();
    _confirmed = false;
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and the stored
    // type must be exactly GoodsMap. Missing arguments give an empty list silently; a wrong type
    // also logs.
    const auto* map = args.empty() ? nullptr : std::any_cast<GoodsMap>(&args[0]);
    if (!map && !args.empty())
        Engine::Log::Error("UIGainGoodsPanel: the goods are not a map of id to amount");
    goods = map ? *map : GoodsMap{};
    hasAddMove = goods.count(Table::GoodsId.Add5Moves()) != 0;
    // Must follow the assignment of goods: the home-screen case looks its name line up there.
    SetTexts(PanelArgs::String(args, 1).value_or(""));

    for (const auto& [id, amount] : goods) {
        Engine::GameObject* go = UIRes::LoadObject(AwardItem::Path);
        if (!go) {
            Engine::Log::Error(std::string(Owner) + ": no goods entry " + AwardItem::Path);
            // One failed load ends the displayed list, but goods keeps its entries and the confirm
            // still grants them.
            break;
        }
        if (Engine::GameObject* parent = container.Get())
            go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetLocalScale({1, 1, 1});
        go->transform()->SetLocalRotation(Engine::Quaternion::Identity());
        go->SetActive(true);
        if (auto* item = go->GetComponent<AwardItem>()) item->setData(id, amount);
        items.emplace_back(go);
    }
    Put(ConfirmButtonText.Get(), Text(hasAddMove ? "play_on" : "claim"));
}

// Starts from a visible tip and a hidden name line because the texts keep the state of the last
// showing; each case then changes what differs. The opener is compared as a full resource path,
// and an unknown or empty one gets the free_booster title without a tip.
void UIGainGoodsPanel::SetTexts(const std::string& opener) {
    Put(tipText.Get(), Text("come_back"));
    Show(tipText.Get(), true);
    Show(nameText.Get(), false);
    if (opener == "Prefab/UI/UIWheel") {
        Put(titleText.Get(), Text("booster_wheel"));
    } else if (opener == "Prefab/UI/UIHome") {
        Put(titleText.Get(), Text("booster_new"));
        Show(nameText.Get(), true);
        // The map runs in ascending id order and a later match overwrites an earlier one: with 201
        // and 203 both present, the lines of 203 remain. Ids outside HomeLines leave the come_back
        // tip.
        for (const auto& [id, amount] : goods)
            for (const HomeLine& line : HomeLines)
                if (line.goodsId == id) {
                    Put(nameText.Get(), Text(line.name));
                    Put(tipText.Get(), Text(line.tip));
                }
    } else if (opener == "Prefab/UI/UILoginReward/UILoginReward") {
        Put(titleText.Get(), Text("treat_calendar"));
        Show(tipText.Get(), false);
    } else {
        Put(titleText.Get(), Text("free_booster"));
        Show(tipText.Get(), false);
    }
}

void UIGainGoodsPanel::OnConfirm() {
    // One claim per opening: a second press during the exit animation granted the goods again.
    if (_confirmed) return;
    _confirmed = true;
    UserLogic* user = UserLogic::Inst();
    for (const auto& [id, amount] : goods)
        user->AddGoods(id, amount);
    Close(false);
    // The callback is moved out and the member set to null before the call, so it runs once, and a
    // new one set from inside the call is kept. The goods are still intact after the close, since
    // ReleaseItems drops only the entries.
    if (CollectCallback callback = std::move(collectCallback)) {
        collectCallback = nullptr;
        callback(goods);
    }
}

void UIGainGoodsPanel::OnClose() {
    ReleaseItems();
}

// Entries whose object is already gone are skipped. Clearing the list lets both SetData and
// OnClose call this without recycling an object twice.
void UIGainGoodsPanel::ReleaseItems() {
    for (Engine::Handle<Engine::GameObject>& handle : items)
        if (Engine::GameObject* go = handle.Get()) UIRes::Recycle(go);
    items.clear();
}
