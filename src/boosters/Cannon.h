#pragma once
#include "src/boosters/IMultipleUseBooster.h"

namespace Match3 {

// The row strike: the picked slot's row is swept from column 0 to the level's width, 0.04 s per
// column whether the column has a slot in that row or not.
class Cannon : public IMultipleUseBooster {
public:
    static constexpr int kEffectRow = 9;

    Engine::Handle<Slot> slot;
    bool finish = true;

    LV_FIELDS_DERIVED(Cannon, IMultipleUseBooster)

    Engine::Routine Logic() override;
    void OnClick(Slot* picked) override { slot = picked; }

private:
    Engine::Routine Strike();
};

} // namespace Match3
