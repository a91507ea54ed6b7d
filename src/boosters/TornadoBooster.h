#pragma once
#include <any>
#include <string>
#include <vector>

#include "src/boosters/IMultipleUseBooster.h"

namespace Match3 {

// The board shuffle: it waits for a launch (the booster tip's button, or a tap on a coloured chip)
// and then shuffles the board and waits until nothing falls.
class TornadoBooster : public IMultipleUseBooster {
public:
    Engine::Handle<Slot> slot;
    std::vector<Engine::Handle<Slot>> targets;
    bool launch = false;

    LV_FIELDS_DERIVED(TornadoBooster, IMultipleUseBooster)

    Engine::Routine Logic() override;
    // A tap on a target launches the shuffle.
    void OnClick(Slot* picked) override;
    void OnLaunch(const std::any& arg);
    std::string MixingLocalizedKey(const std::string& itemID) const;

    // Active slots without a block whose piece has a real colour.
    static std::vector<Slot*> ShuffleTargets();
    // Whether any chip on the board is still falling.
    static bool AnyChipFalling();
};

} // namespace Match3
