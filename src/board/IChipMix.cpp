#include "src/board/IChipMix.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/StackTrace.h"
#include "engine/routine/Awaitables.h"
#include "src/board/ContentAnimator.h"
#include "src/board/ContentSound.h"
#include "src/board/ISlotContent.h"
#include "src/board/Slot.h"

namespace Match3 {

namespace {
void Unlock(ILiveContent* mix) {
    auto& lockers = ISlotContent::gravityLockers();
    auto it = std::find(lockers.begin(), lockers.end(), mix);
    if (it != lockers.end()) lockers.erase(it);
}
} // namespace

IChipMix::~IChipMix() { Unlock(this); }

void IChipMix::Initialize() {
    if (Engine::GameObject* go = gameObject()) {
        animator = go->GetComponent<ContentAnimator>();
        sound = go->GetComponent<ContentSound>();
    }
}

void IChipMix::OnKill() {
    // A mix killed from outside (the session ending under it) must not leave gravity locked.
    Unlock(this);
    m_active = false;
}

Engine::Routine IChipMix::MixAnimation() { co_await Engine::NextFrame{}; }

Engine::Routine IChipMix::Destroying() { co_return; }

void IChipMix::Activate() {
    if (m_active) return;
    StartCoroutine(Process());
}

Engine::Routine IChipMix::Process() {
    Engine::Handle<IChipMix> self = this;
    m_active = true;
    ISlotContent::gravityLockers().push_back(this);
    try {
        mixSound();
        if (IEffect* effect = mixEffect.Get()) {
            OnCreateDestroyingEffect(effect);
            effect->Play();
        }
        co_await Destroying();
    } catch (const std::exception& e) {
        std::string trace;
        for (const std::string& line : Engine::StackTrace::Capture()) trace += line + "\n";
        // Written as the level rule writes its match errors: the board sits below the rule.
        Engine::Log::Error("MatchLR:ISlotContent Sub Class Destroying Error:" + std::string(e.what()) + "\n" + trace);
    }
    if (!self) co_return;
    // Killed while still active, so that each mix's OnKill lets go of what it holds: a failed step
    // skips the releases at the end of its Destroying.
    Kill();
}

bool IChipMix::HitCell(int2 cell) {
    Slot* slot = Slot::allActive.Get(cell);
    if (!slot || !slot->isActiveSlot) return false;
    slot->Hit(HitReason::BombExplosion, this);
    return true;
}

} // namespace Match3
