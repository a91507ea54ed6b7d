#include "src/lobby/GrandTaskLogic.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/RewardLogic.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"

void GrandTaskLogic::Init() {
    UpdateGrandTask(UserLogic::Inst()->User.UserExtend().GrandTask);
}

void GrandTaskLogic::UpdateGrandTask(const GrandTaskModel& model) {
    _grandTaskModel = model;
    const Framework::Tables::TableGrandTask* row = Table::GrandTask.Get(model.TaskId);
    if (!row) Engine::Log::Warning("grand task " + std::to_string(model.TaskId) + " has no row");
    _currentGrandTask = std::make_unique<GrandTaskBo>(row, model);
    const int32_t level = std::max(1, UserLogic::Inst()->User.Level());
    _currentGrandTask->IsLocked = level < MetaLogic::Inst()->Config.GrandTaskUnlockLevel;
}

void GrandTaskLogic::Unlock() {
    if (_currentGrandTask) _currentGrandTask->IsLocked = false;
}

void GrandTaskLogic::AddTargetCount(int32_t type, int32_t count) {
    // The records are of this counting only: a level that counts nothing replays nothing old.
    _taskStepStates.clear();
    GrandTaskBo* task = _currentGrandTask.get();
    if (!task || task->IsLocked || task->IsAllCompleted() || static_cast<int32_t>(task->Type) != type) return;
    if (count < 0) {
        Engine::Log::Warning("grand task: a negative count " + std::to_string(count) + " is not added");
        return;
    }
    const int32_t startCount = task->Count();
    // Only the last step of a chain can be reached and still current: it has paid already.
    const bool lastStepReached = task->IsTargetCompleted();
    task->Add(task->TargetBuffTimeSpan() > TimeSpan{} ? count * 2 : count);
    bool lastStepReachedNow = false;
    while (!lastStepReached && task->Meta && task->IsTargetCompleted()) {
        GrandTaskStepState state = task->CreateTaskStepState();
        state.Reached = true;
        RewardLogic::Inst()->AddReward(task->Meta->RewardType.value_or(""), task->Meta->RewardAmount);
        const bool moved = task->StartNewTarget();
        if (moved) state.NewTaskId = task->Meta->Id;
        _taskStepStates.push_back(state);
        if (!moved) {
            lastStepReachedNow = true;
            break;
        }
    }
    // The step now current shows the partial progress; a last step reached just now is that record.
    if (!lastStepReachedNow) _taskStepStates.push_back(task->CreateTaskStepState());
    _taskStepStates.front().StartCount = startCount;

    _grandTaskModel.TargetCount = task->Count();
    _grandTaskModel.TaskId = task->Meta->Id;
    GrandTaskModel& stored = UserLogic::Inst()->User.UserExtend().GrandTask;
    stored.TargetCount = _grandTaskModel.TargetCount;
    stored.TaskId = _grandTaskModel.TaskId;
}
