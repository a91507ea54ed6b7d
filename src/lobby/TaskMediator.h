#pragma once
#include <functional>

#include "src/app/D_MonoSingleton.h"
#include "src/storage/TaskBo.h"

// Runs a task: its story first, then the star payment and the completion. "TaskCompleted" and
// "ChapterCompleted" go out on the action bus with the task (const TaskBo*) as data.
class TaskMediator : public D_MonoSingleton<TaskMediator> {
public:
    // Plays the task's story; when its panel closes the task is completed, then onComplete runs.
    // The task is found again by id at that moment, so a login in between cannot leave it dangling.
    void StartTask(const TaskBo& task, std::function<void()> onComplete = {});
    // The task of that id in the current chapter; an unknown id is logged and starts nothing.
    void StartTask(int taskId, std::function<void()> onComplete = {});
    // Pays the task's stars and completes it. Refused (false, nothing paid or sent) for a task the
    // player cannot pay, one already done, or one of no chapter of this login.
    bool CompleteTask(const TaskBo& task);

protected:
    void OnAwake() override {}
};
