/*
 * Makes the goals first and initializes them in a second pass; an entry that yields no goal is
 * skipped, so the result can be shorter than the design's list.
 */
#include "src/board/GoalFactory.h"

#include "src/board/ILiveContent.h"
#include "src/board/design/LevelGoalInfo.h"

namespace Match3 {

std::vector<ILiveContent*> GoalFactory::CreateAll(std::vector<LevelGoalInfo>& goals, Engine::Transform* parent) {
    std::vector<ILiveContent*> made;
    for (LevelGoalInfo& info : goals)
        if (ILiveContent* goal = Create(info, parent)) made.push_back(goal);
    for (ILiveContent* goal : made)
        goal->Initialize();
    return made;
}

} // namespace Match3
