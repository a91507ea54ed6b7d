/*
 * Takes a task from its story to payment, completion and announcement. StartTask hands the story a
 * callback that keeps only ids, and CompleteTask does the rest when that callback runs. All
 * refusals in CompleteTask come before the stars are taken, so a refused task costs nothing.
 * TaskLogic then records the completion, and the bus events go out last, when listeners can
 * already see the new state.
 */
#include "src/lobby/TaskMediator.h"

#include <any>
#include <string>

#include "engine/core/Log.h"
#include "src/app/ActionBus.h"
#include "src/lobby/story/StoryMediator.h"
#include "src/lobby/TaskLogic.h"
#include "src/storage/UserLogic.h"

namespace {

// The task as the chapters of this login hold it.
TaskBo* Resolve(int chapterId, int taskId) {
    ChapterBo* chapter = TaskLogic::Inst()->GetChapter(chapterId);
    return chapter ? chapter->GetTask(taskId) : nullptr;
}

} // namespace

void TaskMediator::StartTask(const TaskBo& task, std::function<void()> onComplete) {
    const int chapterId = task.Meta->Chapter;
    const int taskId = task.Meta->Id;
    // The reference to the task is not captured, as it may be gone by the time the story ends.
    StoryMediator::Inst()->StartStory(
        task.Meta->PreDialogGroupId.value_or(""), [chapterId, taskId, onComplete = std::move(onComplete)] {
            if (TaskBo* own = Resolve(chapterId, taskId))
                TaskMediator::Inst()->CompleteTask(*own);
            else
                Engine::Log::Error("task " + std::to_string(taskId) + " went away while its story played");
            // Runs whether or not the task was completed, so it tells the caller that the story is
            // over, not that the payment went through.
            if (onComplete) onComplete();
        });
}

void TaskMediator::StartTask(int taskId, std::function<void()> onComplete) {
    TaskBo* task = TaskLogic::Inst()->GetCurrentChapterTask(taskId);
    // On this path onComplete is dropped without being called.
    if (!task) {
        Engine::Log::Error("no task " + std::to_string(taskId) + " in the current chapter");
        return;
    }
    StartTask(*task, std::move(onComplete));
}

bool TaskMediator::CompleteTask(const TaskBo& task) {
    TaskBo* own = Resolve(task.Meta->Chapter, task.Meta->Id);
    if (!own) return false;
    const std::string name = "task " + std::to_string(own->Meta->Id);
    if (own->IsDone()) {
        Engine::Log::Error(name + " is done already");
        return false;
    }
    UserLogic& user = *UserLogic::Inst();
    const int cost = own->Meta->Cost;
    // A negative cost must be refused, since the payment below adds -cost: a cost of -2 would hand
    // out 2 stars. A cost of 3 with 5 held passes and adds -3.
    if (cost < 0 || !own->IsStarEnough(user.User.Stars())) {
        Engine::Log::Error(name + " costs " + std::to_string(cost) + " stars; the player has " +
                           std::to_string(user.User.Stars()));
        return false;
    }
    // The stars already flew off the counter as the player paid.
    user.AddStar(-cost, false);
    TaskLogic::Inst()->CompleteTask(*own);
    // Fixes the payload's type as const TaskBo*, the one receivers are told to expect; passing own
    // directly would offer a TaskBo* instead.
    const TaskBo* announced = own;
    ActionBus::Inst()->Send(ActionPayloadVo::Create("TaskCompleted", announced));
    // Follows "TaskCompleted", so listeners hear of the task before its chapter. The data is the
    // task that finished the chapter.
    ChapterBo* chapter = TaskLogic::Inst()->GetChapter(own->Meta->Chapter);
    if (chapter && chapter->IsCompleted())
        ActionBus::Inst()->Send(ActionPayloadVo::Create("ChapterCompleted", announced));
    return true;
}
