#pragma once
#include "engine/routine/Routine.h"

namespace Match3 {

class LevelRule;

// The board shuffle: the plain chips of real colours change slots at random until the rule sees a
// move again (at most a hundred draws). Immediate at the start of a level, animated in play. When no
// draw gives a move every chip stays in the slot it started in, where it is still drawn.
class BoardShuffle {
public:
    static Engine::Routine Run(LevelRule* rule, bool immediate);
};

} // namespace Match3
