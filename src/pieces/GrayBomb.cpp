/*
 * Sets off a square blast as part of the bomb's own destruction. Explode only hits the bomb's
 * slot; Destroying does the work, reading the target list from GetExplodeScope and hitting each
 * slot with the bomb as the source. A bomb caught in the blast is hit with the BombExplosion
 * reason, which its own Destroying tests to delay its turn.
 */
#include "src/pieces/GrayBomb.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/Slot.h"
#include "src/pieces/BombFx.h"
#include "src/pieces/BombPlans.h"
#include "src/rules/MatchClickRule.h"

namespace Match3 {

namespace {
constexpr float kEffectSeconds = 1.9f;
constexpr float kChainDelay = 0.05f;
constexpr float kSettleSeconds = 0.25f;
} // namespace

void GrayBomb::Initialize() {
    IChip::Initialize();
    // Cleared first, so a missing icon child leaves an empty handle, which ShowIcon ignores.
    m_realIcon = nullptr;
    if (Engine::GameObject* icon = gameObject()->FindChild("Icon/RealIcon"))
        m_realIcon = icon->GetComponent<Engine::SpriteRenderer>();
    ShowIcon(true);
}

void GrayBomb::Reset() {
    IChip::Reset();
    // The blast hid the icon; a bomb taken from the pool again must show it.
    ShowIcon(true);
}

void GrayBomb::ShowIcon(bool shown) {
    if (Engine::SpriteRenderer* icon = m_realIcon.Get()) icon->SetEnabled(shown);
}

int GrayBomb::Radius() const { return BombPlans::SquareRadius(generateType == GenerateType::Mix); }

Engine::Routine GrayBomb::Explode() {
    if (Slot* own = slot.Get()) own->HitAndScore(HitReason::Unknown, nullptr);
    co_return;
}

std::vector<Slot*> GrayBomb::GetExplodeScope() {
    std::vector<Slot*> scope;
    const Slot* own = slot.Get();
    if (!own) return scope;
    // Cells without an active slot drop out: a 5x5 blast from the corner of a full rectangular
    // board keeps 3x3 = 9 of its 25 cells.
    for (int2 cell : BombPlans::Square(own->position, Radius()))
        if (Slot* s = Slot::allActive.Get(cell)) scope.push_back(s);
    return scope;
}

Engine::Routine GrayBomb::Destroying() {
    // A bomb set off by another waits 0.05 s, so a chain goes off in steps.
    if (hitReason == HitReason::BombExplosion) co_await Engine::WaitForSeconds(kChainDelay);
    // Declared outside the try block so that it lives through the settle wait below, until the
    // routine ends.
    BombFx::HeldSlots held;
    try {
        Slot* own = slot.Get();
        BombFx::BonusReward(kBonusCoins, own);
        BombFx::ShowRow(kEffectRow, kEffectSeconds, own);
        BombFx::PlayRowSound(kEffectRow);
        ShowIcon(false);
        // The square is read before the first hit: a hit may set off what changes the board.
        for (Slot* target : GetExplodeScope()) {
            held.Hold(target);
            target->HitAndScore(HitReason::BombExplosion, this);
        }
    } catch (const std::exception& e) {
        // An exception skips the cells still to be hit, but the routine goes on to its settle wait
        // and ends normally.
        BombFx::LogStepError(e);
    }
    co_await Engine::WaitForSeconds(kSettleSeconds);
}

// The cast also yields null for a null rule, so the answer is then false.
bool GrayBomb::IsCompatibleWith(LevelRule* rule) { return dynamic_cast<MatchClickRule*>(rule) != nullptr; }

void GrayBomb::sortingLayer(int y) { BombFx::SortRenderers(gameObject(), y, 130); }

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::GrayBomb)
