/*
 * Runs a line bomb without a colour that vanishes at once and sweeps beams along its set
 * directions. Explode only hits the bomb's own slot, while Destroying pays the bonus, shrinks the
 * piece, plans and holds the cells and fires them. Sides turns the direction flags into a list for
 * the plan and for the line effect, and SetSides does the reverse. Shrinking leaves a mark that
 * Reset needs to make the piece visible again.
 */
#include "src/pieces/CrossGrayBomb.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/Slot.h"
#include "src/board/effects/LineExplosionEffect.h"
#include "src/pieces/BombFx.h"
#include "src/pieces/BombPlans.h"
#include "src/rules/MatchClickRule.h"

namespace Match3 {

namespace {
constexpr float kSettleSeconds = 0.1f;
constexpr int kOwnOrder = 15;
} // namespace

std::vector<Side> CrossGrayBomb::Sides() const {
    std::vector<Side> sides;
    const std::pair<bool, Side> flags[] = {{top, Side::Top},         {topRight, Side::TopRight},
                                           {right, Side::Right},     {bottomRight, Side::BottomRight},
                                           {bottom, Side::Bottom},   {bottomLeft, Side::BottomLeft},
                                           {left, Side::Left},       {topLeft, Side::TopLeft}};
    for (const auto& [set, side] : flags)
        if (set) sides.push_back(side);
    return sides;
}

void CrossGrayBomb::SetSides(const std::vector<Side>& sides) {
    // Clearing first makes the flags match the list exactly, and an empty list turns all
    // directions off. The order given is not kept: {Left, Right} comes back from Sides as {Right,
    // Left}.
    top = topRight = right = bottomRight = bottom = bottomLeft = left = topLeft = false;
    for (Side s : sides) {
        switch (s) {
            case Side::Top: top = true; break;
            case Side::TopRight: topRight = true; break;
            case Side::Right: right = true; break;
            case Side::BottomRight: bottomRight = true; break;
            case Side::Bottom: bottom = true; break;
            case Side::BottomLeft: bottomLeft = true; break;
            case Side::Left: left = true; break;
            case Side::TopLeft: topLeft = true; break;
            default: break;
        }
    }
}

void CrossGrayBomb::Initialize() {
    IChip::Initialize();
    // Puts every sprite of the bomb on the same sorting order, whatever each had before.
    for (Engine::SpriteRenderer* r : gameObject()->GetComponentsInChildren<Engine::SpriteRenderer>(true))
        r->SetSortingOrder(kOwnOrder);
}

void CrossGrayBomb::Reset() {
    IChip::Reset();
    // The sweep shrank the piece to nothing; one taken from the pool again is whole.
    if (m_shrunk) {
        transform()->SetLocalScale(Engine::Vector3::One());
        m_shrunk = false;
    }
}

void CrossGrayBomb::OnCreateDestroyingEffect(IEffect* effect) {
    if (auto* line = dynamic_cast<LineExplosionEffect*>(effect)) line->SetSides(Sides());
}

Engine::Routine CrossGrayBomb::Explode() {
    if (Slot* own = slot.Get()) own->HitAndScore(HitReason::Unknown, nullptr);
    co_return;
}

std::vector<std::vector<int2>> CrossGrayBomb::PlanSweep() const {
    return BombFx::PlanLineSweep(slot.Get(), Sides(), offset);
}

std::vector<Slot*> CrossGrayBomb::GetExplodeScope() {
    std::vector<Slot*> scope;
    Slot* own = slot.Get();
    // Without a slot there is no cell to start from, so the scope is empty.
    if (!own) return scope;
    scope.push_back(own);
    for (Slot* s : BombFx::SweepSlots(PlanSweep())) scope.push_back(s);
    return scope;
}

Engine::Routine CrossGrayBomb::Destroying() {
    BombFx::HeldSlots held;
    std::vector<std::vector<int2>> steps;
    try {
        Slot* own = slot.Get();
        BombFx::BonusReward(kBonusCoins, own);
        // Scale zero hides the piece while its routine goes on running the sweep. The flag is set
        // right after, so Reset restores the scale only when it was changed here.
        transform()->SetLocalScale(Engine::Vector3::Zero());
        m_shrunk = true;
        held.Hold(own);
        // Planned and held before the first wait, so the cells are fixed from the board as it
        // stands now.
        steps = PlanSweep();
        for (const auto& step : steps)
            for (int2 cell : step) held.Hold(Slot::allActive.Get(cell));
    } catch (const std::exception& e) {
        BombFx::LogStepError(e);
        // An error leaves no steps to fire, but the bonus and the shrinking already done are not
        // undone.
        steps.clear();
    }
    co_await BombFx::FireSweep(std::move(steps), BombPlans::kRocketStepSeconds, this);
    // The held slots stay held through this pause too, because held is destroyed only when the
    // routine ends.
    co_await Engine::WaitForSeconds(kSettleSeconds);
}

// Only a MatchClickRule or a class derived from it passes; a null rule gives false.
bool CrossGrayBomb::IsCompatibleWith(LevelRule* rule) { return dynamic_cast<MatchClickRule*>(rule) != nullptr; }

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::CrossGrayBomb)
