#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/storage/ProgressEnums.h"
#include "src/storage/TaskBo.h"
#include "src/tables/StoryTables.h"

// A chapter of the story with its tasks. Tasks are played group by group in ascending order; within
// the current group one task of each part is offered at a time, the part's lowest step first.
class ChapterBo {
public:
    static constexpr const char* ChapterImages = "Texture/ChapterImages";

    // A chapter without tasks cannot be built (std::invalid_argument). A Started chapter seeks its
    // current group at once.
    ChapterBo(const Framework::Tables::TableChapter* meta, std::vector<TaskBo> tasks,
              ChapterStatusEnum status);

    int Id() const { return Meta->Id; }
    bool IsInit() const { return Status == ChapterStatusEnum::Init; }
    bool IsStarted() const { return Status == ChapterStatusEnum::Started; }
    bool IsCompleted() const { return Status == ChapterStatusEnum::Completed; }
    bool IsRewarded() const { return Status == ChapterStatusEnum::Rewarded; }
    // Done tasks over all tasks.
    float Progress() const;
    int32_t CurrentGroupId() const { return _currentGroupId; }
    const std::vector<int32_t>& GroupIds() const { return _groupIds; }

    void Unlock();
    // The lowest group with a task not done; the last group once every task is done.
    void Seek();
    // Marks the task done; the chapter is Completed when every task is, otherwise it seeks.
    void CompleteTask(TaskBo& task);
    // The first task of that id, or none.
    TaskBo* GetTask(int taskId);
    // One open task per part of the current group, parts ascending, each the part's lowest step.
    std::vector<TaskBo*> GetActiveTasks();

    std::string StoryImage() const;
    std::string GetDiaryPhoto(int index) const;

    const Framework::Tables::TableChapter* Meta;
    std::vector<TaskBo> Tasks;
    ChapterStatusEnum Status;

private:
    bool AllDone() const;

    std::vector<int32_t> _groupIds;
    int32_t _currentGroupId = 0;
};
