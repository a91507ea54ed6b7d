/*
 * Builds the chapter list by cloning twice: the hidden scroll view is copied under the scroll
 * panel, then the ChapterItem entry inside that copy is cloned once per chapter in TaskLogic.
 * OnAwake has to run first to find and hide the template. _scrollRoot holds the live copy, which
 * DropList destroys both before a new build and on close.
 */
#include "src/lobby/UIChapterPanel.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "src/app/GameConfig.h"
#include "src/lobby/ChapterItem.h"
#include "src/lobby/PanelParts.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/TaskLogic.h"

LV_REGISTER_COMPONENT(UIChapterPanel)

namespace {
constexpr const char* Owner = "UIChapterPanel";
}

void UIChapterPanel::OnAwake() {
    PanelText::Localise(gameObject());
    Engine::GameObject* root = gameObject();
    _closeButton = PanelParts::Find<Engine::UI::Button>(root, "CloseButton", Owner);
    _scrollPanel = PanelParts::FindObject(root, "ScrollPanel", Owner);
    _scrollTemplate = PanelParts::FindObject(root, "ScrollPanel/Scroll View", Owner);
    if (Engine::GameObject* t = _scrollTemplate.Get()) t->SetActive(false);
    if (auto* b = _closeButton.Get()) b->OnClick().AddListener({this, &UIChapterPanel::PressClose});
}

void UIChapterPanel::SetData(const UIArgs&) {
    DropList();
    Engine::GameObject* source = _scrollTemplate.Get();
    Engine::GameObject* parent = _scrollPanel.Get();
    if (!source || !parent) return;
    Engine::GameObject* list = Engine::Instantiate(*source, parent);
    if (!list) return;
    // Stored before the checks below, so DropList can remove the copy even if filling it stops
    // early.
    _scrollRoot = list;
    const float scale = GameConfig::IsIpad() ? 0.7f : 1.0f;
    list->transform()->SetLocalScale({scale, scale, 1});
    list->transform()->SetLocalPosition({0, 0, 0});
    list->SetActive(true);

    Engine::GameObject* content = PanelParts::FindObject(list, "Viewport/Content", Owner);
    Engine::GameObject* entry = PanelParts::FindObject(list, "Viewport/Content/ChapterItem", Owner);
    TaskLogic* logic = TaskLogic::Inst();
    if (!content || !entry || !logic) return;
    // This entry serves only as the pattern for the clones; left active it would show as an extra
    // row. Its clones are switched on one by one.
    entry->SetActive(false);
    for (const TaskLogic::ChapterPtr& chapter : logic->Chapters()) {
        Engine::GameObject* go = Engine::Instantiate(*entry, content);
        if (!go) continue;
        go->SetName("chapter" + std::to_string(chapter->Id()));
        go->SetActive(true);
        if (auto* item = go->GetComponent<ChapterItem>())
            item->Init(chapter);
        else
            Engine::Log::Error(std::string(Owner) + ": the chapter entry has no ChapterItem");
        go->transform()->SetLocalScale({1, 1, 1});
        go->transform()->SetLocalPosition({0, 0, 0});
    }
}

void UIChapterPanel::OnClose() {
    DropList();
}

// With no live list this only empties the handle, so SetData can call it on the first opening too.
void UIChapterPanel::DropList() {
    if (Engine::GameObject* list = _scrollRoot.Get()) Engine::Object::Destroy(list);
    _scrollRoot = {};
}
