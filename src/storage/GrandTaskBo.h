#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "src/app/DateTime.h"
#include "src/storage/ChapterModel.h"
#include "src/storage/GrandTaskStepState.h"
#include "src/storage/ProgressEnums.h"
#include "src/tables/StoryTables.h"

// The running grand task: a timed collection target with a ladder of rewards, one table row per
// step; rows of one TargetType form the ladder.
class GrandTaskBo {
public:
    using Row = Framework::Tables::TableGrandTask;

    // `row` is none when the player's record names no row of the table.
    GrandTaskBo(const Row* row, const GrandTaskModel& info);

    int32_t Count() const { return _count; }
    void Add(int32_t count) { _count += count; }
    float Progress() const { return static_cast<float>(_count) / static_cast<float>(Meta->TargetCount); }
    bool IsTargetCompleted() const { return _count >= Meta->TargetCount; }
    // True only when there is no current row.
    bool IsAllCompleted() const { return Meta == nullptr; }
    bool IsBuffReward() const;
    // Until the end, by the device's clock; zero once ended.
    TimeSpan TimeLeft() const;
    // The player's remaining "BuffReward" buff.
    TimeSpan TargetBuffTimeSpan() const;
    GrandTaskStepState CreateTaskStepState() const;
    // Moves to the next row of the ladder, carrying the surplus over; false (nothing changes) on the
    // last row.
    bool StartNewTarget();
    const std::vector<const Row*>& MetaList() const { return _metaList; }

    // The type named, ignoring case; std::invalid_argument "unknown type|..." otherwise.
    static GrandTaskType ParseGrandTaskType(std::string_view type);

    const Row* Meta;
    GrandTaskType Type;
    bool IsLocked = false;
    DateTime StartTime;
    DateTime EndTime;

private:
    int32_t _count = 0;
    std::vector<const Row*> _metaList;
};
