// The gravity half of Slot: falling directions and targets, the gravity step, and the locks.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/board/BoardHooks.h"
#include "src/board/IBlock.h"
#include "src/board/ICage.h"
#include "src/board/IChip.h"
#include "src/board/Slot.h"
#include "src/board/SlotRest.h"

namespace Match3 {

namespace {

// Cells whose cycle of falling directions has been reported since the field was linked.
std::vector<int2> s_cycleLogged;

// The live board as the falling rules see it.
class SlotFallBoard : public FallBoard {
public:
    // The other queries dereference the slot without a check, so a cell must have passed Exists
    // before they are asked about it.
    bool Exists(int2 cell) const override { return Slot::HasSlot(cell) != nullptr; }
    bool Gravity(int2 cell) const override { return Slot::HasSlot(cell)->gravity; }
    bool HasChip(int2 cell) const override { return Slot::HasSlot(cell)->chip() != nullptr; }
    bool HasBlock(int2 cell) const override { return Slot::HasSlot(cell)->block() != nullptr; }
    bool HasCage(int2 cell) const override { return Slot::HasSlot(cell)->cage() != nullptr; }
    bool IsBig(int2 cell) const override {
        const IChip* chip = Slot::HasSlot(cell)->chip();
        return chip && chip->IsBigSize();
    }
    bool IsOccupied(int2 cell) const override { return Slot::IsOccupied(Slot::HasSlot(cell)); }
    // Gives one entry per falling direction, in the order of `falling`. A direction without a
    // landing stays in the list as an empty entry, so positions in the result still match the
    // slot's directions.
    std::vector<std::optional<int2>> Landings(int2 cell) const override {
        std::vector<std::optional<int2>> out;
        for (const auto& [side, target] : Slot::HasSlot(cell)->falling)
            out.push_back(target ? std::optional<int2>(target->position) : std::nullopt);
        return out;
    }
    void MoveChip(int2 from, int2 to) override {
        IChip* chip = Slot::HasSlot(from)->chip();
        chip->toLand = true;
        Slot::HasSlot(to)->SetChip(chip);
    }
    // Moves a 2x2 piece by its anchor, the top left of its four cells. With the anchor landing on
    // (3, 4), the colonies become (3, 3), (4, 3) and (4, 4).
    void MoveBig(int2 from, int2 to) override {
        Slot* oldAnchor = Slot::HasSlot(from);
        Slot* newAnchor = Slot::HasSlot(to);
        IChip* chip = oldAnchor->chip();
        // The old and new footprints can overlap: a piece going from (3, 4) to (3, 3) keeps (3, 3)
        // and (4, 3). The old colonies are therefore dropped before the new ones are marked.
        oldAnchor->clearColonies();
        newAnchor->SetChip(chip);
        chip->toLand = true;
        for (int2 d : {int2(0, -1), int2(1, -1), int2(1, 0)})
            if (Slot* colony = Slot::HasSlot(to + d)) colony->SetColonizer(newAnchor);
    }
};

} // namespace

namespace {

// The session design's area; outside a level the bounds of the slots stand in for it.
area LevelArea() {
    if (std::optional<area> design = BoardHooks::Get().levelArea()) return *design;
    if (Slot::all.empty()) return area();
    // Starting from a real slot rather than from zero keeps the bounds right for a board that lies
    // wholly away from the origin.
    int2 low = Slot::all.begin()->first, high = low;
    for (const auto& [p, slot] : Slot::all) {
        low = int2(std::min(low.x, p.x), std::min(low.y, p.y));
        high = int2(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    // Both corners are cells of the board, hence the + 1: slots from (0, 0) to (8, 6) give a size
    // of 9 by 7.
    return area(low, int2(high.x - low.x + 1, high.y - low.y + 1));
}

} // namespace

// Looks up the landing of each direction again and leaves the directions themselves alone. The
// results depend on which slots exist, so they hold only until slots are added or removed.
void Slot::CulculateFallingSlot() {
    const area levelArea = LevelArea();
    for (auto& [side, target] : falling) {
        // Cleared first, so a direction that finds no landing ends as null instead of keeping its
        // earlier target.
        target = nullptr;
        const std::optional<int2> landing =
            FindLanding([](int2 p) { return HasSlot(p) != nullptr; }, position, side, levelArea);
        if (landing) target = HasSlot(*landing);
    }
}

// Replaces the directions, keeping the given order and only the first of any repeats: Bottom given
// twice makes one entry. The targets start as null and are filled by the call at the end.
void Slot::SetFallingSides(const std::vector<Side>& sides) {
    falling.clear();
    for (Side side : sides)
        if (std::none_of(falling.begin(), falling.end(), [&](const auto& e) { return e.first == side; }))
            falling.emplace_back(side, nullptr);
    CulculateFallingSlot();
}

// Works in rounds: gather every slot's targets as a graph, look for a cycle, turn the slots on it
// to Bottom, and look again. The landings must already be computed, since the graph is read from
// them.
void Slot::BreakFallingCycles() {
    s_cycleLogged.clear();
    // Each round turns at least one more slot to falling straight down, and a board that only
    // falls down has no cycle, so the rounds end.
    for (size_t round = 0; round <= all.size(); ++round) {
        // Built anew each round, because SetFallingSides has changed the targets of the slots on
        // the last cycle.
        std::vector<std::pair<int2, std::vector<int2>>> edges;
        for (Slot* slot : all.Slots()) {
            std::vector<int2> targets;
            for (const auto& [side, target] : slot->falling)
                if (target) targets.push_back(target->position);
            edges.emplace_back(slot->position, std::move(targets));
        }
        const std::vector<int2> cycle = FindFallingCycles(edges);
        if (cycle.empty()) return;
        for (int2 cell : cycle) {
            Slot* slot = HasSlot(cell);
            if (!slot) continue;
            Engine::Log::Error("[E]> Falling directions of slot " + cell.ToString() +
                               " lead back to it; the slot falls straight down instead");
            slot->SetFallingSides({Side::Bottom});
        }
    }
}

namespace {

// A missing slot counts as not free, so callers may pass the result of a lookup directly.
bool FreeForFall(const Slot* slot) { return slot && !slot->chip() && !slot->block() && !slot->cage(); }

} // namespace

// Mirrors the falling rule's checks up to its choice of a landing.
bool MayStartFall(const Slot* slot) {
    // A false is final, while a true only means that LetChipFall is worth calling. Locks, for one,
    // are not looked at here, so the rule may still leave the chip where it is.
    if (!slot) return false;
    // Looked up again by position because the falling rule works on cells: what counts is the slot
    // the board now lists there, even if the caller holds another one.
    const Slot* at = Slot::HasSlot(slot->position);
    if (!at || !at->gravity) return false;
    const IChip* chip = at->chip();
    if (!chip || at->block() || at->cage() || at->falling.empty()) return false;
    // A 2x2 piece's own checks are left to the rule.
    if (chip->IsBigSize()) return true;
    // One free landing is enough. Which one the chip takes is left to the rule, so nothing is
    // drawn from the random stream here.
    for (const auto& [side, target] : at->falling)
        if (const Slot* landing = target.Get(); landing && FreeForFall(Slot::HasSlot(landing->position))) return true;
    return false;
}

// Lets the chip of one slot fall and returns whether it moved. The checks run in a fixed order:
// beginGravity is asked only during play, and before MayStartFall, so it is also asked for chips
// that turn out to be resting.
bool Slot::GravityReaction2(Slot* slot) {
    if (!slot || !BoardHooks::Get().isPlaying() || !BoardHooks::Get().beginGravity()) return false;
    if (!MayStartFall(slot)) return false;
    SlotFallBoard board;
    // The rule sees the board only through SlotFallBoard and draws its random choices through this
    // function, so both the moves and the draws pass through here.
    const FallOutcome out = LetChipFall(board, slot->position, [](int n) { return Engine::Random::Range(0, n); });
    // Once per cell and field, not on every frame the chip's routine asks again.
    if (out.cycle && std::find(s_cycleLogged.begin(), s_cycleLogged.end(), out.last) == s_cycleLogged.end()) {
        s_cycleLogged.push_back(out.last);
        Engine::Log::Error("[E]> A chip falling from " + slot->position.ToString() + " came back to " +
                           out.last.ToString() + "; its fall ends there");
    }
    return out.moved;
}

// --- locks ----------------------------------------------------------------------------------

void Slot::occupy(int2 position) { s_locks.Occupy(position); }
void Slot::occupy(const std::vector<int2>& positions) {
    for (int2 p : positions) s_locks.Occupy(p);
}
// Null is ignored, and the list overload below goes through this one, so a list may hold null
// entries.
void Slot::occupy(Slot* slot) {
    if (slot) s_locks.Occupy(slot->position);
}
void Slot::occupy(const std::vector<Slot*>& slots) {
    for (Slot* s : slots) occupy(s);
}
void Slot::release(int2 position) { s_locks.Release(position); }
void Slot::release(const std::vector<int2>& positions) {
    for (int2 p : positions) s_locks.Release(p);
}
void Slot::release(Slot* slot) {
    if (slot) s_locks.Release(slot->position);
}
void Slot::release(const std::vector<Slot*>& slots) {
    for (Slot* s : slots) release(s);
}
bool Slot::IsWeakOccupied(Slot* slot) { return slot && s_locks.IsWeakOccupied(slot->position); }
void Slot::forceOccupy(const std::string& lockName, int2 position) { s_locks.ForceOccupy(lockName, position); }
void Slot::forceOccupy(const std::string& lockName, Slot* slot) {
    if (slot) s_locks.ForceOccupy(lockName, slot->position);
}
void Slot::forceOccupy(const std::string& lockName, const std::vector<int2>& positions) {
    for (int2 p : positions) s_locks.ForceOccupy(lockName, p);
}
void Slot::forceOccupy(const std::string& lockName, const std::vector<Slot*>& slots) {
    for (Slot* s : slots) forceOccupy(lockName, s);
}
// Frees every cell held under this name at once; there is no way here to free a single cell of a
// named lock.
void Slot::release(const std::string& lockName) { s_locks.Release(lockName); }
// A null slot reads as not locked, here and in the other queries that take a slot.
bool Slot::IsForceOccupy(Slot* slot) { return slot && s_locks.IsForceOccupy(slot->position); }
bool Slot::IsForceOccupy(int2 position) { return s_locks.IsForceOccupy(position); }
bool Slot::IsOccupied(Slot* slot) { return slot && s_locks.IsOccupied(slot->position); }

// Locks and reported cycles are kept by cell, not by slot. Left in place, they would carry over to
// the next board and hold or silence whatever slot has the same position there.
void Slot::ReleaseAll() {
    s_locks.Clear();
    s_cycleLogged.clear();
    all.Clear();
    allActive.Clear();
}

} // namespace Match3
