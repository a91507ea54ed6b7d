#pragma once
#include <cstdint>

#include "src/app/D_MonoSingleton.h"

// Refills lives once per second between the server's replies, up to the configured cap, counted on
// the server clock; the life buff makes lives unlimited meanwhile. Lives and the refill clock stay
// in the player's UserBo, so a new reply simply replaces them.
class MLifeManager : public D_MonoSingleton<MLifeManager> {
public:
    // One refill step.
    void PassOneSecond();
    // True while the life buff has time left.
    bool InfiniteLife() const;

    // Seconds until the next life; updated only while lives are below the cap and no buff runs.
    int32_t RemainRecoverSecond = 0;
    // Whole seconds left of the life buff; updated only while it runs.
    int32_t RemainInfiniteSecond = 0;

protected:
    void OnAwake() override;
    void OnDestroy() override;
};
