#pragma once
#include <cstdint>

// The states of the meta game's progress as the server stores them (compared as integers).
enum class ChapterStatusEnum : int32_t { Init = 0, Started = 1, Completed = 2, Rewarded = 3 };
enum class TaskStatusEnum : int32_t { Init = 0, Started = 1, Done = 2 };
// What a grand task collects.
enum class GrandTaskType : int32_t { RedBlock = 0 };
