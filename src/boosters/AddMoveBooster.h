#pragma once
#include <vector>

#include "src/boosters/ISingleUseBooster.h"

namespace Match3 {

// Adds moves to the level one after another over `totalTime`, then drops the listed pieces one by
// one, each once the one before has played its arrival.
class AddMoveBooster : public ISingleUseBooster {
public:
    static constexpr int kEffectRow = 6;

    int movesCount = 5;
    std::vector<int> bombIds;
    float totalTime = 0.2f;
    float intervalTime = 0;

    LV_FIELDS_DERIVED(AddMoveBooster, ISingleUseBooster, movesCount, bombIds, totalTime)

    Engine::Routine Logic() override;
};

} // namespace Match3
