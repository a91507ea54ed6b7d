#pragma once
#include <functional>
#include <string>
#include <vector>

#include "src/board/BoardFwd.h"
#include "src/rules/BIMatch.h"

namespace Match3::LevelAnalytics {

// The preference key prefix of the per-level entry counter; the level number follows it directly.
inline const std::string kEnterTimeKey = "EnterTime_Level";
std::string EnterTimeKey(int level);

// Counts one more entry of `playerLevel` in the preference store, forgets the counter of the level
// before it (only the latest level entered keeps one) and answers the new count.
int GetEnterTime(int playerLevel);

// The goal texts; the goals sit above the rules and install these.
struct GoalTexts {
    std::function<std::string(ILevelGoal*)> info;
    std::function<std::string(ILevelGoal*, int move)> progress;
};
GoalTexts& GoalTextHooks();

// The descriptions (BILevelTarget) and the progress after `usedMoves` (BITargetResult) of the first
// four goals; goals past the fourth are not recorded.
void BILevelTarget(BIMatch& record, const std::vector<ILevelGoal*>& goals);
void BITargetResult(BIMatch& record, const std::vector<ILevelGoal*>& goals, int usedMoves);

// The start fields of a new record: level, moves, this entry counted, how it was entered, the clock.
void StartRecord(BIMatch& record, int designLevel, int totalMoves, int playerLevel, int retryCount);

// Stamps the end of the level unless it is stamped already. Nothing is sent.
void SendGameEvent(BIMatch& record);

// The three level events of the analytics catalogue, with the per-level changed data.
void SendComplete(int playerLevel, int remainMoves, int coins);
void SendFail(int playerLevel, int coins);
void SendNoWayOut(int playerLevel, int remainMoves);

// A sink for the board's named level counters over the record `record()` finds (none outside a level).
// A name the record does not know is an error line rather than a silent loss.
std::function<void(const std::string& counter, int amount)> CounterSink(std::function<BIMatch*()> record);

} // namespace Match3::LevelAnalytics
