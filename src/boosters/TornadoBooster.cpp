/*
 * Waits for a launch, shuffles the board through the level rule and returns once the chips have
 * settled. A tap does not start the shuffle directly: OnClick fires the BoosterLaunch event, the
 * subscription passes it to OnLaunch, and the `launch` flag set there ends Logic's polling loop.
 * Logic resets that flag before it subscribes, and both the target wait and the subscription end
 * before the board changes.
 */
#include "src/boosters/TornadoBooster.h"

#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/EventManager.h"
#include "src/board/IChip.h"
#include "src/board/ItemColor.h"
#include "src/board/Slot.h"
#include "src/boosters/BoosterSupport.h"
#include "src/rules/LevelRule.h"

LV_REGISTER_COMPONENT(Match3::TornadoBooster)

namespace Match3 {

namespace {

// The launch listener for as long as the wait lasts, also when the routine is ended from outside.
class LaunchSubscription {
public:
    explicit LaunchSubscription(TornadoBooster* booster) : m_handler(booster, &TornadoBooster::OnLaunch) {
        EventManager::Subscribe(EventManagerType::BoosterLaunch, m_handler);
    }
    ~LaunchSubscription() { End(); }
    void End() {
        // Makes a second call harmless, since the destructor calls End as well.
        if (m_ended) return;
        m_ended = true;
        EventManager::Unsubscribe(EventManagerType::BoosterLaunch, m_handler);
    }

private:
    EventManager::Handler m_handler;
    bool m_ended = false;
};

} // namespace

std::vector<Slot*> TornadoBooster::ShuffleTargets() {
    std::vector<Slot*> found;
    for (Slot* s : Slot::allActive.Slots())
        if (!s->block() && ItemColorUtils::IsPhysicalColor(s->color())) found.push_back(s);
    return found;
}

bool TornadoBooster::AnyChipFalling() {
    for (IChip* chip : ILiveContent::GetAll<IChip>())
        if (chip->falling) return true;
    return false;
}

void TornadoBooster::OnClick(Slot* picked) {
    for (const Engine::Handle<Slot>& target : targets)
        if (picked && target.Get() == picked) {
            slot = picked;
            // Only the event is fired here; `launch` changes in OnLaunch, so a tap follows the
            // same path as a launch fired elsewhere.
            EventManager::Fire(EventManagerType::BoosterLaunch, static_cast<IBooster*>(this));
            return;
        }
}

void TornadoBooster::OnLaunch(const std::any&) {
    launch = true;
    if (LevelRule* rule = BoosterSupport::Rule()) rule->guidingShuffle = false;
}

std::string TornadoBooster::MixingLocalizedKey(const std::string& itemID) const {
    return "booster/item/" + itemID + "/mixing";
}

Engine::Routine TornadoBooster::Logic() {
    Engine::Handle<TornadoBooster> self(this);
    const std::vector<Slot*> found = ShuffleTargets();
    // Handles are kept beside the raw list because slots can disappear while the player decides; a
    // dead handle then matches no tap.
    targets = BoosterSupport::Handles(found);
    // A value left from an earlier run would end the wait below at once.
    launch = false;
    {
        TargetWait wait(found, [self](Slot* picked) {
            if (TornadoBooster* booster = self.Get()) booster->OnClick(picked);
        });
        LaunchSubscription subscription(this);
        while (!launch && !canceled) {
            co_await Engine::WaitForSeconds(0.1);
            if (!self) co_return;
        }
    }
    // Cancel wins if a launch and a cancel fall within the same 0.1 s step, and the board stays as
    // it was.
    if (canceled || !launch) {
        BoosterSupport::ClearBoosterMode();
        co_return;
    }
    BoosterSupport::SetBoosterMode(PlayingMode::Gravity);
    co_await Engine::WaitForSeconds(0.1);
    if (!self) co_return;
    BoosterSupport::AdvanceGuide(20, 1);
    if (LevelRule* rule = BoosterSupport::Rule()) {
        Engine::Handle<LevelRule> ruleHandle(rule);
        co_await rule->Shuffle(false);
        if (!self) co_return;
    }
    co_await Engine::WaitForSeconds(0.1);
    if (!self) co_return;
    // Polled after a 0.1 s pause, so chips that begin falling just after the shuffle are also
    // waited for.
    while (AnyChipFalling()) {
        co_await Engine::WaitForSeconds(0.1);
        if (!self) co_return;
    }
    BoosterSupport::ClearBoosterMode();
}

} // namespace Match3
