/*
 * Shows one task as a list row and turns a press into either a request for stars or the start of
 * the task. Start finds the widgets and hooks the button, while setData may come before or after
 * it.
 */
#include "src/lobby/TaskItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/NpcItem.h"
#include "src/lobby/TaskMediator.h"
#include "src/storage/UserLogic.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(TaskItem)

void TaskItem::Start() {
    if (!btn) btn = gameObject()->GetComponent<Engine::UI::Button>();
    if (!title)
        if (Engine::GameObject* text = gameObject()->FindChild("Text"))
            title = text->GetComponent<Engine::UI::Text>();
    // Guards against a second listener, with which one press would run onClick twice.
    if (!_hooked)
        if (auto* b = btn.Get()) {
            b->OnClick().AddListener({this, &TaskItem::onClick});
            _hooked = true;
        }
    // Applied again because a setData call made before Start may have found no title to write to.
    setData(task);
}

void TaskItem::setData(const TaskBo* value) {
    task = value;
    if (auto* t = title.Get()) t->SetText(task ? task->Meta->Title.value_or("") : "");
}

void TaskItem::onClick() {
    if (!task) return;
    UIManager* ui = UIManager::Inst();
    const int stars = UserLogic::Inst()->User.Stars();
    // With a cost of 3 and 1 star held, the panel is asked for the missing 2.
    if (stars < task->Meta->Cost) {
        if (ui) ui->ShowUI(NpcItem::GainStarPanelPath, false, UIArgs{std::any(task->Meta->Cost - stars)});
        return;
    }
    if (ui) ui->CloseUI(TaskListPath);
    TaskMediator::Inst()->StartTask(*task);
}
