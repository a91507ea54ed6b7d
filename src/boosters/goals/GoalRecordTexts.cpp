// The goals' texts for the level's analytics record, installed when the program starts (the record
// lives in the rules, below the goals).
#include "src/boosters/goals/ILevelGoal.h"
#include "src/rules/LevelAnalytics.h"

namespace Match3 {
namespace {

const bool kInstalled = [] {
    LevelAnalytics::GoalTexts& texts = LevelAnalytics::GoalTextHooks();
    texts.info = [](ILevelGoal* goal) { return goal ? goal->GetInfo() : std::string(); };
    texts.progress = [](ILevelGoal* goal, int move) {
        return goal ? goal->GetProgressInfo(move) : std::string();
    };
    return true;
}();

} // namespace
} // namespace Match3
