#pragma once
#include "src/board/Slot.h"
#include "src/boosters/IMultipleUseBooster.h"

namespace Match3 {

// A targeted booster whose routine ends at once without binding any input.
class FireworkBooster : public IMultipleUseBooster {
public:
    Engine::Handle<Slot> slot;

    LV_FIELDS_DERIVED(FireworkBooster, IMultipleUseBooster)

    void Initialize() override {
        slot.Reset();
        canceled = false;
    }
    void OnClick(Slot* picked) override { slot = picked; }
    Engine::Routine Logic() override { co_return; }
};

} // namespace Match3
