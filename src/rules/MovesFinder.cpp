/*
 * Finds the tap with the highest estimated value. ReadLiveBoard copies the live board into a
 * FinderBoard, FindMoves lists the tappable groups, the Move constructor scores a group and picks
 * the slot to tap, and GetBestMove keeps the top score; BestTapSlot chains these and returns a
 * live slot. Cells, grouping cells and live slots share one index, so an index is valid just for
 * the reading it came from. The scoring works on that copy and does not touch the live board.
 */
#include "src/rules/MovesFinder.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>

#include "engine/core/Random.h"
#include "src/board/Abilities.h"
#include "src/board/IChip.h"
#include "src/board/ISlotContent.h"
#include "src/board/Slot.h"
#include "src/rules/SessionInfo.h"
#include "src/tables/Table.h"

namespace Match3 {

namespace {

bool Listed(const std::vector<int>& list, int index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

void Remove(std::vector<int>& list, const std::vector<int>& gone) {
    std::erase_if(list, [&](int index) { return Listed(gone, index); });
}

constexpr std::array<int2, 8> kEightSides{int2{1, 0},  int2{1, 1},   int2{0, 1},  int2{-1, 1},
                                          int2{-1, 0}, int2{-1, -1}, int2{0, -1}, int2{1, -1}};

bool IsBombPiece(FinderPiece piece) {
    return piece == FinderPiece::Bomb || piece == FinderPiece::ColorBomb || piece == FinderPiece::Rocket ||
           piece == FinderPiece::OtherBomb;
}

// A cell the tap rule would not take as part of a tap right now.
bool Unsettled(const Grouping::Cell& cell) { return cell.busy || cell.falling; }

// One busy or falling member rules out the whole group, in line with the tap rule refusing areas
// that are falling.
bool AnyUnsettled(const FinderBoard& board, const std::vector<int>& group) {
    for (int index : group)
        if (Unsettled(board.board.cells[index])) return true;
    return false;
}

} // namespace

// Returns -1 for a position without a cell, which callers use to skip neighbours beyond the edge
// or over a gap. It scans all cells, so its cost grows with the board.
int FinderBoard::At(int2 position) const {
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].position == position) return static_cast<int>(i);
    return -1;
}

Unit::Unit(const FinderBoard& board, int slot_) : slot(slot_), potential(board.cells[slot_].assess) {}

std::string Unit::ToString(const FinderBoard& board) const {
    return "Unit Coord:" + board.cells[slot].position.ToString() + " Potential:" + std::to_string(potential);
}

// Scores a group as the sum of its cells' assess values, plus a bonus for the special its size
// creates, plus a bonus for what the tap reaches. The slot to tap is chosen last, and some of
// those searches raise the score further.
Move::Move(const FinderBoard& board, std::vector<int> slots_) : slots(std::move(slots_)) {
    for (int slot : slots) {
        Unit unit(board, slot);
        if (MovesFinder::debugLog) MovesFinder::debugLog("=============> Unit  :  " + std::to_string(unit.potential));
        Add(unit);
    }
    const int n = static_cast<int>(units.size());
    // Tested from the largest size down, so one bonus applies: 9 or more gives CreateDisco, 7 or 8
    // CreateBomb, 5 or 6 CreateRocket, and less than 5 adds nothing.
    if (n >= 9)
        potential += MovesFinder::CreateDisco;
    else if (n >= 7)
        potential += MovesFinder::CreateBomb;
    else if (n >= 5)
        potential += MovesFinder::CreateRocket;

    // The first slot's piece stands for the whole group in all the choices below.
    const FinderPiece first = slots.empty() ? FinderPiece::None : board.cells[slots.front()].piece;
    int bonus = 0;
    if (first == FinderPiece::Plain) {
        // Looks at all eight neighbours, diagonals included. A neighbour is counted once for each
        // group slot it touches, so one worth 3 beside two slots adds 6.
        for (int slot : slots)
            for (int2 side : kEightSides) {
                const int near = board.At(board.cells[slot].position + side);
                if (near < 0 || !board.cells[near].hasContent) continue;
                if (board.cells[near].destroyType2) bonus += board.cells[near].assess;
            }
        DebugInfo("simple chip，Side", bonus);
    } else if (n == 1 && (first == FinderPiece::Bomb || first == FinderPiece::Rocket)) {
        for (int hit : board.cells[slots.front()].scope)
            if (board.cells[hit].hasContent && board.cells[hit].destroyType2) bonus += board.cells[hit].assess;
        DebugInfo(first == FinderPiece::Bomb ? "gray bomb，Side" : "HorVCrossGrayBomb，Side", bonus);
    } else if (n >= 2 && IsBombPiece(first)) {
        // The bonus is assigned, not summed: one Bomb or ColorBomb in the group earns it and
        // further ones add nothing.
        for (int slot : slots) {
            const FinderPiece piece = board.cells[slot].piece;
            if (piece == FinderPiece::ColorBomb || piece == FinderPiece::Bomb) {
                bonus = MovesFinder::ExplordBigCombination;
                break;
            }
        }
        DebugInfo("Bomb， Combine, Side", bonus);
    }
    potential += bonus;

    // The searches for a click slot run in order of preference. Plain groups of six or more look
    // for a bomb to line up with, and bomb groups look for the richest cross. A plain group of six
    // tries the row search if the board has no bombs.
    if (n >= 6 && first == FinderPiece::Plain)
        LookforFutureCombine(board);
    else if (IsBombPiece(first))
        LookForDoubleRocketClickSlot(board);
    if (clickSlot < 0 && n == 6 && first == FinderPiece::Plain) LookforBigAssessRocketCreatePosition(board);
    if (clickSlot < 0 && !slots.empty()) {
        // Fallback when no search settled on a slot. Without a pick function the first slot is
        // used, and the clamp keeps an out-of-range pick inside the group: with n = 3, a pick of 3
        // becomes 2.
        const int at = board.pick ? board.pick(n) : 0;
        clickSlot = slots[static_cast<size_t>(std::clamp(at, 0, n - 1))];
    }
}

void Move::Add(const Unit& unit) {
    units.push_back(unit);
    potential += unit.potential;
}

std::string Move::ToString() const {
    return "Move Count:" + std::to_string(units.size()) + " Potential:" + std::to_string(potential);
}

void Move::DebugInfo(const std::string& title, int value) const {
    if (MovesFinder::debugLog) MovesFinder::debugLog("=============> " + title + "  :  " + std::to_string(value));
}

// Chooses the tap so that the new special lands near an existing bomb. A slot directly above or
// below a bomb is preferred, then one directly beside it, and otherwise the slot nearest to a
// bomb; the first two also raise the score. Without bombs the click slot stays -1 and the
// constructor goes on to its other choices.
void Move::LookforFutureCombine(const FinderBoard& board) {
    clickSlot = -1;
    std::vector<int> bombs;
    for (int index : board.board.active)
        if (board.board.cells[index].bomb) bombs.push_back(index);
    if (bombs.empty()) return;
    std::map<int, int> nearest;
    for (int s : slots) {
        const int2 at = board.cells[s].position;
        for (int k : bombs) {
            const int2 bomb = board.cells[k].position;
            const int distance = at.FourSideDistanceTo(bomb);
            // The first bomb seen creates the entry and later bombs can just lower it, so the map
            // ends up with the distance to the closest bomb. It is complete whenever the loop
            // finishes without returning.
            auto [it, added] = nearest.emplace(s, distance);
            if (!added) it->second = std::min(it->second, distance);
            if (at == bomb + int2::up || at == bomb + int2::down) {
                clickSlot = s;
                potential += MovesFinder::CreateCombination;
                return;
            }
        }
    }
    // A separate pass, so that a vertical neighbour found at any slot wins over a horizontal one
    // found at an earlier slot.
    for (int s : slots)
        for (int k : bombs) {
            const int2 at = board.cells[s].position;
            const int2 bomb = board.cells[k].position;
            if (at == bomb + int2::left || at == bomb + int2::right) {
                clickSlot = s;
                potential += MovesFinder::CreateMaybeCombination;
                return;
            }
        }
    int best = INT_MAX;
    // The strict comparison leaves a tie with the slot that comes first in the group.
    for (int s : slots)
        if (nearest[s] < best) {
            best = nearest[s];
            clickSlot = s;
        }
}

// Sums the assess values in the row and column of each slot, leaving out the group's own cells,
// and taps where the sum is highest. Sums of 4, 7 and 7 choose the second slot and add 7 to the
// score. If no sum is above zero, clickSlot is left unchanged and the fallback can decide.
void Move::LookForDoubleRocketClickSlot(const FinderBoard& board) {
    int best = 0;
    for (int s : slots) {
        const int2 at = board.cells[s].position;
        int sum = 0;
        for (size_t i = 0; i < board.cells.size(); ++i) {
            const int2 other = board.cells[i].position;
            if ((other.x == at.x || other.y == at.y) && !Listed(slots, static_cast<int>(i)))
                sum += board.cells[i].assess;
        }
        if (sum > best) {
            best = sum;
            clickSlot = s;
            DebugInfo("double rocket:", sum);
        }
    }
    potential += best;
}

// Compares rows alone, meaning cells with the same y. Unlike the cross search it leaves potential
// as it is, so it affects where to tap but not which group wins.
void Move::LookforBigAssessRocketCreatePosition(const FinderBoard& board) {
    int best = 0;
    for (int s : slots) {
        const int2 at = board.cells[s].position;
        int sum = 0;
        for (size_t i = 0; i < board.cells.size(); ++i)
            if (board.cells[i].position.y == at.y && !Listed(slots, static_cast<int>(i))) sum += board.cells[i].assess;
        if (sum > best) {
            best = sum;
            clickSlot = s;
            DebugInfo("create future rocket:", sum);
        }
    }
}

// Lists colour groups first, then bomb groups. Every group found is taken out of the candidates,
// so it is not listed again from another of its cells.
std::vector<std::vector<int>> MovesFinder::FindMoves(const FinderBoard& board) {
    const Grouping::Board& cells = board.board;
    std::vector<std::vector<int>> colourGroups;
    std::vector<int> candidates;
    for (int index : cells.active)
        if (cells.cells[index].color && !cells.cells[index].busy) candidates.push_back(index);
    while (!candidates.empty()) {
        const int first = candidates.front();
        std::vector<int> group = Grouping::Group(cells, first);
        // An empty result still removes the starting cell, otherwise the loop would never end. For
        // the same reason a non-empty group has to contain the cell it was started from.
        if (group.empty())
            Remove(candidates, {first});
        else
            Remove(candidates, group);
        if (Grouping::IsMove(group) && !AnyUnsettled(board, group)) colourGroups.push_back(std::move(group));
    }
    std::vector<std::vector<int>> bombGroups;
    candidates.clear();
    for (int index : cells.active)
        if (cells.cells[index].bomb) candidates.push_back(index);
    while (!candidates.empty()) {
        const int first = candidates.front();
        std::vector<int> group;
        // An unsettled bomb is not used as a start and is dropped alone, so its neighbours still
        // get their turn. A group that reaches it is then rejected by the check below.
        if (!Unsettled(cells.cells[first])) group = Grouping::BombArea(cells, first);
        if (group.empty())
            Remove(candidates, {first});
        else
            Remove(candidates, group);
        if (!group.empty() && !AnyUnsettled(board, group)) bombGroups.push_back(std::move(group));
    }
    for (auto& group : bombGroups)
        colourGroups.push_back(std::move(group));
    return colourGroups;
}

// The strict comparison keeps the earlier move on a tie, so a colour group wins over a bomb group
// of equal value. A move whose click slot is not accepted is dropped whole; its other slots are
// not tried. Returns nullopt if nothing remains.
std::optional<Move> MovesFinder::GetBestMove(const FinderBoard& board, const std::function<bool(int)>& accepts) {
    std::optional<Move> best;
    for (std::vector<int>& slots : FindMoves(board)) {
        if (slots.empty()) continue;
        Move move(board, std::move(slots));
        if (accepts && !accepts(move.clickSlot)) continue;
        if (!best || move.potential > best->potential) best = std::move(move);
    }
    return best;
}

MovesFinder::LiveBoard MovesFinder::ReadLiveBoard() {
    LiveBoard live;
    Grouping::LiveBoard grouping = Grouping::ReadLiveBoard();
    live.slots = grouping.slots;
    live.finder.board = std::move(grouping.board);
    live.finder.pick = [](int n) { return Engine::Random::Range(0, n); };
    SessionInfo* session = SessionInfo::current.get();
    // Maps slots back to their indices, needed further down to turn a bomb's explosion scope into
    // cell indices.
    std::map<const Slot*, int> index;
    for (size_t i = 0; i < live.slots.size(); ++i)
        index[live.slots[i]] = static_cast<int>(i);
    live.finder.cells.resize(live.slots.size());
    for (size_t i = 0; i < live.slots.size(); ++i) {
        Slot* slot = live.slots[i];
        FinderCell& cell = live.finder.cells[i];
        cell.position = slot->position;
        // Adds up the value of this slot over all goals. This comes before the content check, so
        // empty slots carry a value too. Without a session or a GoalAssess function nothing is
        // added.
        if (session && SessionInfo::GoalAssess)
            for (ILevelGoal* goal : session->goals)
                cell.assess += SessionInfo::GoalAssess(goal, slot);
        ISlotContent* content = slot->GetCurrentContent();
        if (!content) continue;
        cell.hasContent = true;
        if (const auto* row = Table::MatchElement.Get(content->elementId))
            cell.destroyType2 = row->destroyType == 2;
        // The pieceKind hook, if set, decides alone. Without it all bombs become OtherBomb, so the
        // bonuses reserved for Bomb, Rocket and ColorBomb do not apply. IBomb is tested before
        // IDefaultSlotContent, so a piece that is both counts as a bomb.
        if (pieceKind)
            cell.piece = pieceKind(content);
        else if (Engine::FastCast<IBomb>(content))
            cell.piece = FinderPiece::OtherBomb;
        else if (Engine::FastCast<IDefaultSlotContent>(content))
            cell.piece = FinderPiece::Plain;
        else
            cell.piece = FinderPiece::Other;
        // Slots in the scope that are not part of this reading are left out, so every stored index
        // is valid in cells.
        if (auto* bomb = Engine::FastCast<IBomb>(content))
            for (Slot* hit : bomb->GetExplodeScope())
                if (auto found = index.find(hit); found != index.end()) cell.scope.push_back(found->second);
    }
    return live;
}

// Occupied slots are filtered out while the moves are compared, since Match would refuse them and
// the autopilot would pick the same slot again. Returns null when no acceptable move exists.
Slot* MovesFinder::BestTapSlot() {
    LiveBoard live = ReadLiveBoard();
    std::optional<Move> move = GetBestMove(live.finder, [&](int clickSlot) {
        return clickSlot >= 0 && !Slot::IsOccupied(live.slots[static_cast<size_t>(clickSlot)]);
    });
    if (!move || move->clickSlot < 0) return nullptr;
    return live.slots[static_cast<size_t>(move->clickSlot)];
}

} // namespace Match3
