#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "src/board/ILiveContent.h"

namespace Match3 {
class IBooster;
class Slot;
} // namespace Match3

namespace Sim {

// Plays the in-level boosters a run was given: each once, in the listed order, while the level waits
// for a tap. It queues the booster on the session as the booster bar does (taking it from the
// player's stock), answers the booster's wait for a target with the best target for it, and launches
// the shuffle at once.
class BoosterPilot {
public:
    // The goods ids of the in-level boosters to use.
    void Begin(std::vector<int> goods);
    // Once a frame while the run plays.
    void Step();

    // The target a booster would do most for the goals with: the slot whose cell (hammer), row, column
    // or 3x3 square is worth the most to the level's goals, the first such slot on a tie; none when
    // the booster has nothing to pick.
    static Match3::Slot* BestTarget(Match3::IBooster* booster);

private:
    std::vector<int> m_pending;
    Engine::Handle<Match3::ILiveContent> m_answered;
};

} // namespace Sim
