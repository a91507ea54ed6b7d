/*
 * Finds colour groups and connected bombs on a plain picture of the board, and takes that picture
 * from the live slots. Each slot becomes a cell whose neighbours are stored as indexes, so the
 * searches walk indexes and never touch a live object. The picture is a snapshot, so it must be
 * read again after the board changes.
 */
#include "src/rules/GroupMatcher.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "src/board/Abilities.h"
#include "src/board/IChip.h"
#include "src/board/ISlotContent.h"
#include "src/board/Slot.h"
#include "src/board/kit/Utils.h"

namespace Match3::Grouping {

namespace {

bool Listed(const std::vector<int>& list, int index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

// Whether the cell itself may be part of a group, and its colour when it may.
std::optional<ItemColor> GroupColor(const Cell& cell) {
    if (cell.mask || cell.busy) return std::nullopt;
    if (cell.chip && !cell.plainChip) return std::nullopt;
    return cell.color;
}

// The group doubles as the visited list, so each cell is added once and loops on the board come to
// an end. A masked, busy or non-plain neighbour can pass the tests below, but its own call returns
// before adding it.
void Spread(const Board& board, int at, std::vector<int>& group) {
    const Cell& cell = board.cells[at];
    const std::optional<ItemColor> color = GroupColor(cell);
    if (!color) return;
    group.push_back(at);
    for (int next : cell.near) {
        if (next < 0 || Listed(group, next)) continue;
        const Cell& n = board.cells[next];
        if (!n.active || !n.chip || n.modifier || !n.color) continue;
        // Matching is against the cell just left, not the first one: in a row red, universal,
        // blue, a start at red reaches the universal and from there blue, three cells in all.
        if (!ItemColorUtils::IsMatchWith(*n.color, *color)) continue;
        Spread(board, next, group);
    }
}

bool Valid(const Board& board, int index) {
    return index >= 0 && index < static_cast<int>(board.cells.size());
}

} // namespace

std::vector<int> Group(const Board& board, int first) {
    std::vector<int> group;
    if (!Valid(board, first)) return group;
    const Cell& cell = board.cells[first];
    // The tap refuses blocks and masks before it looks for a group.
    if (cell.block || cell.mask) return group;
    Spread(board, first, group);
    return group;
}

bool IsMove(const std::vector<int>& group) {
    return group.size() >= 2;
}

std::vector<std::vector<int>> Groups(const Board& board) {
    std::vector<std::vector<int>> out;
    std::vector<char> taken(board.cells.size(), 0);
    for (int index : board.active) {
        // A cell already reached is not walked again as a start, so four connected plain red chips
        // cost one walk and not four.
        if (taken[index]) continue;
        std::vector<int> group = Group(board, index);
        taken[index] = 1;
        for (int member : group)
            taken[member] = 1;
        if (IsMove(group)) out.push_back(std::move(group));
    }
    return out;
}

bool AnyMove(const Board& board) {
    for (int index : board.active)
        if (IsMove(Group(board, index))) return true;
    return false;
}

std::vector<int> BombArea(const Board& board, int first) {
    std::vector<int> area;
    if (!Valid(board, first)) return area;
    // The first cell is added without asking whether it holds a bomb, so a valid index gives at
    // least itself.
    area.push_back(first);
    // Depth-first in side order, as a recursive walk would list them.
    auto visit = [&](auto&& self, int at) -> void {
        for (int next : board.cells[at].near) {
            if (next < 0 || Listed(area, next)) continue;
            const Cell& n = board.cells[next];
            if (!n.active || !n.bomb) continue;
            area.push_back(next);
            self(self, next);
        }
    };
    visit(visit, first);
    return area;
}

std::vector<int> ChainedBombs(const Board& board) {
    std::vector<int> out;
    for (int index : board.active) {
        const Cell& cell = board.cells[index];
        if (!cell.commonBomb) continue;
        for (int next : cell.near)
            if (next >= 0 && board.cells[next].active && board.cells[next].commonBomb) {
                // One touching bomb is enough, and leaving the loop keeps a bomb with several such
                // neighbours from being listed twice. In a row common, common, mixed, the first
                // two are listed.
                out.push_back(index);
                break;
            }
    }
    return out;
}

int LiveBoard::IndexOf(const Slot* slot) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i] == slot) return static_cast<int>(i);
    return -1;
}

LiveBoard ReadLiveBoard() {
    LiveBoard live;
    live.slots = Slot::all.Slots();
    // Each slot's place in the list, sorted by slot for a binary search (read on every hint
    // refresh and move search, so no tree of nodes).
    std::vector<std::pair<const Slot*, int>> index;
    index.reserve(live.slots.size());
    for (size_t i = 0; i < live.slots.size(); ++i) index.emplace_back(live.slots[i], static_cast<int>(i));
    // A slot listed twice answers with its last place, as a map filled in list order would.
    const std::less<const Slot*> before;
    // Pointers are ordered with std::less, which gives a total order where a plain < need not. A
    // slot at places 3 and 7 sorts as 7, 3, so the lower bound lands on 7.
    std::sort(index.begin(), index.end(), [&](const auto& a, const auto& b) {
        return a.first != b.first ? before(a.first, b.first) : a.second > b.second;
    });
    const auto place = [&](const Slot* slot) {
        auto it = std::lower_bound(index.begin(), index.end(), slot,
                                   [&](const std::pair<const Slot*, int>& e, const Slot* s) { return before(e.first, s); });
        // The lower bound may land on another slot or on the end, so the match is checked and an
        // unlisted slot gives -1.
        return it != index.end() && it->first == slot ? it->second : -1;
    };
    live.board.cells.resize(live.slots.size());
    for (size_t i = 0; i < live.slots.size(); ++i) {
        Slot* slot = live.slots[i];
        Cell& cell = live.board.cells[i];
        cell.active = slot->isActiveSlot;
        cell.mask = slot->mask() != nullptr;
        cell.block = slot->block() != nullptr;
        if (IChip* chip = slot->chip()) {
            cell.chip = true;
            cell.plainChip = Engine::FastCast<IDefaultSlotContent>(chip) != nullptr;
            cell.modifier = chip->chipModifier() != nullptr;
            cell.busy = chip->otherMoving || chip->willbeDestroyed;
            cell.falling = chip->falling;
        }
        if (ISlotContent* content = slot->GetCurrentContent()) {
            if (IColored* colored = content->colored()) cell.color = colored->color();
            if (Engine::FastCast<IBomb>(content)) {
                cell.bomb = true;
                cell.commonBomb = content->generateType == ISlotContent::GenerateType::Common;
            }
        }
        // A cell has four neighbour places, so there must be no more than four straight sides. A
        // side without a neighbour, or whose slot is gone, gets -1.
        for (size_t s = 0; s < Utils::straightSides.size(); ++s) {
            auto it = slot->nearSlot.find(Utils::straightSides[s]);
            Slot* next = it == slot->nearSlot.end() ? nullptr : it->second.Get();
            cell.near[s] = next ? place(next) : -1;
        }
    }
    // Active slots missing from the full list are dropped, since some searches use these indexes
    // without a bounds check.
    for (Slot* slot : Slot::allActive.Slots())
        if (const int at = place(slot); at >= 0) live.board.active.push_back(at);
    return live;
}

} // namespace Match3::Grouping
