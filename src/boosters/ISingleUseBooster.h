#pragma once
#include "src/boosters/IBooster.h"

namespace Match3 {

// A booster that acts as soon as it runs, without asking for a target.
class ISingleUseBooster : public IBooster {
public:
    LV_FIELDS_DERIVED(ISingleUseBooster, IBooster)
};

} // namespace Match3
