/*
 * Runs the colour bomb: it picks a colour, collects the matching slots, sends a strike to each and
 * then hits them. Destroying and a mix share one path, Mixing, which Destroying calls without a
 * partner. Targets come from BombPlans, which works on plain cell records whose indexes lead back
 * to the slots. Mixing stores the chosen colour in targetColor before GetTargets reads it, and
 * holds the slots until the last hit is done.
 */
#include "src/pieces/NodeBomb.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/Content.h"
#include "src/board/IBlock.h"
#include "src/board/ICage.h"
#include "src/board/ISlotMask.h"
#include "src/board/Slot.h"
#include "src/board/effects/StrikeEffect.h"
#include "src/board/field/FieldAssistant.h"
#include "src/pieces/BombFx.h"
#include "src/pieces/BombPlans.h"
#include "src/pieces/IngredientChip.h"

namespace Match3 {

namespace {
// Seconds between two launches, after the last launch, and after the slots are released. With 10
// targets the waits of Mixing add up to 0.7 + 1.1 + 0.25 = 2.05 seconds.
constexpr float kStrikeGap = 0.07f;
constexpr float kHitWait = 1.1f;
constexpr float kSettleSeconds = 0.25f;
} // namespace

void NodeBomb::Reset() {
    IChip::Reset();
    // A colour left over from the last use would win over the second chip's in ChooseTargetColor.
    targetColor = ItemColor::Unknown;
}

Engine::Routine NodeBomb::Explode() {
    // This only hits the bomb's own slot; the strikes are launched by Mixing, which Destroying
    // runs.
    if (Slot* own = slot.Get()) own->HitAndScore(HitReason::Unknown, nullptr);
    co_return;
}

std::vector<Slot*> NodeBomb::GetExplodeScope() {
    // Without a colour the choice may still be random, so there is no scope to report yet.
    if (!BombPlans::IsBombColour(targetColor)) return {};
    std::vector<Slot*> scope = GetTargets(nullptr);
    scope.erase(std::remove(scope.begin(), scope.end(), slot.Get()), scope.end());
    return scope;
}

Engine::Routine NodeBomb::Destroying() {
    BombFx::BonusReward(kBonusCoins, slot.Get());
    // Without a partner no chip is taken off the board here and no bombs are emitted, so the
    // targets are simply hit.
    co_await Mixing(nullptr, nullptr, {});
    co_await BombFx::WaitAnimator(animator.Get());
}

// Classes derived from NodeBomb count too, and a null second chip gives false.
bool NodeBomb::IsColourBomb(IChip* second) { return dynamic_cast<NodeBomb*>(second) != nullptr; }

bool NodeBomb::ChipMayStand(Slot* s) {
    if (!s) return false;
    if (IBlock* b = s->block(); b && !b->CanItContainChip()) return false;
    if (ICage* c = s->cage(); c && !c->CanItContainChip()) return false;
    return true;
}

ItemColor NodeBomb::ChooseTargetColor(ItemColor own, IChip* second) const {
    if (BombPlans::IsBombColour(own)) return own;
    if (second)
        if (IColored* c = second->colored(); c && BombPlans::IsBombColour(c->color())) return c->color();
    // Repeated calls may give different colours, so the caller keeps the answer and does not ask
    // again.
    return BombFx::RandomMaskColor();
}

// Cells and slots grow in step, so index i means the same place in both. The caller has to pass an
// empty `slots`, or the planner's indexes would lead to the wrong slots.
std::vector<BombPlans::TargetCell> NodeBomb::ReadTargetCells(std::vector<Slot*>& slots) {
    std::vector<BombPlans::TargetCell> cells;
    for (Slot* s : Slot::allActive.Slots()) {
        BombPlans::TargetCell cell;
        cell.position = s->position;
        cell.active = s->isActiveSlot;
        ISlotContent* content = s->GetCurrentContent();
        cell.destroyable = content && content->destroyable();
        cell.masked = s->mask() != nullptr;
        IChip* chip = s->chip();
        cell.plainChip = chip && dynamic_cast<IDefaultSlotContent*>(chip) != nullptr;
        if (chip)
            if (IColored* c = chip->colored()) cell.color = c->color();
        cell.ingredientOrBig = chip && (dynamic_cast<IngredientChip*>(chip) || chip->IsBigSize());
        cells.push_back(cell);
        slots.push_back(s);
    }
    return cells;
}

std::vector<Slot*> NodeBomb::GetTargets(IChip* second) {
    const bool two = IsColourBomb(second);
    std::vector<Slot*> slots;
    std::vector<BombPlans::TargetCell> cells = ReadTargetCells(slots);
    // The general bomb goes for every cell of its colour, not only plain chips, and ignores masks: it
    // reaches the cell's colour through them.
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i].plainChip = true;
        cells[i].color = slots[i]->color();
        cells[i].masked = false;
    }
    std::vector<Slot*> targets;
    // The planner answers with indexes into `cells`, which are also valid for `slots`.
    for (int i : BombPlans::Targets(cells, targetColor, two)) targets.push_back(slots[static_cast<size_t>(i)]);
    return targets;
}

// Returns null when there is no field, no target, or the field could not add the piece.
ISlotContent* NodeBomb::EmitBomb(int elementId, Slot* target, ItemColor color, Engine::Vector3 position) {
    FieldAssistant* field = FieldAssistant::main();
    if (!field || !target) return nullptr;
    ISlotContent* made = field->Add(elementId, target, color, HitReason::BombExplosion);
    if (!made) return nullptr;
    made->transform()->SetPosition(position);
    made->generateType = GenerateType::Mix;
    made->birthDate -= 1;
    return made;
}

Slot* NodeBomb::TappedSlot(IChip* clickChip, const std::vector<Slot*>& combineSlots) {
    if (clickChip)
        if (Slot* s = clickChip->slot.Get()) return s;
    // The tap rule takes the bombs of a mix off the board first; its bomb area starts at the tapped cell.
    return combineSlots.empty() ? nullptr : combineSlots.front();
}

void NodeBomb::HitTarget(Slot* target) {
    if (!target) return;
    ISlotContent* content = target->GetCurrentContent();
    // Mixing may hit the same target on arrival and again in its last pass; this check keeps a
    // piece that is already breaking from a second hit. An empty slot is still hit.
    if (content && content->destroying()) return;
    target->HitAndScore(HitReason::Matching, this);
}

// Prepares the targets, launches the strikes one by one, waits for them to land, then hits the
// targets once more and releases the slots. An instant run skips all the waits and calls each
// arrival directly.
Engine::Routine NodeBomb::Mixing(IChip* secondChip, IChip* clickChip, std::vector<Slot*> combineSlots) {
    // A bomb set off by another explosion does it all at once.
    const bool instant = hitReason == HitReason::BombExplosion && !secondChip;
    BombFx::HeldSlots held;
    BombFx::HeldSlots combine;
    // Handles, because the routine spans many frames and a slot may be gone by the time it is
    // used; each use checks for null.
    std::vector<Engine::Handle<Slot>> targets;
    // -1 means that the partner is not a bomb, so arriving strikes hit instead of emitting.
    int secondBomb = -1;
    Engine::Vector3 from = transform()->Position();
    // The bombs of a mix are off the board: they must not fall back to their pools while the mix
    // still runs on them (the mix's owner ends them).
    if (secondChip) {
        otherMoving = true;
        secondChip->otherMoving = true;
    }
    try {
        targetColor = ChooseTargetColor(targetColor, secondChip);
        Slot* own = slot.Get();
        Slot* secondSlot = secondChip ? secondChip->slot.Get() : nullptr;
        for (Slot* s : GetTargets(secondChip))
            if (s != own && s != secondSlot) targets.emplace_back(s);
        for (Slot* s : combineSlots) combine.Hold(s);
        if (secondChip && dynamic_cast<IBomb*>(secondChip)) {
            secondBomb = secondChip->elementId;
            // The tapped cell goes in last, so it gets its new bomb after the other targets.
            if (Slot* tapped = TappedSlot(clickChip, combineSlots)) targets.emplace_back(tapped);
        }
        // A bomb of a mix has already left the board: its strikes start from the tapped cell.
        if (own) from = own->transform()->Position();
        else if (Slot* tapped = TappedSlot(clickChip, combineSlots)) from = tapped->transform()->Position();
        for (const auto& t : targets) held.Hold(t.Get());
        // The chips leave only after their slots have been read for the target list, the tapped
        // cell and the starting point.
        if (secondChip) secondChip->ParentRemove();
        if (clickChip && clickChip != this) clickChip->ParentRemove();
    } catch (const std::exception& e) {
        BombFx::LogStepError(e);
        // After a failed preparation the loops below have nothing to do, but the routine still
        // runs on to release the slots.
        targets.clear();
    }

    // A copy, so strikes still in flight keep this colour even if Reset clears targetColor.
    const ItemColor colour = targetColor;
    for (const auto& handle : targets) {
        Slot* target = handle.Get();
        if (!target) continue;
        // The flight can outlast this loop step and even the bomb, so the callback holds handles
        // and values, not references to locals.
        auto arrive = [self = Engine::Handle<NodeBomb>(this), handle, secondBomb, colour]() {
            Slot* t = handle.Get();
            NodeBomb* bomb = self.Get();
            if (!t || !bomb) return;
            if (secondBomb >= 0 && ChipMayStand(t))
                EmitBomb(secondBomb, t, colour, t->transform()->Position());
            else
                bomb->HitTarget(t);
        };
        StrikeEffect* strike = (instant || rocketEffect.empty())
                                   ? nullptr
                                   : Content::Emit<StrikeEffect>(rocketEffect, Content::ContentType::CollectionEffect);
        // With no template, an instant run or a failed emit, the target reacts at once instead of
        // being left out.
        if (!strike) {
            arrive();
        } else {
            strike->transform()->SetPosition(from);
            strike->SetTarget(target->transform()->Position());
            strike->onReach = arrive;
            strike->Play();
        }
        if (!instant) co_await Engine::WaitForSeconds(kStrikeGap);
    }
    if (!instant) co_await Engine::WaitForSeconds(kHitWait);

    // The second pass sets off the bombs emitted on arrival and whatever else now stands in the
    // targets. Errors are caught per target, so one failure does not spare the rest.
    for (const auto& handle : targets) {
        try {
            HitTarget(handle.Get());
        } catch (const std::exception& e) {
            BombFx::LogStepError(e);
        }
    }
    held.ReleaseAll();
    combine.ReleaseAll();
    if (!instant) co_await Engine::WaitForSeconds(kSettleSeconds);
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::NodeBomb)
