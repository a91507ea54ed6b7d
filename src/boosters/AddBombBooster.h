#pragma once
#include "src/boosters/ISingleUseBooster.h"

namespace Match3 {

// Puts one special piece (rocket, bomb or colour bomb) on a plain chip of the board.
class AddBombBooster : public ISingleUseBooster {
public:
    int matchElementId = -1;

    LV_FIELDS_DERIVED(AddBombBooster, ISingleUseBooster, matchElementId)

    Engine::Routine Logic() override;

    // The level record's counter of a special piece; none for any other element.
    static const char* CounterOf(int elementId);
    // The sound the piece arrives with, by where the booster came from; empty for none.
    static std::string SoundOf(int elementId, Source source);
};

} // namespace Match3
