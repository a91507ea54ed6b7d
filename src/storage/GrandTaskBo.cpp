/*
 * Follows the player's count up a ladder of reward rows. The constructor gathers the rows sharing
 * the current row's TargetType, and StartNewTarget steps Meta through them. Apart from
 * IsAllCompleted, methods that use Meta need a current row.
 */
#include "src/storage/GrandTaskBo.h"

#include <stdexcept>
#include <string>

#include "engine/io/NameCase.h"
#include "src/app/DateTimeUtil.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"

GrandTaskBo::GrandTaskBo(const Row* row, const GrandTaskModel& info)
    : Meta(row), Type(static_cast<GrandTaskType>(info.Type)), _count(info.TargetCount) {
    StartTime = Tavrin::Scripts::Common::DateTimeUtil::UnixSecondsToDateTime(info.StartTime);
    EndTime = Tavrin::Scripts::Common::DateTimeUtil::UnixSecondsToDateTime(info.EndTime);
    // Without a row the ladder stays empty, but the type, count and times are still set.
    if (!row) return;
    for (const Row* other :
         Table::GrandTask.FindAll([&](const Row& r) { return r.TargetType == row->TargetType; }))
        _metaList.push_back(other);
}

bool GrandTaskBo::IsBuffReward() const {
    return Meta->RewardType && Meta->RewardType->starts_with("Buff");
}

TimeSpan GrandTaskBo::TimeLeft() const {
    const TimeSpan left = EndTime - DateTime::Now();
    return left > TimeSpan{} ? left : TimeSpan{};
}

TimeSpan GrandTaskBo::TargetBuffTimeSpan() const {
    return UserLogic::Inst()->User.GetBuffTimeSpan("BuffReward");
}

GrandTaskStepState GrandTaskBo::CreateTaskStepState() const {
    GrandTaskStepState state;
    // Both ids start equal, so HasNewTask is false until NewTaskId is given a higher id.
    state.TaskId = Meta->Id;
    state.NewTaskId = Meta->Id;
    state.TaskCount = Meta->TargetCount;
    state.RewardType = Meta->RewardType.value_or("");
    state.RewardAmount = Meta->RewardAmount;
    state.StartCount = 0;
    state.Count = _count;
    return state;
}

bool GrandTaskBo::StartNewTarget() {
    for (const Row* row : _metaList) {
        // The next step is found by id, so a ladder's ids must be consecutive. A count of 12
        // against a target of 10 carries 2 over; the target is not checked here, so moving early
        // makes the count negative.
        if (row->Id != Meta->Id + 1) continue;
        _count -= Meta->TargetCount;
        Meta = row;
        return true;
    }
    return false;
}

GrandTaskType GrandTaskBo::ParseGrandTaskType(std::string_view type) {
    if (Engine::EqualsIgnoreCase(type, "RedBlock")) return GrandTaskType::RedBlock;
    throw std::invalid_argument("unknown type|" + std::string(type));
}
