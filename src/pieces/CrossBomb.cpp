/*
 * Runs a coloured line bomb whose beams follow eight direction flags. Explode only hits the bomb's
 * own slot; the sweep itself is in Destroying, which plans the cells, holds their slots, waits for
 * the clip and then fires. GetExplodeScope uses the same PlanSweep, so the reported slots and the
 * fired cells follow one plan for the same board.
 */
#include "src/pieces/CrossBomb.h"

#include "engine/core/Time.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentAnimator.h"
#include "src/board/Slot.h"
#include "src/pieces/BombColour.h"
#include "src/pieces/BombFx.h"
#include "src/pieces/BombPlans.h"

namespace Match3 {

namespace {
// The clip's flag is cleared by its own event; a clip without one must not hold the bomb for ever.
constexpr float kMaxClipWait = 1.0f;
} // namespace

void CrossBomb::DescribeFields(Engine::FieldSet<CrossBomb>& f) {
    f.Field("offset", &CrossBomb::offset);
    f.Field("top", &CrossBomb::top);
    f.Field("topRight", &CrossBomb::topRight);
    f.Field("right", &CrossBomb::right);
    f.Field("bottomRight", &CrossBomb::bottomRight);
    f.Field("bottom", &CrossBomb::bottom);
    f.Field("bottomLeft", &CrossBomb::bottomLeft);
    f.Field("left", &CrossBomb::left);
    f.Field("topLeft", &CrossBomb::topLeft);
    f.Field("animating", &CrossBomb::animating);
    f.Property("color", &CrossBomb::color, &CrossBomb::SetColor);
}

std::vector<Side> CrossBomb::Sides() const {
    std::vector<Side> sides;
    const std::pair<bool, Side> flags[] = {{top, Side::Top},       {topRight, Side::TopRight},
                                           {right, Side::Right},   {bottomRight, Side::BottomRight},
                                           {bottom, Side::Bottom}, {bottomLeft, Side::BottomLeft},
                                           {left, Side::Left},     {topLeft, Side::TopLeft}};
    for (const auto& [set, side] : flags)
        if (set) sides.push_back(side);
    return sides;
}

void CrossBomb::Reset() {
    IChip::Reset();
    // Unknown makes the next OnSetup pick a new colour; a colour left from earlier use would be
    // kept there.
    _color = ItemColor::Unknown;
    animating = false;
}

void CrossBomb::OnSetupByContentInfo(Slot* target, const SlotContent* info) {
    Repaint(this, BombColour::FromRecord(target, info, "CrossBomb"));
}

void CrossBomb::OnSetup(Slot* target) {
    if (!BombPlans::IsBombColour(_color)) Repaint(this, BombColour::FromRecord(target, nullptr, "CrossBomb"));
}

Engine::Routine CrossBomb::Explode() {
    if (Slot* own = slot.Get()) own->HitAndScore(HitReason::Unknown, nullptr);
    co_return;
}

std::vector<std::vector<int2>> CrossBomb::PlanSweep() const {
    return BombFx::PlanLineSweep(slot.Get(), Sides(), offset);
}

std::vector<Slot*> CrossBomb::GetExplodeScope() {
    return BombFx::SweepSlots(PlanSweep());
}

Engine::Routine CrossBomb::Destroying() {
    // Lives in the coroutine frame, so it outlasts every wait below and goes only when the routine
    // ends.
    BombFx::HeldSlots held;
    std::vector<std::vector<int2>> steps;
    try {
        if (ContentAnimator* a = animator.Get()) a->Play("Destroying");
        held.Hold(slot.Get());
        // The cells are planned before the first wait, so board changes during the clip do not
        // alter the sweep.
        steps = PlanSweep();
        for (const auto& step : steps)
            for (int2 cell : step) held.Hold(Slot::allActive.Get(cell));
    } catch (const std::exception& e) {
        BombFx::LogStepError(e);
        // Drops a half-handled plan, so after an error the sweep runs with no steps and the
        // routine still ends normally.
        steps.clear();
    }
    // Waits frame by frame until the flag clears or the time is used up: at 0.25 s a frame, at
    // most four frames.
    for (float waited = 0; animating && waited < kMaxClipWait; waited += Engine::Time::DeltaTime())
        co_await Engine::NextFrame{};
    co_await BombFx::FireSweep(std::move(steps), kStepSeconds, this);
    co_await Engine::NextFrame{};
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::CrossBomb)
