#pragma once
#include "src/pieces/Reaction.h"

namespace Match3 {

// The first reaction of every spent move. Frost does not spread, so its pass changes nothing; it
// keeps its place at the head of the running order.
class IceReaction : public MoveReaction {
public:
    Engine::Routine React() override { co_return; }
};

} // namespace Match3
