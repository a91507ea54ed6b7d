/*
 * Fills the panel with one cloned head per role row and, as long as TutorialKey is unset, lays a
 * tutorial pointer over one of them. SetData builds the heads and only queues ShowPointer on
 * OnOpenLister; a click on a head then runs CloseTutorial. The callbacks hold handles rather than
 * raw pointers, so each checks that its target still exists before using it.
 */
#include "src/lobby/home/UIRoleList.h"

#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "src/level_ui/start/StartPanelTutorial.h"
#include "src/lobby/LobbyPanels.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/RoleHeadItem.h"
#include "src/tables/Table.h"

LV_REGISTER_COMPONENT(UIRoleList)

void UIRoleList::OnAwake() {
    PanelText::Localise(gameObject());
    if (auto* b = closeBtn.Get()) b->OnClick().AddListener({this, &UIRoleList::OnClose_Click});
    // The template serves only as the source of the clones, so it is hidden here and SetData
    // activates each clone itself.
    if (auto* t = headTemplate.Get()) t->SetActive(false);
}

void UIRoleList::SetData(const UIArgs&) {
    // A repeated call first removes the heads of the earlier one, otherwise each role would show
    // twice.
    for (auto& head : heads)
        if (auto* go = head.Get()) Engine::Object::Destroy(go);
    heads.clear();
    Engine::GameObject* source = headTemplate.Get();
    Engine::GameObject* root = headRoot.Get();
    if (!source || !root) return;
    Engine::GameObject* pointed = nullptr;
    for (auto* role : Table::Role.GetAll()) {
        Engine::GameObject* go = Engine::Instantiate(*source, root);
        go->SetActive(true);
        const std::string id = role->Id.value_or("");
        go->SetName(id);
        go->transform()->SetLocalScale({1, 1, 1});
        go->transform()->SetLocalPosition({0, 0, 0});
        if (auto* item = go->GetComponent<RoleHeadItem>()) {
            item->SetData(role);
            Engine::Handle<UIRoleList> self(this);
            item->OpenListener = [self] {
                if (UIRoleList* list = self.Get()) list->CloseTutorial();
            };
        }
        heads.emplace_back(go);
        if (id == PointedRole) pointed = go;
    }
    // The default -1 means the key was never stored. Without a PointedRole row this returns before
    // the key is written, so the pointer stays due.
    if (!pointed || Engine::PlayerPrefs::GetInt(TutorialKey, -1) >= 0) return;
    // Stored before it shows: a run that ends with the pointer up never shows it again.
    Engine::PlayerPrefs::SetInt(TutorialKey, 1);
    Engine::Handle<UIRoleList> self(this);
    Engine::Handle<Engine::GameObject> head(pointed);
    OnOpenLister.Add([self, head] {
        UIRoleList* list = self.Get();
        if (list && head.Get()) list->ShowPointer(head.Get());
    });
}

void UIRoleList::ShowPointer(Engine::GameObject* head) {
    BaseUI* panel = LobbyPanels::Open(TutorialPanelPath, false);
    // The cast of a null panel gives null, so one test covers both a failed open and a panel of
    // another type.
    auto* overlay = dynamic_cast<Tavrin::Scripts::GameUI::Panel::ITutorialOverlay*>(panel);
    if (!overlay) return;
    tutorialPanel = panel;
    overlay->ClearOverlay();
    if (auto* rect = head->GetComponent<Engine::UI::RectTransform>())
        overlay->HighlightRect(head->transform()->Position(), rect->Size());
    overlay->ShowDialog(TutorialText, {-385, 187, 0});
    overlay->PointArrow("up", head, {0, -169, 0});
}

void UIRoleList::CloseTutorial() {
    if (BaseUI* panel = tutorialPanel.Get()) panel->Close(false);
    // With the handle cleared, later clicks on a head close nothing.
    tutorialPanel = nullptr;
}
