/*
 * Moves a piece on screen with one routine that Initialize starts and that checks the board once a
 * frame. Gravity hands the piece to another slot at once; what is left for the routine is the
 * local offset from that slot, which it brings down to zero before the landing. The board hooks
 * decide whether a new move may begin. The bomb-chain mark is kept apart from this motion and
 * travels along as a child of the piece.
 */
#include "src/board/IChip.h"

#include <algorithm>

#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Awaitables.h"
#include "src/board/BoardHooks.h"
#include "src/board/ContentAnimator.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/board/SlotRest.h"
#include "src/board/effects/EffectManager.h"

namespace Match3 {

namespace {

constexpr int kBombChainEffectRow = 42;

} // namespace

void IChip::Initialize() {
    ISlotContent::Initialize();
    Engine::GameObject* icon = gameObject()->FindChild(IconPath());
    _iconTransform = icon ? icon->transform() : nullptr;
    // A pooled piece is initialized again for each life; stopping the earlier routine first keeps
    // two of them from moving the same transform.
    m_physics.Stop();
    m_physics = StartCoroutine(ChipPhysics());
}

void IChip::Reset() {
    ISlotContent::Reset();
    prepareFalling = false;
    velocity = 0;
    falling = false;
    toLand = false;
    bombChainEffect.Reset();
    isHasBombChainEffect = false;
}

void IChip::OnLand(float landingVelocity) {
    if (Engine::Transform* icon = iconTransform()) icon->SetLocalRotation(Engine::Quaternion::Identity());
    // The landing speed picks the clip; a null clip means the piece lands without one.
    if (const char* clip = LandingClip(landingVelocity); clip && animator) animator->Play(clip);
}

void IChip::RefreshChainLayer() {
    if (!isHasBombChainEffect || !bombChainEffect) return;
    const int row = slot ? slot->position.y : 0;
    // Higher rows draw over lower ones: row 3 gives 50, row 0 or a piece without a slot gives 20.
    for (auto* renderer : bombChainEffect->GetComponentsInChildren<Engine::ParticleSystemRenderer>(true))
        renderer->SetSortingOrder(row * 10 + 20);
}

void IChip::AddBombChainEffect() {
    ClearBombChainEffect();
    Engine::GameObject* mark =
        EffectManager::Instance().ShowEffectOfRow(kBombChainEffectRow, 0, false, nullptr, -1, false);
    if (!mark) return;
    mark->SetParent(gameObject(), false);
    mark->transform()->SetLocalPosition(Engine::Vector3{});
    mark->transform()->SetLocalScale(Engine::Vector3::One());
    bombChainEffect = mark;
    isHasBombChainEffect = true;
    // Must follow the two assignments above, because the refresh returns early while the mark or
    // its flag is unset.
    RefreshChainLayer();
}

void IChip::ClearBombChainEffect() {
    // Both are tested because the handle can be empty while the flag is still set, when the mark's
    // object ended elsewhere; the flag is then cleared all the same.
    if (!isHasBombChainEffect && !bombChainEffect) return;
    if (Engine::GameObject* mark = bombChainEffect.Get()) EffectManager::Recycle(mark);
    bombChainEffect.Reset();
    isHasBombChainEffect = false;
}

void IChip::ParentRemove() {
    if (Slot* s = slot.Get()) s->SetChip(nullptr);
}

void IChip::Flashing() {
    if (animator) animator->Play("Flashing");
}

void IChip::StopFlashing() {
    if (animator) animator->Complete("Flashing");
}

// Asked only between moves. A fall already under way goes on when one of these hooks changes;
// inside the fall only the piece's destruction is checked.
bool IChip::MayFall() const {
    const BoardHooks& hooks = BoardHooks::Get();
    if (!hooks.isPlaying() || !hooks.beginGravity() || hooks.shuffling() || hooks.combinating()) return false;
    return !otherMoving && !destroying();
}

FallTunables IChip::Tunables() const {
    FallTunables t;
    if (const Project* project = Project::main()) {
        t.startVelocity = project->chip_start_velosity;
        t.acceleration = project->chip_acceleration;
        t.maxVelocity = project->chip_max_velocity;
    }
    return t;
}

// The slot's transform is the parent, so zero means the piece sits exactly in its slot.
Engine::Vector3 IChip::Offset() const { return transform()->LocalPosition(); }

void IChip::SetOffset(Engine::Vector3 offset) { transform()->SetLocalPosition(offset); }

// Runs once per frame for as long as the piece lives: idles while the board may not move, lets
// gravity take the piece on, and moves it to its slot until it has landed.
Engine::Routine IChip::ChipPhysics() {
    const bool destroyable = dynamic_cast<const IDestroyable*>(this) != nullptr;
    auto isDestroying = [&] { return destroyable && destroying(); };
    // The routine's first stretch runs inside Initialize. Without this wait, a piece that has no
    // slot yet could be killed below before its spawner had placed it.
    co_await Engine::NextFrame{};
    for (;;) {
        prepareFalling = false;
        if (!MayFall()) {
            co_await Engine::NextFrame{};
            continue;
        }
        // Tested after MayFall, so a piece lifted out of its slot survives while the shuffle holds
        // the board.
        if (!slot) {
            // Nothing holds the piece any more: it goes back to the pool.
            Kill();
            co_return;
        }
        // The resting chip's question first: when it cannot start a fall, the gravity step would
        // not move it either.
        const bool moved = MayStartFall(slot.Get()) && Slot::GravityReaction2(slot.Get());
        // A piece gravity did not move may still be off its slot's centre; it then goes on below
        // to be brought in.
        if (!moved && Offset() == Engine::Vector3{}) {
            if (LandsWhileResting()) OnLand(0);
            co_await Engine::NextFrame{};
            continue;
        }
        // Cleared only at the top of the outer loop, after the wait at its end, so it outlasts the
        // landing by a frame.
        prepareFalling = true;
        while (Offset() != Engine::Vector3{} || impuls != Engine::Vector3{}) {
            falling = true;
            if (isDestroying()) break;
            const float dt = Engine::Time::DeltaTime();
            if (impuls == Engine::Vector3{}) {
                velocity = AccelerateFall(velocity, dt, Tunables());
                Engine::Vector3 offset = Offset();
                offset.z = 0;
                SetOffset(offset);
                // Gravity is asked only when the piece is about to arrive. If it moves the piece
                // on, velocity is kept and the fall passes through the slot without a stop;
                // otherwise the piece settles here.
                if (slot && NearSlot(offset, dt, velocity) && !Slot::GravityReaction2(slot.Get())) {
                    while (Offset() != Engine::Vector3{}) {
                        // The speed no longer grows on this last stretch: at velocity 10 and a
                        // frame of 0.02 s the step is 0.2 units.
                        SetOffset(MoveTowardsZero(Offset(), Engine::Time::DeltaTime() * velocity));
                        co_await Engine::NextFrame{};
                    }
                    falling = false;
                    if (toLand) {
                        OnLand(velocity);
                        toLand = false;
                    }
                    // Zeroed only after OnLand has received the landing speed, so the next fall
                    // starts from rest.
                    velocity = 0;
                    break;
                }
                // Gravity may just have moved the piece on: the offset is then towards the new slot.
                SetOffset(GravityMove(Offset(), dt, velocity));
            } else {
                const float slotOffset = Project::main() ? Project::main()->slot_offset : 0.77f;
                // The limit applies to the squared distance: a slot_offset of 0.77 gives 0.385,
                // which is about 0.62 units from the centre.
                if (Offset().SqrMagnitude() < slotOffset * 0.5f && slot) Slot::GravityReaction2(slot.Get());
                if (impuls.SqrMagnitude() > maxImpuls * maxImpuls) impuls = impuls.Normalized() * maxImpuls;
                const Engine::Vector3 offset = Offset();
                transform()->SetPosition(transform()->Position() + impuls * dt - offset * dt);
                impuls -= impuls * dt;
                impuls -= offset * (90 * dt);
                // At a frame of 0.02 s the push keeps 0.88 of its size. The lower bound of 0 stops
                // a frame longer than a sixth of a second from reversing it.
                impuls *= std::max(0.0f, 1 - 6 * dt);
                // Damping alone only approaches zero, so a weak push near the slot is cut off; any
                // offset left is then closed by the plain fall above.
                if (Offset().SqrMagnitude() < dt && impuls.SqrMagnitude() < minImpuls * minImpuls)
                    impuls = Engine::Vector3{};
            }
            co_await Engine::NextFrame{};
            // Cleared after the wait, so code running between two steps of a fall still sees it
            // set.
            falling = false;
        }
        co_await Engine::NextFrame{};
    }
}

} // namespace Match3
