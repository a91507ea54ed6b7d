/*
 * Runs a colour bomb that wears a coloured look and grows beams to its targets. Setup gives it a
 * colour, and SetColor loads the matching look, which DropLook hands back on repaint, reset or
 * kill. Mixing replaces the base version: it shows a core effect, grows a beam to each target,
 * lets the grown beam flash the chip or place a bomb, and only then hits the targets. Beams
 * advance only inside WaitGrowing, so the routine has to wait through it while any are still
 * growing. EffectsHeld returns the effects to their pool when the routine ends.
 */
#include "src/pieces/NodeGrayBomb.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/BoardLayers.h"
#include "src/board/ContentAnimator.h"
#include "src/board/ISlotMask.h"
#include "src/board/Slot.h"
#include "src/board/design/SlotContent.h"
#include "src/board/effects/EffectManager.h"
#include "src/board/field/FieldSource.h"
#include "src/pieces/BombFx.h"
#include "src/pieces/BombPlans.h"
#include "src/pieces/IngredientChip.h"

namespace Match3 {

namespace {

constexpr float kGatherSeconds = 0.3f;
constexpr float kBeamGap = 0.07f;
// A distance is divided by this to get the beam's scale: 5.48 units give a length of 2.
constexpr float kBeamUnit = 2.74f;
constexpr float kFlashSeconds = 1.0f;
constexpr float kHitFxSeconds = 0.7f;
constexpr float kFinishSeconds = 1.0f;
constexpr float kChainGap = 0.05f;
constexpr float kSettleSeconds = 0.25f;
constexpr int kSortBase = 30;

// The name picks both the look's template and the core effect's coloured child, so it has to match
// their spelling. A colour outside the list gives an empty name.
const char* ColourName(ItemColor c) {
    switch (c) {
        case ItemColor::Red: return "red";
        case ItemColor::Green: return "green";
        case ItemColor::Blue: return "blue";
        case ItemColor::Yellow: return "yellow";
        case ItemColor::Purple: return "purple";
        case ItemColor::Orange: return "orange";
        default: return "";
    }
}

// A beam from the centre to one target: grown over its time, then the target reacts.
struct Beam {
    Engine::Handle<Engine::GameObject> object;
    float length = 0;
    float seconds = 0;
    float elapsed = 0;
    bool done = false;
    std::function<void()> onGrown;
};

// Effects of the routine that go back to their pool however the routine ends.
struct EffectsHeld {
    Engine::Handle<Engine::GameObject> core;
    std::vector<Beam> beams;
    ~EffectsHeld() {
        RecycleBeams();
        if (Engine::GameObject* c = core.Get()) EffectManager::Recycle(c);
    }
    // Clearing the list also discards callbacks that have not run, so beams may be recycled only
    // once their targets have reacted. A second call finds nothing to do.
    void RecycleBeams() {
        for (Beam& b : beams)
            if (Engine::GameObject* go = b.object.Get()) EffectManager::Recycle(go);
        beams.clear();
    }
    void Tick(float dt) {
        for (size_t i = 0; i < beams.size(); ++i) {
            Beam& b = beams[i];
            if (b.done) continue;
            b.elapsed += dt;
            // Growth is linear and capped at 1: 0.05 of 0.2 seconds gives a quarter of the length.
            // A duration of 0 counts as fully grown at once.
            const float k = std::min(1.0f, b.seconds > 0 ? b.elapsed / b.seconds : 1.0f);
            // A beam without an object still keeps time and calls back, so its target reacts even
            // when nothing could be drawn.
            if (Engine::GameObject* go = b.object.Get())
                go->transform()->SetLocalScale(Engine::Vector3{1, b.length * k, 1});
            if (k >= 1.0f) {
                b.done = true;
                // The callback may add nothing to `beams`, but take it out first all the same.
                auto grown = std::move(b.onGrown);
                if (grown) grown();
            }
        }
    }
};

// Waits `seconds`, growing the beams every frame.
Engine::Routine WaitGrowing(float seconds, EffectsHeld& fx) {
    // The small tolerance keeps a rounding error in the summed frame times from costing an extra
    // frame.
    for (float t = 0; t < seconds - 1e-5f;) {
        co_await Engine::NextFrame{};
        const float dt = Engine::Time::DeltaTime();
        t += dt;
        fx.Tick(dt);
    }
}

} // namespace

void NodeGrayBomb::Reset() {
    NodeBomb::Reset();
    DropLook();
}

void NodeGrayBomb::OnKill() {
    DropLook();
    NodeBomb::OnKill();
}

void NodeGrayBomb::OnDestroy() {
    // Set before the base call, so a later DropLook only forgets the look and does not send it to
    // the pool.
    m_destroyed = true;
    NodeBomb::OnDestroy();
}

void NodeGrayBomb::DropLook() {
    if (Engine::GameObject* old = m_look.Get(); old && !m_destroyed) FieldSource::Recycle(old);
    m_look.Reset();
}

// Replaces an unsuitable colour through BombPlans::BombColor and reports that, then swaps the
// look. The target colour is stored even when no look can be loaded, so the bomb still works
// without one.
void NodeGrayBomb::SetColor(ItemColor value) {
    bool corrected = false;
    const ItemColor colour = BombPlans::BombColor(value, &corrected);
    if (corrected)
        BombFx::LogInputError(slot.Get(), "DiscoBomb",
                              "\"color\" " + std::to_string(static_cast<int>(value)) + " is not a bomb colour; " +
                                  ColourName(colour) + " is used");
    targetColor = colour;
    // A repaint replaces the look it had.
    DropLook();
    if (!BombPlans::IsBombColour(colour)) return;
    Engine::GameObject* look = FieldSource::Load(std::string(kLookPrefix) + ColourName(colour), false);
    if (!look) return;
    Engine::GameObject* parent = root.Get() ? root.Get() : gameObject();
    look->SetParent(parent, false);
    // The look comes from a shared source, so its place, scale and layer are set anew for this
    // parent.
    look->transform()->SetLocalPosition(Engine::Vector3{});
    look->transform()->SetLocalScale(Engine::Vector3::One());
    SetLayerRecursively(look, gameObject()->Layer());
    m_look = look;
    // The new renderers have no order for this row yet. Outside a slot there is no row to sort by.
    if (Slot* s = slot.Get()) sortingLayer(s->position.y);
}

void NodeGrayBomb::OnSetupByContentInfo(Slot* target, const SlotContent* info) {
    const LevelParameter* colour = info ? FindParameter(info->parameters, "color") : nullptr;
    // A colour given by the level is applied first; OnSetup then picks a random one only if there
    // is still no bomb colour.
    if (colour) Repaint(this, colour->ItemColor);
    OnSetup(target);
}

void NodeGrayBomb::OnSetup(Slot* /*slot*/) {
    if (!BombPlans::IsBombColour(targetColor)) Repaint(this, BombFx::RandomMaskColor());
}

void NodeGrayBomb::sortingLayer(int y) { BombFx::SortRenderers(gameObject(), y, kSortBase); }

// Unlike the base version this passes the cells on as read, so plain chips, chip colours and masks
// all count in the planner's choice.
std::vector<Slot*> NodeGrayBomb::GetTargets(IChip* second) {
    const bool two = IsColourBomb(second);
    std::vector<Slot*> slots;
    const std::vector<BombPlans::TargetCell> cells = ReadTargetCells(slots);
    std::vector<Slot*> targets;
    for (int i : BombPlans::Targets(cells, targetColor, two)) targets.push_back(slots[static_cast<size_t>(i)]);
    return targets;
}

// Goes through gathering, beams, a pause, the finish effect and the hits. When the partner is a
// bomb, beams place copies of it and the hits then run as a chain across the board.
Engine::Routine NodeGrayBomb::Mixing(IChip* secondChip, IChip* clickChip, std::vector<Slot*> combineSlots) {
    BombFx::LoopSound loop(kLoopSound);
    EffectsHeld fx;
    BombFx::HeldSlots held;
    BombFx::HeldSlots combine;
    std::vector<Engine::Handle<Slot>> targets;
    Engine::Handle<Slot> centre;
    // Kept so that the coloured child can be switched off again before the core effect returns to
    // its pool.
    Engine::Handle<Engine::GameObject> colourChild;
    int secondBomb = -1;
    const bool secondIsPlain = secondChip && dynamic_cast<IDefaultSlotContent*>(secondChip);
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
        Slot* tapped = TappedSlot(clickChip, combineSlots);
        // A mix is centred on the tapped cell and a lone bomb on its own; if that gives no slot,
        // the tapped one is the fallback.
        centre = (secondChip && tapped) ? tapped : own;
        if (!centre) centre = tapped;
        for (Slot* s : combineSlots) combine.Hold(s);
        if (Engine::GameObject* core = BombFx::ShowRow(kCoreRow, 0, centre.Get())) {
            fx.core = core;
            if (Engine::GameObject* child = core->FindChild(std::string("GameObject/") + ColourName(targetColor))) {
                child->SetActive(true);
                colourChild = child;
            }
        }
        if (secondChip && dynamic_cast<IBomb*>(secondChip)) {
            secondBomb = secondChip->elementId;
            if (tapped) targets.emplace_back(tapped);
        }
        for (const auto& t : targets) held.Hold(t.Get());
    } catch (const std::exception& e) {
        BombFx::LogStepError(e);
        targets.clear();
    }
    co_await WaitGrowing(kGatherSeconds, fx);

    // The chips are removed only after the gathering wait, while the base version does it during
    // preparation.
    if (secondChip) secondChip->ParentRemove();
    if (clickChip && clickChip != this) clickChip->ParentRemove();
    const ItemColor colour = targetColor;
    Engine::Handle<NodeGrayBomb> self(this);
    for (const auto& handle : targets) {
        try {
            Slot* target = handle.Get();
            Slot* from = centre.Get();
            if (!target) continue;
            IChip* chip = target->chip();
            if (chip && chip->destroying()) continue;
            const bool bombHere = secondBomb >= 0 && ChipMayStand(target);
            // An empty cell has no chip to flash, so it gets its bomb at once, and `continue`
            // skips both the beam and the pause after it.
            if (!chip && bombHere) {
                EmitBomb(secondBomb, target, colour, target->transform()->Position());
                continue;
            }
            Beam beam;
            beam.seconds = Engine::Random::Range(0.1f, 0.3f);
            if (from) {
                const Engine::Vector3 a = from->transform()->Position(), b = target->transform()->Position();
                beam.length = (b - a).Magnitude() / kBeamUnit;
                if (Engine::GameObject* go = BombFx::ShowRow(kBeamRow, 0, from)) {
                    // The beam starts with no height, and Tick stretches it along its own Y axis,
                    // which the rotation turns towards the target.
                    go->transform()->SetLocalScale(Engine::Vector3{1, 0, 1});
                    go->transform()->SetLocalRotation(
                        Engine::Quaternion::Euler(0, 0, -BombPlans::Bearing(a.x, a.y, b.x, b.y)));
                    beam.object = go;
                }
            }
            BombFx::PlayRowSound(kCoreRow);
            beam.onGrown = [handle, self, bombHere, secondBomb, secondIsPlain, colour] {
                Slot* t = handle.Get();
                // The slot or this bomb may be gone by the time the beam is grown.
                if (!t || !self) return;
                if (IChip* c = t->chip(); c && dynamic_cast<IDefaultSlotContent*>(c))
                    if (ContentAnimator* a = c->animator.Get()) a->Play("NodeGrayFlashing");
                BombFx::ShowRow(kFlashRow, kFlashSeconds, t, BoardLayers::kField2);
                if (!secondIsPlain) BombFx::ShowRow(kHitRow, kHitFxSeconds, t);
                // The bomb appears only when the beam has arrived; the hits further down then set
                // it off.
                if (bombHere) EmitBomb(secondBomb, t, colour, t->transform()->Position());
            };
            fx.beams.push_back(std::move(beam));
        } catch (const std::exception& e) {
            BombFx::LogStepError(e);
        }
        co_await WaitGrowing(kBeamGap, fx);
    }

    // Together these waits last 1.1 seconds, longer than the 0.3 a beam needs at most, so the last
    // beams have grown and called back before anything is recycled or hit.
    co_await WaitGrowing(1.0f, fx);
    co_await WaitGrowing(0.1f, fx);
    combine.ReleaseAll();
    if (secondBomb >= 0) fx.RecycleBeams();
    BombFx::ShowRow(kFinishRow, kFinishSeconds, centre.Get());
    // Bombs go off from the highest y down, and by rising x within a row: (3,5), (1,5), (2,7)
    // become (2,7), (1,5), (3,5).
    if (secondBomb >= 0)
        std::stable_sort(targets.begin(), targets.end(), [](const Engine::Handle<Slot>& a, const Engine::Handle<Slot>& b) {
            const Slot* x = a.Get();
            const Slot* y = b.Get();
            // Lost slots sort behind live ones and count as equal to each other, which keeps the
            // ordering valid for the sort.
            if (!x || !y) return x != nullptr && y == nullptr;
            if (x->position.y != y->position.y) return x->position.y > y->position.y;
            return x->position.x < y->position.x;
        });

    // The child goes dark before the core is recycled, or the next user of the pooled effect could
    // show this colour as well.
    if (Engine::GameObject* child = colourChild.Get()) child->SetActive(false);
    loop.Stop();
    if (Engine::GameObject* core = fx.core.Get()) EffectManager::Recycle(core);
    // Emptying the handle keeps the destructor of EffectsHeld from recycling the core a second
    // time.
    fx.core.Reset();
    BombFx::PlayRowSound(kHitRow);

    for (const auto& handle : targets) {
        Slot* target = handle.Get();
        if (!target) continue;
        ISlotContent* content = target->GetCurrentContent();
        // Contents are read just before each hit, because earlier bombs of the chain may already
        // have emptied the cell or begun to break its piece.
        if (!content || content->destroying()) continue;
        try {
            HitTarget(target);
        } catch (const std::exception& e) {
            BombFx::LogStepError(e);
        }
        // Only a bomb mix is spread out in time: 20 bombs take about one second. Otherwise the
        // targets are all hit in the same frame.
        if (secondBomb >= 0) co_await Engine::WaitForSeconds(kChainGap);
    }
    fx.RecycleBeams();
    // The slots stay held until the last target has been hit.
    held.ReleaseAll();
    co_await Engine::WaitForSeconds(kSettleSeconds);
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::NodeGrayBomb)
