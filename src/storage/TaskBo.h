#pragma once
#include "src/storage/ProgressEnums.h"
#include "src/tables/StoryTables.h"

// One task of a chapter: its table row and how far the player got with it.
struct TaskBo {
    explicit TaskBo(const Framework::Tables::TableTask* meta, TaskStatusEnum status = TaskStatusEnum::Init)
        : Meta(meta), Status(status) {}

    // True when the player has the stars the task costs.
    bool IsStarEnough(int star) const { return star >= Meta->Cost; }
    bool IsDone() const { return Status == TaskStatusEnum::Done; }

    const Framework::Tables::TableTask* Meta;
    TaskStatusEnum Status;
};
