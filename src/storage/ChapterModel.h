#pragma once
#include <cstdint>
#include <vector>

#include "engine/io/Serializable.h"

// One chapter the server knows for the player: its status and the tasks already done.
struct ChapterModel {
    int32_t ChapterId = 0;
    // A ChapterStatusEnum value.
    int32_t Status = 0;
    std::vector<int32_t> TaskIds;

    static ChapterModel From(int32_t chapterId) { return ChapterModel{chapterId, 0, {}}; }
};
LV_SERIALIZABLE(ChapterModel, ChapterId, Status, TaskIds)

// The running grand task: the current row of the grand-task table and the count towards it.
struct GrandTaskModel {
    int32_t TaskId = 0;
    // A GrandTaskType value.
    int32_t Type = 0;
    int32_t TargetCount = 0;
    // Unix seconds.
    int64_t StartTime = 0;
    int64_t EndTime = 0;
};
LV_SERIALIZABLE(GrandTaskModel, TaskId, Type, TargetCount, StartTime, EndTime)
