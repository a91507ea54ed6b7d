#pragma once
#include "src/boosters/IMultipleUseBooster.h"

namespace Match3 {

// The column strike: the picked slot's column is hit from the bottom up, one slot every 0.04 s.
class Anchor : public IMultipleUseBooster {
public:
    static constexpr int kEffectRow = 7;

    Engine::Handle<Slot> slot;
    bool finish = true;

    LV_FIELDS_DERIVED(Anchor, IMultipleUseBooster)

    Engine::Routine Logic() override;
    void OnClick(Slot* picked) override { slot = picked; }

private:
    Engine::Routine Strike();
};

} // namespace Match3
