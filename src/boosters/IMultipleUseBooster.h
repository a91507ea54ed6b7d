#pragma once
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "src/boosters/IBooster.h"

namespace Match3 {

class Slot;

// A booster that first lets the player pick a target on the board and can be cancelled while it
// waits. Its pick is shared: the targets are lit and taps go to OnClick until one lands on a target
// or the booster is cancelled.
class IMultipleUseBooster : public IBooster {
public:
    bool canceled = false;

    LV_FIELDS_DERIVED(IMultipleUseBooster, IBooster)

    // Replaces the base's initialisation.
    void Initialize() override { canceled = false; }
    bool IsMultipleUse() const override { return true; }
    void Cancel() override { canceled = true; }
    bool IsCanceled() const { return canceled; }
    // A tap on a slot while the booster waits.
    virtual void OnClick(Slot* slot) = 0;

protected:
    // The wait for a target, checked every 0.1 s: `accepted` tells whether `picked` (which OnClick
    // sets) became one of the targets before a cancel. Whatever ends the wait, the control mode,
    // the tap listener and the lights are put back.
    Engine::Routine PickTarget(std::vector<Slot*> targets, Engine::Handle<Slot>* picked, bool* accepted);
    // The wait ended by a cancel: announced, the pick forgotten, the runner's mode cleared.
    void Cancelled(Engine::Handle<Slot>& picked);
    // A target accepted: announced, counted in the level record (when named) and its sound played.
    void Launched(const char* counter, int soundRow);
    // A whole targeted booster: the pick, then (unless cancelled) the launch and `act` on the picked
    // slot; once it has run the pick is forgotten and the runner's mode cleared.
    Engine::Routine PickThenAct(std::vector<Slot*> targets, Engine::Handle<Slot>* picked, const char* counter,
                                int soundRow, std::function<Engine::Routine()> act);
};

} // namespace Match3
