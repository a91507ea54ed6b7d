#include "src/boosters/GloveBooster.h"

#include "engine/anim/Tween.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/BoardLayers.h"
#include "src/board/Slot.h"
#include "src/boosters/BoosterSupport.h"

LV_REGISTER_COMPONENT(Match3::GloveBooster)

namespace Match3 {

Engine::Routine GloveBooster::Logic() {
    Engine::Handle<GloveBooster> self(this);
    bool accepted = false;
    co_await PickTarget(BoosterSupport::StrikeTargets(true), &slot, &accepted);
    if (!self) co_return;
    if (!accepted) {
        Cancelled(slot);
        co_return;
    }
    Launched("boostHammer", kEffectRow);
    co_await Smash();
}

Engine::Routine GloveBooster::Smash() {
    Engine::Handle<GloveBooster> self(this);
    finish = false;
    m_landed = false;
    HeldCells held({slot.Get()});
    // Until the level screen names the booster button, the hammer comes down where it strikes.
    const Engine::Vector3 at = slot->transform()->Position();
    if (Engine::GameObject* effect = BoosterSupport::ShowRowEffect(kEffectRow, kSmashTime, slot->transform(), at,
                                                                   {1, 1, 1}, nullptr, BoardLayers::kBoosterEffect))
        Engine::DOMove(effect->transform(), at, 0.53f).SetEase(Engine::Ease::OutBack);
    BoosterSupport::PlayRowSound(kEffectRow);
    // The hammer lands on its own time, not on the effect's call: an effect that cannot be shown
    // calls back at once (or a pooled one never), and the hit must still come after the swing.
    co_await Engine::WaitForSeconds(kSmashTime);
    if (!self) co_return;
    OnFinish(nullptr);
    co_await Engine::WaitForSeconds(0.5);
    if (!self) co_return;
    held.Release();
    slot.Reset();
}

void GloveBooster::OnFinish(Engine::GameObject*) {
    if (m_landed) return;
    m_landed = true;
    if (Slot* target = slot.Get()) {
        target->HitAndScore(HitReason::Booster, this);
        if (Engine::Transform* board = target->transform()->Parent()) {
            const float z = board->Position().z;
            auto shake = Engine::Tween::NewSequence();
            shake.Append(Engine::DOMove(board, {0.077f, -0.17f, z}, 0.05f))
                .Append(Engine::DOMove(board, {0.197f, 0.15f, z}, 0.05f))
                .Append(Engine::DOMove(board, {0.22f, 0.075f, z}, 0.05f))
                .Append(Engine::DOMove(board, {0, 0, z}, 0.05f));
        }
    }
    BoosterSupport::ClearBoosterMode();
    finish = true;
}

} // namespace Match3
