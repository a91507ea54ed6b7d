#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "src/app/D_MonoSingleton.h"
#include "src/storage/ChapterModel.h"
#include "src/storage/GrandTaskBo.h"
#include "src/storage/GrandTaskStepState.h"

// The timed grand task: a chain of steps, each asking for a number of collected targets of one kind
// and paying a reward when reached. Counts the targets of won levels and mirrors the progress into
// the player's record.
class GrandTaskLogic : public D_MonoSingleton<GrandTaskLogic> {
public:
    static constexpr const char* TypeRedBlock = "RedBlock";

    // Takes the grand task of the player's record.
    void Init();
    // Takes a grand task from the server (start-up or "fetchGrandTask").
    void UpdateGrandTask(const GrandTaskModel& model);
    void Unlock();
    // Adds the targets of a won level (twice as many while the "BuffReward" buff runs), pays every
    // step reached and records the steps touched. Nothing happens while locked, without a current
    // step, for another kind of target, or for a negative count; the records of an earlier level are
    // cleared even then. The chain's last step pays once and is recorded once when reached: further
    // counts on it add up without paying or recording it again.
    void AddTargetCount(int32_t type, int32_t count);

    GrandTaskBo* CurrentGrandTask() { return _currentGrandTask.get(); }
    const std::vector<GrandTaskStepState>& TaskStepStates() const { return _taskStepStates; }

protected:
    void OnAwake() override {}

private:
    std::unique_ptr<GrandTaskBo> _currentGrandTask;
    std::vector<GrandTaskStepState> _taskStepStates;
    GrandTaskModel _grandTaskModel;
};
