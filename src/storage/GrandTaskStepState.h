#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

// One step of grand-task progress made by one level, as the lobby replays it.
struct GrandTaskStepState {
    int32_t TaskId = 0;
    // The step that followed; equal to TaskId when none did.
    int32_t NewTaskId = 0;
    // The count before the level (first record only).
    int32_t StartCount = 0;
    // The step's target.
    int32_t TaskCount = 0;
    // The count after adding, before any surplus moved on.
    int32_t Count = 0;
    std::string RewardType;
    int32_t RewardAmount = 0;
    // The step's target was reached by this level and its reward paid (the chain's last step too,
    // which has no step to follow).
    bool Reached = false;

    bool HasNewTask() const { return TaskId < NewTaskId; }
    int32_t ProgressCount() const { return std::min(Count, TaskCount); }
    float ProgressAmount() const {
        return static_cast<float>(ProgressCount()) / static_cast<float>(TaskCount);
    }
    // Seconds the progress bar takes for this step.
    float AnimTime() const { return std::max(0.5f, ProgressAmount() * 1.2f); }
};
