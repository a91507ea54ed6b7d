/*
 * Builds a row of reward entries by cloning an item found in the panel itself, one clone per
 * element of the list passed in. The clones are tracked in gameObects and destroyed both when the
 * panel closes and before new data is shown, so entries from two openings never mix.
 */
#include "src/lobby/UIRewardPanel.h"

#include <any>

#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/lobby/PanelParts.h"
#include "src/lobby/PanelText.h"

LV_REGISTER_COMPONENT(UIRewardPanel)

namespace {
constexpr const char* Owner = "UIRewardPanel";
}

void UIRewardPanel::OnAwake() {
    PanelText::Localise(gameObject());
    listPanel = PanelParts::Find<Engine::UI::RectTransform>(gameObject(), "root/ListPanel", Owner);
    itemPrefab = PanelParts::FindObject(gameObject(), "root/ListPanel/RewardItem", Owner);
    // The source item sits inside the list, so it is hidden to keep it from showing as an extra
    // reward.
    if (Engine::GameObject* t = itemPrefab.Get()) t->SetActive(false);
}

void UIRewardPanel::SetData(const UIArgs& args) {
    DropEntries();
    // The pointer form of any_cast gives null instead of throwing, and it matches only an exact
    // std::vector<SimpleItem>.
    const auto* list = args.empty() ? nullptr : std::any_cast<std::vector<SimpleItem>>(&args[0]);
    if (!list) {
        Engine::Log::Error("UIRewardPanel: opened without a list of reward items");
        return;
    }
    Engine::UI::RectTransform* panel = listPanel.Get();
    Engine::GameObject* source = itemPrefab.Get();
    if (!panel || !source) return;
    Engine::Vector2 size = panel->SizeDelta();
    // The width follows the list's length: three entries give 3 * ItemWidth, an empty list gives
    // 0.
    size.x = ItemWidth * static_cast<float>(list->size());
    panel->SetSizeDelta(size);
    for (const SimpleItem& entry : *list) {
        Engine::GameObject* go = Engine::Instantiate(*source, panel->gameObject());
        if (!go) continue;
        go->transform()->SetLocalScale({1, 1, 1});
        // The clone is switched on here because its source was made inactive in OnAwake.
        go->SetActive(true);
        if (Engine::GameObject* image = go->FindChild("Image"))
            if (auto* i = image->GetComponent<Engine::UI::Image>()) i->SetSprite(entry.image);
        if (Engine::GameObject* text = go->FindChild("Text"))
            if (auto* t = text->GetComponent<Engine::UI::Text>()) t->SetText(entry.text);
        gameObects.emplace_back(go);
    }
}

void UIRewardPanel::OnClose() {
    DropEntries();
}

void UIRewardPanel::DropEntries() {
    for (Engine::Handle<Engine::GameObject>& handle : gameObects)
        if (Engine::GameObject* go = handle.Get()) Engine::Object::Destroy(go);
    gameObects.clear();
}
