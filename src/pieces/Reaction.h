#pragma once
#include <vector>

#include "src/rules/RuleSeams.h"

namespace Match3 {

// An end-of-move reaction of a board piece; the rule runs each once after a move that spent one move.
// No piece reacts yet, so there are none.
class Reaction : public IReaction {
public:
    int priority = 0;
    Engine::Routine React() override { co_return; }

    // The reactions of the pieces on the board, by priority.
    static std::vector<IReaction*> GetReactions() { return {}; }
};

} // namespace Match3
