/*
 * Runs the targeted part of a booster as routines that poll shared state. Taps reach OnClick,
 * which stores the pick, and PickTarget compares that pick with the target list every 0.1 s.
 * PickThenAct chains the stages: pick, then either Cancelled, or Launched followed by the caller's
 * action.
 */
#include "src/boosters/IMultipleUseBooster.h"

#include "engine/routine/Awaitables.h"
#include "src/app/EventManager.h"
#include "src/board/Slot.h"
#include "src/boosters/BoosterSupport.h"

namespace Match3 {

Engine::Routine IMultipleUseBooster::PickTarget(std::vector<Slot*> targets, Engine::Handle<Slot>* picked,
                                                bool* accepted) {
    Engine::Handle<IMultipleUseBooster> self(this);
    *accepted = false;
    TargetWait wait(targets, [self](Slot* slot) {
        if (IMultipleUseBooster* booster = self.Get()) booster->OnClick(slot);
    });
    while (true) {
        // The pick is tested before the cancel flag, so a valid target wins when both arrive
        // within one 0.1 s step. A tap outside the targets leaves the loop waiting.
        if (wait.Contains(picked->Get())) {
            *accepted = true;
            break;
        }
        if (canceled) break;
        co_await Engine::WaitForSeconds(0.1);
        // `picked` can point at a field of the booster, so neither it nor `canceled` may be read
        // once the booster is gone.
        if (!self) co_return;
    }
    wait.End();
}

void IMultipleUseBooster::Cancelled(Engine::Handle<Slot>& picked) {
    EventManager::Fire(EventManagerType::BoosterCancle);
    picked.Reset();
    BoosterSupport::ClearBoosterMode();
}

void IMultipleUseBooster::Launched(const char* counter, int soundRow) {
    EventManager::Fire(EventManagerType::BoosterLaunch, static_cast<IBooster*>(this));
    if (counter) BoosterSupport::AddCounter(counter);
    BoosterSupport::PlayRowSound(soundRow);
}

Engine::Routine IMultipleUseBooster::PickThenAct(std::vector<Slot*> targets, Engine::Handle<Slot>* picked,
                                                 const char* counter, int soundRow,
                                                 std::function<Engine::Routine()> act) {
    Engine::Handle<IMultipleUseBooster> self(this);
    bool accepted = false;
    co_await PickTarget(std::move(targets), picked, &accepted);
    if (!self) co_return;
    if (!accepted) {
        Cancelled(*picked);
        co_return;
    }
    Launched(counter, soundRow);
    co_await act();
    // The action may outlast the booster; `picked` is written only if it still exists.
    if (!self) co_return;
    picked->Reset();
    BoosterSupport::ClearBoosterMode();
}

} // namespace Match3
