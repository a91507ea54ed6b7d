/*
 * Builds the task list by cloning a hidden template row for each active task of the current
 * chapter. Each SetData throws the old rows away and builds new ones, so the list shows the tasks
 * as they were at that call.
 */
#include "src/lobby/account/UITask.h"

#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/TaskItem.h"
#include "src/lobby/TaskLogic.h"
#include "src/storage/ChapterBo.h"

LV_REGISTER_COMPONENT(UITask)

void UITask::OnAwake() {
    PanelText::Localise(gameObject());
    if (auto* b = closeBtn.Get()) b->OnClick().AddListener({this, &UITask::OnClose_Click});
    if (auto* t = itemTemplate.Get()) t->SetActive(false);
}

void UITask::SetData(const UIArgs&) {
    // The old rows go before the checks below, so without a current chapter the list ends up empty
    // instead of stale.
    for (auto& item : m_items)
        if (auto* go = item.Get()) Engine::Object::Destroy(go);
    m_items.clear();
    Engine::GameObject* container = taskContainer.Get();
    Engine::GameObject* source = itemTemplate.Get();
    ChapterBo* chapter = TaskLogic::Inst()->GetCurrentChapter();
    if (!container || !source || !chapter) return;
    for (TaskBo* task : chapter->GetActiveTasks()) {
        Engine::GameObject* go = Engine::Instantiate(*source, container);
        // The template was hidden in OnAwake, so its copy has to be switched on.
        go->SetActive(true);
        go->transform()->SetLocalScale({1, 1, 1});
        go->transform()->SetLocalRotation(Engine::Quaternion::Identity());
        if (auto* item = go->GetComponent<TaskItem>()) item->setData(task);
        m_items.emplace_back(go);
    }
}
