#pragma once
#include <vector>

#include "src/boosters/IMultipleUseBooster.h"

namespace Match3 {

// The 3x3 blast: the picked slot and its active neighbours are hit in one frame.
class BombBooster : public IMultipleUseBooster {
public:
    static constexpr int kEffectRow = 8;
    static constexpr int kSoundRow = 100504;

    Engine::Handle<Slot> slot;
    std::vector<Engine::Handle<Slot>> targets;
    bool isClick = false;
    bool finish = false;

    LV_FIELDS_DERIVED(BombBooster, IMultipleUseBooster)

    Engine::Routine Logic() override;
    void OnClick(Slot* picked) override {
        slot = picked;
        isClick = true;
    }

private:
    Engine::Routine Blast();
};

} // namespace Match3
