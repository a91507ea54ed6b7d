#pragma once
#include "src/boosters/ISingleUseBooster.h"

namespace Match3 {

// A booster whose routine ends at once and changes nothing; it only names its move count.
class ExtraMovesBooster : public ISingleUseBooster {
public:
    int movesCount = 5;

    LV_FIELDS_DERIVED(ExtraMovesBooster, ISingleUseBooster, movesCount)

    Engine::Routine Logic() override { co_return; }
};

} // namespace Match3
