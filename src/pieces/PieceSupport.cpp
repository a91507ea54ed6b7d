/*
 * Holds the helpers that pieces share for neighbour matches, layer drawings, level values and
 * effects. For a neighbour match, Describe turns a live content into plain data, which Counts then
 * tests against a rule and the piece's own cell. Layer drawings are worked out as lists of flags
 * without touching an object, so the caller has to apply the result. Level values out of range are
 * replaced by usable ones. Effects come from the effect manager and are then placed under a slot.
 */
#include "src/pieces/PieceSupport.h"

#include <algorithm>
#include <cstdlib>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routine/Awaitables.h"
#include "src/board/Abilities.h"
#include "src/board/BoardHooks.h"
#include "src/board/ContentAnimator.h"
#include "src/board/IChip.h"
#include "src/board/Slot.h"
#include "src/board/design/LevelDesign.h"
#include "src/board/design/SlotContent.h"
#include "src/board/effects/EffectManager.h"
#include "src/pieces/StoneChip.h"
#include "src/ui/SoundPlay.h"

namespace Match3 {

namespace Neighbours {

// The distance is the sum of both axes: from (2,3), the cell (3,3) is 1 away and counts, while the
// diagonal (3,4) is 2 away and does not.
bool Adjacent(std::optional<int2> a, std::optional<int2> b) {
    if (!a || !b) return false;
    return std::abs(a->x - b->x) + std::abs(a->y - b->y) <= 1;
}

bool Counts(const DestroyedNeighbour& d, std::optional<int2> own, const NeighbourRule& rule) {
    if (!d.isChip || d.reason != HitReason::Matching) return false;
    if (rule.ignoreStones && d.isStone) return false;
    if (rule.ignoreBombs && d.isBomb) return false;
    // A content without a colour fails here too, because an empty optional never equals a set one.
    if (rule.sameColor && d.color != rule.sameColor) return false;
    return Adjacent(d.cell, own);
}

std::optional<int2> CellOf(const ISlotContent* piece) {
    if (!piece) return std::nullopt;
    if (const Slot* s = piece->slot.Get()) return s->position;
    return std::nullopt;
}

DestroyedNeighbour Describe(ISlotContent* content) {
    DestroyedNeighbour d;
    if (!content) return d;
    d.isChip = dynamic_cast<IChip*>(content) != nullptr;
    d.isStone = dynamic_cast<StoneChip*>(content) != nullptr;
    d.isBomb = dynamic_cast<IBomb*>(content) != nullptr;
    // The reason is read as it stands now, so the content must already carry it when it is
    // described.
    d.reason = content->hitReason;
    d.cell = CellOf(content);
    if (IColored* c = content->colored()) d.color = c->color();
    return d;
}

} // namespace Neighbours

namespace LayerVisuals {

// With 3 drawings and 2 layers the first loop gives on, on, off, and the second step hides index
// 0, leaving only index 1. With 2 drawings and 2 layers both stay on. The layer must not exceed
// the drawings: 4 layers on 3 drawings would hide them all.
std::vector<bool> AtSetup(int drawings, int layer) {
    std::vector<bool> shown(static_cast<size_t>(std::max(drawings, 0)), false);
    for (int i = 0; i < drawings; ++i) shown[static_cast<size_t>(i)] = i < layer;
    if (drawings >= 3 && layer >= 2)
        for (int i = 0; i <= layer - 2 && i < drawings; ++i) shown[static_cast<size_t>(i)] = false;
    return shown;
}

// Going downwards lets one call cover several lost layers: off, off, on with 1 layer left passes
// the mark from index 2 to 1 and then to 0. At 0 layers, index 0 is hidden with nothing to take
// over.
std::vector<bool> AfterLayerDown(std::vector<bool> shown, int layer) {
    for (int i = static_cast<int>(shown.size()) - 1; i >= std::max(layer, 0); --i) {
        if (!shown[static_cast<size_t>(i)]) continue;
        if (i > 0) shown[static_cast<size_t>(i - 1)] = true;
        shown[static_cast<size_t>(i)] = false;
    }
    return shown;
}

} // namespace LayerVisuals

namespace PieceInput {

namespace {

void Report(const ISlotContent* piece, const Slot* slot, const std::string& problem) {
    const LevelDesign* design = BoardHooks::Get().design();
    const std::string level = design ? std::to_string(design->number) : std::string("?");
    const std::string cell = slot ? slot->position.ToString() : std::string("(no cell)");
    const std::string name = piece && piece->gameObject() ? piece->gameObject()->Name() : std::string("?");
    Engine::Log::Error("Level " + level + ", cell " + cell + ", " + name + ": " + problem);
}

} // namespace

int Layer(const ISlotContent* piece, const Slot* slot, int requested, int drawings) {
    // Values below 1 are raised without a report. With 3 drawings, a request for 5 is reported and
    // gives 3; with no drawings there is no upper limit.
    const int layer = std::max(requested, 1);
    if (drawings <= 0 || layer <= drawings) return layer;
    Report(piece, slot,
           "\"layer\" " + std::to_string(requested) + " is more than its " + std::to_string(drawings) +
               " layers; " + std::to_string(drawings) + " used");
    return drawings;
}

ItemColor ChipColor(const ISlotContent* piece, const Slot* slot, ItemColor requested) {
    const int value = static_cast<int>(requested);
    if (value >= 0 && value <= 5) return requested;
    // Values below 0 become Red and values above 5 become Orange.
    const ItemColor nearest = value < 0 ? ItemColor::Red : ItemColor::Orange;
    Report(piece, slot,
           "\"color\" " + std::to_string(value) + " is not a chip colour; " +
               std::to_string(static_cast<int>(nearest)) + " used");
    return nearest;
}

int IntParameter(const SlotContent* info, const char* name, int fallback) {
    // A missing record is treated like a missing parameter.
    const LevelParameter* p = info ? FindParameter(info->parameters, name) : nullptr;
    return p ? p->Int() : fallback;
}

ItemColor ColorParameter(const SlotContent* info, const char* name) {
    const LevelParameter* p = info ? FindParameter(info->parameters, name) : nullptr;
    return p ? p->ItemColor : ItemColor::Unknown;
}

} // namespace PieceInput

namespace PieceFx {

std::string ColorName(ItemColor color) {
    switch (color) {
        case ItemColor::Red: return "red";
        case ItemColor::Green: return "green";
        case ItemColor::Blue: return "blue";
        case ItemColor::Yellow: return "yellow";
        case ItemColor::Purple: return "purple";
        case ItemColor::Orange: return "orange";
        default: return "";
    }
}

namespace {

Engine::GameObject* Place(Engine::GameObject* fx, Slot* slot) {
    if (!fx) return nullptr;
    // Position and scale are local to the parent, so they are set after the effect is attached.
    // Without a slot the effect keeps the parent it came with.
    if (slot) fx->SetParent(slot->gameObject(), false);
    fx->transform()->SetLocalPosition(Engine::Vector3{});
    fx->transform()->SetLocalScale(Engine::Vector3::One());
    return fx;
}

} // namespace

Engine::GameObject* Show(const std::string& path, float seconds, Slot* slot) {
    return Place(EffectManager::Instance().ShowFightOnceEffect(path, seconds), slot);
}

Engine::GameObject* ShowRow(int row, float seconds, Slot* slot) {
    return Place(EffectManager::Instance().ShowEffectOfRow(row, seconds), slot);
}

void PlaySound(const std::string& path) { SoundPlay::PlaySFX(path); }

// The name is taken by value so that the coroutine owns its copy while it is suspended.
Engine::Routine PlayOneCycle(ContentAnimator* animator, std::string name) {
    if (!animator || !animator->Has(name)) co_return;
    std::string clipName;
    float length = 0;
    // Play takes the entry's name, but IsPlaying is asked by the clip's own name, so the entry is
    // looked up first. A clip without a known length leaves 0, and the routine then does not wait
    // at all.
    for (const ContentAnimator::Clip& c : animator->clips)
        if (c.name == name && c.clip) {
            clipName = c.clip->name;
            length = c.clip->hasLength ? c.clip->length : 0;
            break;
        }
    // The animator may be destroyed between frames, so the loop checks it through a handle instead
    // of trusting the raw pointer.
    Engine::Handle<ContentAnimator> self(animator);
    animator->Play(name);
    float elapsed = 0;
    // The wait ends on the first frame that reaches the length: 0.5 seconds at 0.2 per frame takes
    // three frames.
    while (self && self->anim() && self->anim()->IsPlaying(clipName) && elapsed < length) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
    }
}

} // namespace PieceFx

} // namespace Match3
