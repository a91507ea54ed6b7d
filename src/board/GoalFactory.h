#pragma once
#include <functional>
#include <vector>

#include "src/board/BoardFwd.h"

namespace Engine {
class Transform;
}

namespace Match3 {

class LevelGoalInfo;

// How the field builder makes the level's goals, whose kinds live above the board. The goals' layer
// installs its maker once at start-up (it is not a per-session hook, so resetting the board hooks keeps
// it): it makes the goal named by the entry's template, parents it under `parent`, gives it the entry
// and the running session, lists it in the session and returns it; none (with an error line) for an
// entry that names no known goal kind.
struct GoalFactory {
    using Maker = std::function<ILiveContent*(LevelGoalInfo& info, Engine::Transform* parent)>;

    static void Install(Maker maker) { Slot() = std::move(maker); }
    // One goal; none when nothing is installed or the entry makes none.
    static ILiveContent* Create(LevelGoalInfo& info, Engine::Transform* parent) {
        return Slot() ? Slot()(info, parent) : nullptr;
    }
    // Every goal of the design in order, then Initialize on each once all exist, as goals expect.
    static std::vector<ILiveContent*> CreateAll(std::vector<LevelGoalInfo>& goals, Engine::Transform* parent);

private:
    // Made on first use, so an install during static start-up never meets an unmade slot.
    static Maker& Slot() {
        static Maker maker;
        return maker;
    }
};

} // namespace Match3
