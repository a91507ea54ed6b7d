/*
 * Fills the analytics record of one level and sends the level's summary events. StartRecord and
 * BILevelTarget fill a BIMatch when play begins, BITargetResult adds goal progress, and
 * SendGameEvent makes sure an end time is set. The complete and fail events draw on the changed
 * data held by DataManager rather than on the record. Goal texts come through hooks installed from
 * outside, so this code needs no knowledge of concrete goals.
 */
#include "src/rules/LevelAnalytics.h"

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "src/app/SystemClock.h"
#include "src/storage/DataManager.h"
#include "src/tables/TableBI.h"

namespace Match3::LevelAnalytics {

std::string EnterTimeKey(int level) {
    return kEnterTimeKey + std::to_string(level);
}

// A missing key reads as 0, so the first entry answers 1. With 2 stored for level 7, this stores
// and returns 3 under EnterTime_Level7 and deletes EnterTime_Level6. Each call counts an entry, so
// call it once per level start.
int GetEnterTime(int playerLevel) {
    const std::string key = EnterTimeKey(playerLevel);
    const int entered = Engine::PlayerPrefs::GetInt(key, 0) + 1;
    Engine::PlayerPrefs::SetInt(key, entered);
    Engine::PlayerPrefs::DeleteKey(EnterTimeKey(playerLevel - 1));
    return entered;
}

// The one static instance is built on the first call and shared by reference, so hooks installed
// at any time apply to the next text written.
GoalTexts& GoalTextHooks() {
    static GoalTexts hooks;
    return hooks;
}

namespace {

constexpr int kRecordedGoals = 4;

// Goal i goes to slot i through a member function that answers the slot's address. A null goal
// leaves its slot untouched and does not shift the later ones.
template <class Slot, class Text>
void WriteGoalTexts(BIMatch& record, const std::vector<ILevelGoal*>& goals, Slot slot, Text text) {
    for (int i = 0; i < kRecordedGoals && i < static_cast<int>(goals.size()); ++i)
        if (goals[i]) *(record.*slot)(i) = text(goals[i]);
}

} // namespace

void BILevelTarget(BIMatch& record, const std::vector<ILevelGoal*>& goals) {
    const auto& info = GoalTextHooks().info;
    WriteGoalTexts(record, goals, &BIMatch::LevelTarget,
                   [&](ILevelGoal* goal) { return info ? info(goal) : std::string(); });
}

// Without an installed progress hook the slots are written with empty text.
void BITargetResult(BIMatch& record, const std::vector<ILevelGoal*>& goals, int usedMoves) {
    const auto& progress = GoalTextHooks().progress;
    WriteGoalTexts(record, goals, &BIMatch::TargetResult,
                   [&](ILevelGoal* goal) { return progress ? progress(goal, usedMoves) : std::string(); });
}

void StartRecord(BIMatch& record, int designLevel, int totalMoves, int playerLevel, int retryCount) {
    record.LevelId = designLevel;
    record.LevelMove = totalMoves;
    record.EnterTime = GetEnterTime(playerLevel);
    record.EnterMode = retryCount != 0 ? "RETRY" : "ENTER";
    record.LevelStartTime = SystemClock::Now();
}

void SendGameEvent(BIMatch& record) {
    // A stamp set earlier by the win or loss stage is kept; zero or below counts as not stamped.
    if (record.LevelEndTime <= 0) record.LevelEndTime = SystemClock::Now();
}

namespace {

using Framework::Tables::TableBI;

ChangedDataInLevel* Changed() {
    DataManager* data = DataManager::Inst();
    return data ? &data->ChangedDataInLevel() : nullptr;
}

} // namespace

void SendComplete(int playerLevel, int remainMoves, int coins) {
    // Works on a copy, with default values when there is no DataManager, so the event is sent
    // either way.
    const ChangedDataInLevel changed = Changed() ? *Changed() : ChangedDataInLevel{};
    TableBI::Complete_Level(playerLevel, remainMoves, coins, changed.PreLevelUsedGoods,
                            changed.InLevelUsedGoods, changed.BuyLifeCount, changed.WatchAdCount,
                            changed.WheelGotLifeCount, 0);
}

void SendFail(int playerLevel, int coins) {
    const ChangedDataInLevel changed = Changed() ? *Changed() : ChangedDataInLevel{};
    TableBI::Fail_Level(playerLevel, coins, changed.PreLevelUsedGoods, changed.InLevelUsedGoods,
                        changed.BuyLifeCount, changed.WatchAdCount, changed.WheelGotLifeCount, 0);
}

void SendNoWayOut(int playerLevel, int remainMoves) {
    TableBI::NoWayOut_Level(playerLevel, remainMoves);
}

std::function<void(const std::string& counter, int amount)> CounterSink(std::function<BIMatch*()> record) {
    return [record = std::move(record)](const std::string& counter, int amount) {
        // The record is looked up at each count, so one sink keeps working when a new level
        // replaces the record.
        BIMatch* target = record ? record() : nullptr;
        if (!target) return;
        if (!target->AddCounter(counter, amount))
            Engine::Log::Error("The level record has no counter '" + counter + "'");
    };
}

} // namespace Match3::LevelAnalytics
