/*
 * Keeps the hints on the board in step with its state. _StatusCheck polls the dirty flag and, when
 * it is set, hides the old best-move tip and has ShowHelpers search again through FindMoves, which
 * also refreshes the bomb chain marks. The groups found stay in `moves`, from which
 * showTheBestHelper later picks the one to point out. Both `moves` and `biggestmove` hold plain
 * pointers that can outlive their pieces, hence the liveness checks before use.
 */
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/routine/Awaitables.h"
#include "src/board/Abilities.h"
#include "src/board/IChip.h"
#include "src/board/ISlotContent.h"
#include "src/board/Slot.h"
#include "src/rules/GroupMatcher.h"
#include "src/rules/MatchClickRule.h"
#include "src/ui/SpriteComponents.h"

namespace Match3 {

Engine::Routine MatchClickRule::_StatusCheck() {
    Engine::Handle<MatchClickRule> self = this;
    // Driven by the board's dirty flag: nothing is searched on frames where the board stood still.
    while (self) {
        if (Slot::dirty && !targetIsReached) {
            // The tip belongs to the board before the change, so it goes before the new search.
            // The flag is cleared last, which also drops any mark set during the redraw; otherwise
            // that would cause another search on the next frame.
            HideTheBestHelper();
            ShowHelpers();
            Slot::dirty = false;
        }
        co_await Engine::NextFrame{};
    }
}

std::vector<std::vector<Slot*>> MatchClickRule::FindMoves() {
    // Slots and cells share one index. Removing a colour below changes only this local reading,
    // not the piece on the board.
    Grouping::LiveBoard live = Grouping::ReadLiveBoard();
    // Hints leave out what is already condemned; the group rule itself leaves out the rest.
    for (size_t i = 0; i < live.slots.size(); ++i)
        if (ISlotContent* c = live.slots[i]->GetCurrentContent(); c && c->willbeDestroyed)
            live.board.cells[i].color.reset();
    std::vector<std::vector<Slot*>> out;
    for (const auto& group : Grouping::Groups(live.board)) {
        std::vector<Slot*> slots;
        for (int index : group)
            slots.push_back(live.slots[index]);
        out.push_back(std::move(slots));
    }
    // Takes its own reading of the board, so the colours removed above do not affect the chain
    // marks.
    CheckIsChainEffect();
    return out;
}

void MatchClickRule::ShowHelpers() {
    // Hints are cleared everywhere first, because a piece that has left its group would otherwise
    // keep its old sprite.
    HideHelpers();
    moves.clear();
    for (const auto& group : FindMoves()) {
        std::vector<ISlotContent*> contents;
        for (Slot* slot : group)
            if (ISlotContent* c = slot->GetCurrentContent()) contents.push_back(c);
        moves.push_back(std::move(contents));
    }
    for (const auto& group : moves) {
        // The group's size selects the combination row; a negative row, or one without helper
        // sprites, shows no hint.
        const int row = ChooseCombination(combinations, static_cast<int>(group.size()));
        if (row < 0 || combinations[row].helper.empty()) continue;
        for (ISlotContent* piece : group)
            ShowHelper(piece, &combinations[row].helper);
    }
}

void MatchClickRule::HideHelpers() {
    for (ISlotContent* content : ILiveContent::GetAll<ISlotContent>())
        ShowHelper(content, nullptr);
}

void MatchClickRule::ShowHelper(ISlotContent* chip, const std::vector<SpriteInfo>* sprites) {
    if (!chip) return;
    auto helpers = chip->gameObject()->GetComponentsInChildren<SpriteHelper>(true);
    const bool plain = chip->gameObject()->Name() == "SimpleChip";
    // Only a plain chip with a sprite list gets a hint, from the first entry of its own colour;
    // without such an entry its helpers stay as they are. Other pieces, and calls with null, fall
    // through to the clearing loop.
    if (plain && sprites) {
        IColored* colored = chip->colored();
        if (!colored) return;
        for (const SpriteInfo& info : *sprites)
            if (info.color == colored->color()) {
                for (SpriteHelper* helper : helpers)
                    helper->SetTeture(info.sprite);
                return;
            }
        return;
    }
    for (SpriteHelper* helper : helpers)
        helper->SetTeture(nullptr);
}

namespace {

// The hint lists hold the pieces of the last search; any of them may have been destroyed since.
bool IsLive(const ISlotContent* piece) {
    const auto& all = ILiveContent::all();
    return piece && std::find(all.begin(), all.end(), piece) != all.end();
}

} // namespace

void MatchClickRule::showTheBestHelper() {
    // A move still running (a colour bomb's routine keeps the rule waiting) changes the board under
    // the last search: the next search after it shows the hint instead.
    if (moves.empty() || matching) return;
    // Only a strictly larger group replaces the best, so the first wins a tie: sizes 3, 5, 5 pick
    // the second group.
    const auto* best = &moves.front();
    for (const auto& group : moves)
        if (group.size() > best->size()) best = &group;
    biggestmove.clear();
    // What is left may be smaller than the group found, or even empty. The list is kept so that
    // HideTheBestHelper can take the tip off the same pieces.
    for (ISlotContent* piece : *best)
        if (IsLive(piece)) biggestmove.push_back(piece);
    for (ISlotContent* piece : biggestmove)
        piece->ShowCanClickTip();
}

void MatchClickRule::HideTheBestHelper() {
    if (biggestmove.empty()) return;
    for (ISlotContent* piece : biggestmove)
        if (IsLive(piece)) piece->HideCanClickTip();
    biggestmove.clear();
}

Engine::Routine MatchClickRule::SessionModes(PlayingMode playingMode) {
    // Hints come down before the goals are checked; the other modes leave them alone.
    if (playingMode != PlayingMode::TargetChecking) co_return;
    HideHelpers();
    HideTheBestHelper();
    co_await Engine::NextFrame{};
}

void MatchClickRule::CheckIsChainEffect() {
    if (Slot::allActive.empty() || GetMode() == PlayingMode::Bonus) return;
    Grouping::LiveBoard live = Grouping::ReadLiveBoard();
    const std::vector<int> chained = Grouping::ChainedBombs(live.board);
    for (int index : live.board.active) {
        if (!live.board.cells[index].commonBomb) continue;
        IChip* chip = live.slots[index]->chip();
        if (!chip) continue;
        // Compares the wanted mark with the one the chip has and acts only on a difference, so a
        // bomb that stays chained does not get the effect a second time.
        const bool marked = std::find(chained.begin(), chained.end(), index) != chained.end();
        if (marked && !chip->isHasBombChainEffect)
            chip->AddBombChainEffect();
        else if (!marked && chip->isHasBombChainEffect)
            chip->ClearBombChainEffect();
    }
}

} // namespace Match3
