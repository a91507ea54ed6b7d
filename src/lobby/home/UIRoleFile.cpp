/*
 * Builds a character's profile and its column of archive entries. SetData takes the character's
 * id, fills the head photo and texts from the role table, then copies a hidden template for each
 * archive row of that character. Entries that are open get a click opening their detail panel with
 * the row as argument; the others show a lock and a key count.
 */
#include "src/lobby/home/UIRoleFile.h"

#include <algorithm>
#include <any>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "src/lobby/LobbyPanels.h"
#include "src/lobby/PanelArgs.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/home/RoomRecord.h"
#include "src/lobby/home/RoomWidgets.h"
#include "src/tables/Table.h"

LV_REGISTER_COMPONENT(UIRoleFile)

bool UIRoleFile::IsOpen(int index, int keyCount, const std::vector<int>& unlocked) {
    // An entry needing 0 keys is open even when its index is not in the unlocked list; one needing
    // 3 opens only when it is.
    return keyCount == 0 || std::find(unlocked.begin(), unlocked.end(), index) != unlocked.end();
}

void UIRoleFile::OnAwake() {
    PanelText::Localise(gameObject());
    if (auto* b = closeBtn.Get()) b->OnClick().AddListener({this, &UIRoleFile::OnClose_Click});
    // The templates stay in the scene as hidden sources, which is why each copy is switched on
    // after it is made.
    if (auto* t = normalButtonTemplate.Get()) t->SetActive(false);
    if (auto* t = speicalButtonTemplate.Get()) t->SetActive(false);
}

void UIRoleFile::SetData(const UIArgs& args) {
    // Old entries go before the id is looked up, so opening the profile again never doubles the
    // column, and an unknown character leaves it empty.
    for (auto& b : buttons)
        if (auto* go = b.Get()) Engine::Object::Destroy(go);
    buttons.clear();
    const std::string roleId = PanelArgs::String(args, 0).value_or("");
    const auto* role = Table::Role.Get(roleId);
    if (!role) {
        Engine::Log::Error("no character \"" + roleId + "\" for the profile");
        return;
    }
    const std::vector<int> unlocked = RoomRecord::UnlockedArchives(roleId);
    if (auto* head = headImage.Get()) RoomWidgets::SetPicture(head->gameObject(), HeadFolder + roleId);
    if (auto* t = careerText.Get()) t->SetText(role->Job.value_or(""));
    if (auto* t = descText.Get()) t->SetText(role->Intro.value_or(""));

    Engine::GameObject* normal = normalButtonTemplate.Get();
    Engine::GameObject* special = speicalButtonTemplate.Get();
    Engine::GameObject* root = buttonRoot.Get();
    // The special template is optional and falls back to the normal one; without the normal one or
    // the root no entry can be built.
    if (!normal || !root) return;
    auto* firstRect = normal->GetComponent<Engine::UI::RectTransform>();
    const Engine::Vector2 first = firstRect ? firstRect->AnchoredPosition() : Engine::Vector2{};
    // Position and scale both come from the normal template, so special entries line up in the
    // same column.
    const Engine::Vector3 scale = normal->transform()->LocalScale();
    int i = 0;
    for (auto* row : Table::Archives.GetAll()) {
        if (row->RoleId.value_or("") != roleId) continue;
        Engine::GameObject* source = row->Important != 0 && special ? special : normal;
        Engine::GameObject* go = Engine::Instantiate(*source, root);
        go->SetActive(true);
        go->SetName("Entry" + std::to_string(i));
        // Entries run downwards: with the first at y -20, the entry with i = 2 sits at -20 - 80 *
        // 2 = -180.
        if (auto* rect = go->GetComponent<Engine::UI::RectTransform>())
            rect->SetAnchoredPosition({first.x, first.y - EntryStep * static_cast<float>(i)});
        go->transform()->SetLocalScale(scale);
        RoomWidgets::SetText(go, "Text", row->Title.value_or(""));
        RoomWidgets::Show(go, "TagNew", false);
        auto* button = go->GetComponent<Engine::UI::Button>();
        if (IsOpen(row->Index, row->KeyCount, unlocked)) {
            RoomWidgets::Show(go, "LockIcon", false);
            // The click keeps this pointer, so the table row must outlive the button. Its exact
            // type also matters, because the detail panel unpacks the argument by type.
            const Framework::Tables::TableArchives* entry = row;
            if (button)
                button->OnClick().AddListener(
                    [entry] { LobbyPanels::Open(ItemPath, false, UIArgs{std::any(entry)}); });
        } else {
            RoomWidgets::Show(go, "LockIcon", true);
            RoomWidgets::SetText(go, "LockIcon/Text", std::to_string(row->KeyCount));
        }
        buttons.emplace_back(go);
        // Counts only this character's rows, so skipped rows leave no gaps in the column.
        ++i;
    }
}
