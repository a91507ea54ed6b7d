#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/storage/TaskBo.h"

// A row of the task list panel: its task's title; a press closes the list and starts the task, or,
// when the player lacks the stars it costs, asks for the missing ones as the characters do.
class TaskItem : public Engine::Component {
public:
    static constexpr const char* TaskListPath = "Prefab/UI/Task/UITask";

    const TaskBo* task = nullptr;
    Engine::Handle<Engine::UI::Button> btn;
    Engine::Handle<Engine::UI::Text> title;

    void Start() override;
    void setData(const TaskBo* value);
    void onClick();

    LV_FIELDS(TaskItem, btn, title)

private:
    bool _hooked = false;
};
