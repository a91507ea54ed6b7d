/*
 * Tracks which group of a chapter's tasks is being played. The constructor collects the distinct
 * group ids in ascending order, and Seek picks the current one from them by task status. Unlock
 * and CompleteTask change statuses and then seek again, while GetActiveTasks reads the result.
 * Code that sets a task's status directly must call Seek itself.
 */
#include "src/storage/ChapterBo.h"

#include <algorithm>
#include <stdexcept>

ChapterBo::ChapterBo(const Framework::Tables::TableChapter* meta, std::vector<TaskBo> tasks,
                     ChapterStatusEnum status)
    : Meta(meta), Tasks(std::move(tasks)), Status(status) {
    // Keeps front() and back() on the group ids valid and the division in Progress away from zero.
    if (Tasks.empty()) throw std::invalid_argument("a chapter without tasks cannot be built");
    for (const TaskBo& task : Tasks)
        _groupIds.push_back(task.Meta->Group);
    // Sorting comes first because std::unique drops only neighbouring duplicates: 2, 1, 2 becomes
    // 1, 2.
    std::sort(_groupIds.begin(), _groupIds.end());
    _groupIds.erase(std::unique(_groupIds.begin(), _groupIds.end()), _groupIds.end());
    _currentGroupId = _groupIds.front();
    if (Status == ChapterStatusEnum::Started) Seek();
}

float ChapterBo::Progress() const {
    const auto done = std::count_if(Tasks.begin(), Tasks.end(), [](const TaskBo& t) { return t.IsDone(); });
    return static_cast<float>(done) / static_cast<float>(Tasks.size());
}

bool ChapterBo::AllDone() const {
    return std::all_of(Tasks.begin(), Tasks.end(), [](const TaskBo& t) { return t.IsDone(); });
}

void ChapterBo::Unlock() {
    Status = ChapterStatusEnum::Started;
    Seek();
}

void ChapterBo::Seek() {
    if (AllDone()) {
        _currentGroupId = _groupIds.back();
        return;
    }
    for (int32_t group : _groupIds) {
        const bool open = std::any_of(Tasks.begin(), Tasks.end(),
                                      [&](const TaskBo& t) { return t.Meta->Group == group && !t.IsDone(); });
        if (open) {
            _currentGroupId = group;
            return;
        }
    }
}

// The task must be an element of Tasks, such as one from GetTask or GetActiveTasks; marking a copy
// would leave the chapter's own progress unchanged.
void ChapterBo::CompleteTask(TaskBo& task) {
    task.Status = TaskStatusEnum::Done;
    if (AllDone())
        Status = ChapterStatusEnum::Completed;
    else
        Seek();
}

TaskBo* ChapterBo::GetTask(int taskId) {
    for (TaskBo& task : Tasks)
        if (task.Meta->Id == taskId) return &task;
    return nullptr;
}

// With open tasks at part 1 step 2, part 1 step 3 and part 2 step 1, the first and last are
// returned. The pointers refer into Tasks, so they last only until that vector is reallocated.
std::vector<TaskBo*> ChapterBo::GetActiveTasks() {
    std::vector<TaskBo*> open;
    for (TaskBo& task : Tasks)
        if (!task.IsDone() && task.Meta->Group == _currentGroupId) open.push_back(&task);
    // Stable, so tasks of equal step keep their order in Tasks; the search below takes the first
    // match for each part.
    std::stable_sort(open.begin(), open.end(),
                     [](const TaskBo* a, const TaskBo* b) { return a->Meta->Step < b->Meta->Step; });
    std::vector<int32_t> parts;
    for (const TaskBo* task : open)
        parts.push_back(task->Meta->Part);
    std::sort(parts.begin(), parts.end());
    parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
    std::vector<TaskBo*> active;
    for (int32_t part : parts)
        active.push_back(
            *std::find_if(open.begin(), open.end(), [&](const TaskBo* t) { return t->Meta->Part == part; }));
    return active;
}

std::string ChapterBo::StoryImage() const {
    const std::string id = std::to_string(Id());
    return std::string(ChapterImages) + "/Chapter" + id + "/chapter" + id + "_bg";
}

std::string ChapterBo::GetDiaryPhoto(int index) const {
    return std::string(ChapterImages) + "/Chapter" + std::to_string(Id()) + "/diary" + std::to_string(index);
}
