#pragma once
#include "src/rules/RuleSeams.h"

namespace Match3 {

// The bonus phase after a won level: the moves left become bombs that explode for coins. Bombs come
// later; until then the phase has nothing to do and is over at once.
class BombsBonus : public CompleteBonus {
public:
    Engine::Routine Logic() override { co_return; }
    bool IsComplete() override { return true; }

};

} // namespace Match3
