/*
 * These helpers give both crates their bottle count, place and covered cells, and decide whether a
 * destroyed content or a bomb counts for them. Sources keeps raw pointers to the bombs and
 * boosters that already hit a crate; each pointer is checked against the list of live contents
 * before it is used.
 */
#include "src/pieces/SodaCrate.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "src/board/BoardHooks.h"
#include "src/board/IChip.h"
#include "src/board/ISlotContent.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/board/design/LevelDesign.h"
#include "src/board/effects/EffectManager.h"
#include "src/pieces/PieceSupport.h"

namespace Match3::SodaCrate {

int Bottles(const ISlotContent* crate, const Slot* slot, int colorCount, int drawings) {
    const int most = std::min(drawings, kMostBottles);
    // The inner max keeps the upper bound from dropping below 1, which std::clamp does not allow.
    // Five colours with four drawings give 4 and an error line; three colours with no drawings
    // give 1 and an error line; zero colours give 1 without one.
    const int bottles = std::clamp(colorCount, 1, std::max(most, 1));
    if (colorCount > most) {
        const LevelDesign* design = BoardHooks::Get().design();
        Engine::Log::Error("Level " + std::to_string(design ? design->number : 0) + ", cell " +
                           (slot ? slot->position.ToString() : std::string("(no cell)")) + ", " +
                           (crate && crate->gameObject() ? crate->gameObject()->Name() : std::string("?")) +
                           ": " + std::to_string(colorCount) + " colours for " + std::to_string(most) +
                           " bottles; " + std::to_string(bottles) + " used");
    }
    return bottles;
}

int LevelColorCount() {
    if (const LevelDesign* design = BoardHooks::Get().design()) return design->colorCount;
    if (LevelDesign::selected) return LevelDesign::selected->colorCount;
    return 4;
}

void Place(ISlotContent* crate, Slot* slot) {
    if (!crate || !slot || !crate->transform()) return;
    const float step = Project::main() ? Project::main()->slot_offset : 0.77f;
    crate->transform()->SetParent(slot->transform(), false);
    // The crate's own slot is the top left of the four, so half a step right and down is their
    // common centre: a step of 0.77 gives (0.385, -0.385). The parent is set first because the
    // position is relative to it.
    crate->transform()->SetLocalPosition(Engine::Vector3{step / 2, -step / 2, 0});
    crate->transform()->SetLocalScale(Engine::Vector3::One());
}

std::vector<int2> Cells(const ISlotContent* crate) {
    const Slot* s = crate ? crate->slot.Get() : nullptr;
    if (!s) return {};
    const int2 p = s->position;
    // Rows count upwards, so below means y - 1: a crate at (3,5) covers (3,5), (4,5), (3,4) and
    // (4,4).
    return {p, p + int2{1, 0}, p + int2{0, -1}, p + int2{1, -1}};
}

bool MatchedBeside(ISlotContent* content, const std::vector<int2>& cells, ItemColor& color) {
    const DestroyedNeighbour d = Neighbours::Describe(content);
    // The content is described once and tested against each cell. The first cell that counts ends
    // the search, so a chip touching two cells is one match; color is left untouched when none
    // counts.
    for (int2 cell : cells)
        if (Neighbours::Counts(d, cell, NeighbourRule{})) {
            color = d.color.value_or(ItemColor::Unknown);
            return true;
        }
    return false;
}

bool SourcedReason(HitReason reason) { return reason == HitReason::Booster || reason == HitReason::BombExplosion; }

std::string ColourEffect(ItemColor color) {
    const std::string name = PieceFx::ColorName(color);
    return name.empty() ? std::string(kEffect) : std::string(kEffect) + "_" + name;
}

void ShowAt(const std::string& path, Engine::Vector3 position) {
    if (Engine::GameObject* fx = EffectManager::Instance().ShowFightOnceEffect(path, kEffectSeconds))
        fx->transform()->SetPosition(position);
}

namespace {

bool Registered(const ILiveContent* content) {
    const auto& live = ILiveContent::all();
    return std::find(live.begin(), live.end(), content) != live.end();
}

// A bomb that hit is on its way out; the same object back from the pool is not.
bool StillTheSame(const ILiveContent* source) {
    // This must come first: a remembered pointer may be dangling, and the cast below would read
    // the object. Registered compares addresses only.
    if (!Registered(source)) return false;
    // A source that is no slot content has no destruction state to ask about, so being registered
    // is enough.
    const auto* piece = dynamic_cast<const ISlotContent*>(source);
    return !piece || piece->willbeDestroyed || piece->destroying();
}

} // namespace

bool Sources::Seen(ILiveContent* source) const {
    return std::find(m_sources.begin(), m_sources.end(), source) != m_sources.end() && StillTheSame(source);
}

void Sources::Add(ILiveContent* source) {
    // Outdated entries go first, so a reused object at the same address is dropped and then
    // entered afresh, not twice.
    m_sources.erase(std::remove_if(m_sources.begin(), m_sources.end(),
                                   [](ILiveContent* s) { return !StillTheSame(s); }),
                    m_sources.end());
    if (std::find(m_sources.begin(), m_sources.end(), source) == m_sources.end()) m_sources.push_back(source);
}

} // namespace Match3::SodaCrate
