/*
 * Plays a level by removing groups of matching chips on tap. _Session builds the field, starts the
 * refill and then watches the board each frame, while Control turns input into a call to Match.
 * Match finds the group with Matcher, spends a move, hits every slot of the group and leaves the
 * rule in Matching mode; the loop in _Session puts it back to Wait once the board has settled.
 * Taps that arrive before then are refused, so only one move is resolved at a time.
 */
#include "src/rules/StandInTapRule.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/Abilities.h"
#include "src/board/IChip.h"
#include "src/board/ISlotContent.h"
#include "src/board/Slot.h"
#include "src/board/kit/Utils.h"
#include "src/rules/BoardSession.h"
#include "src/rules/SessionAssistant.h"
#include "src/rules/SessionInfo.h"

LV_REGISTER_COMPONENT(Match3::StandInTapRule)

namespace Match3 {

namespace {

// A plain chip that may join a group: default content, not moving or condemned, with a colour.
bool Groupable(IChip* chip) {
    // The last test also lets callers use colored() on an accepted chip without checking it for
    // null.
    return chip && dynamic_cast<IDefaultSlotContent*>(chip) && !chip->otherMoving && !chip->willbeDestroyed &&
           chip->colored();
}

// No chip is on its way to a slot.
bool BoardAtRest() {
    // Empty slots pass here, so a board with holes can be at rest; BoardFilled covers that side.
    for (Slot* slot : Slot::all.Slots())
        if (IChip* chip = slot->chip(); chip && (chip->falling || chip->prepareFalling)) return false;
    return true;
}

// Every active slot holds a chip or a block again.
bool BoardFilled() {
    for (Slot* slot : Slot::allActive.Slots())
        if (!slot->chip() && !slot->block()) return false;
    return true;
}

// A destruction takes a frame before it shows among the gravity lockers; a board that cannot fill
// up again hands back after a while.
constexpr double kSettleMinimum = 0.1;
constexpr double kSettleLimit = 3.0;

} // namespace

Engine::Routine StandInTapRule::_Session() {
    // The rule may be destroyed while the coroutine is suspended, so the handle is tested after
    // the opening waits and on each pass of the loop before any member is touched.
    Engine::Handle<StandInTapRule> self = this;
    Log("LevelRule Start,level:" + std::to_string(SessionInfo::current ? SessionInfo::current->level() : 0));
    co_await BoardSession::CreateField();
    co_await Engine::WaitForSeconds(0.2);
    co_await Engine::WaitForSeconds(0.1);
    if (!self) co_return;
    Log("Finish CreateField");
    // The field must exist by now, because StartGenerator counts the extension elements already on
    // it. The refill still stays idle after isPlaying is set, until beginGravity is set too, which
    // Match does on an accepted tap.
    if (SessionAssistant* assistant = SessionAssistant::main()) assistant->StartGenerator();
    mode = PlayingMode::Wait;
    if (SessionInfo::current) SessionInfo::current->isPlaying = true;
    BoardSession::SessionStarted();
    // A move hands the board back to the player once every destruction has run.
    double matchingSince = -1;
    // -1 means that no move is being resolved; otherwise matchingSince holds the time at which
    // Matching was first seen. A board that settles after 0.05 s still waits until more than 0.1 s
    // have passed. One with a hole that never fills is handed back after 3 s, provided nothing is
    // falling and no gravity locker is left.
    while (self) {
        if (mode != PlayingMode::Matching) {
            matchingSince = -1;
        } else {
            if (matchingSince < 0) matchingSince = Engine::Time::GameTime();
            // Settled: destructions over, nothing falling and the refill done (or given up on).
            const bool settled = ISlotContent::gravityLockers().empty() && BoardAtRest() &&
                                 (BoardFilled() || Engine::Time::GameTime() - matchingSince > kSettleLimit);
            if (settled && Engine::Time::GameTime() - matchingSince > kSettleMinimum) {
                mode = PlayingMode::Wait;
                BoardSession::MoveSettled(UsedMoves);
            }
        }
        co_await Engine::NextFrame{};
    }
}

void StandInTapRule::Control(bool isBegan, bool, bool IsOverUI, Engine::Vector2 point) {
    if (!isBegan || IsOverUI) return;
    // A ray with no direction tests just the point itself, so it finds the collider under the
    // finger.
    Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(point, {0, 0});
    if (!hit.collider) return;
    if (Slot* slot = hit.collider->gameObject()->GetComponent<Slot>()) Match(slot);
}

void StandInTapRule::Control() {
    // The stand-in's autopilot taps the first slot that has a group.
    for (Slot* slot : Slot::allActive.Slots())
        if (Matcher(slot).size() >= 2) {
            Match(slot);
            return;
        }
}

// A flood fill with `open` as its stack; `group` doubles as the visited list, which keeps
// neighbours from adding each other forever. Neighbours are compared with the first chip's colour,
// not with the chip they were reached from. An unsuitable start gives an empty group and a lone
// chip a group of one, so callers ask for at least two.
std::vector<Slot*> StandInTapRule::Matcher(Slot* first) {
    std::vector<Slot*> group;
    if (!first || first->mask() || first->block() || !Groupable(first->chip())) return group;
    const ItemColor color = first->chip()->colored()->color();
    std::vector<Slot*> open{first};
    group.push_back(first);
    while (!open.empty()) {
        Slot* at = open.back();
        open.pop_back();
        for (Side side : Utils::straightSides) {
            auto it = at->nearSlot.find(side);
            Slot* next = it == at->nearSlot.end() ? nullptr : it->second.Get();
            if (!next || !next->isActiveSlot || next->mask() || next->block()) continue;
            if (std::find(group.begin(), group.end(), next) != group.end()) continue;
            IChip* chip = next->chip();
            if (!Groupable(chip) || chip->chipModifier()) continue;
            if (!ItemColorUtils::IsMatchWith(chip->colored()->color(), color)) continue;
            group.push_back(next);
            open.push_back(next);
        }
    }
    return group;
}

int StandInTapRule::Match(Slot* slot) {
    if (!slot) return 0;
    // Recorded before the checks, so refused taps count as well.
    lastTapped = slot->position;
    ++taps;
    if (GetMode() != PlayingMode::Wait || matching) {
        Log("Match Fail,PlayingMode:" + ToString(GetMode()) + ",matching:" + (matching ? "True" : "False"));
        return 0;
    }
    if (Slot::IsOccupied(slot) || !slot->GetCurrentContent()) return 0;
    std::vector<Slot*> group = Matcher(slot);
    if (group.size() < 2) {
        if (ISlotContent* content = slot->GetCurrentContent()) content->InvalidClick();
        return 0;
    }
    // One falling chip refuses the whole tap, before a move is spent or a chip is hit.
    for (Slot* s : group)
        if (s->chip() && s->chip()->falling) return 0;
    SessionInfo* session = SessionInfo::current.get();
    if (session) session->beginGravity = true;
    // The mode is still Wait while the slots are hit, so this flag is what turns away a Match call
    // made from within a hit.
    matching = true;
    // One move is spent whatever the group's size: a group of 4 with 20 moves left leaves 19 and
    // returns 4.
    if (session) session->BurnMove();
    for (Slot* s : group)
        s->Hit(HitReason::Matching, this);
    SetMode(PlayingMode::Matching);
    matching = false;
    return static_cast<int>(group.size());
}

bool StandInTapRule::IsThereAnyMoves() {
    for (Slot* slot : Slot::allActive.Slots())
        if (Matcher(slot).size() >= 2) return true;
    return false;
}

std::optional<std::vector<ItemColor>>
StandInTapRule::ColorGeneration(const std::vector<ItemColor>& colors,
                                const std::vector<std::pair<Side, ItemColor>>& nears, GenerationType type) {
    // The generation works on plain integers, so colours and sides are converted on the way in and
    // the answer on the way out. If a side occurs twice in `nears`, the later entry wins. An empty
    // answer is passed on as nullopt, and the draws go through SessionInfo::RandomColor, as the
    // rest of baking does.
    Baking::ColorList allowed;
    for (ItemColor c : colors)
        allowed.push_back(static_cast<int>(c));
    Baking::Nears near;
    for (auto [side, c] : nears)
        near[static_cast<int>(side)] = static_cast<int>(c);
    auto answer = Baking::TapRuleGeneration([](const Baking::ColorList& list) {
        return static_cast<int>(SessionInfo::RandomColor([&] {
            std::vector<ItemColor> out;
            for (int c : list)
                out.push_back(static_cast<ItemColor>(c));
            return out;
        }()));
    })(allowed, near, type);
    if (!answer) return std::nullopt;
    std::vector<ItemColor> out;
    for (int c : *answer)
        out.push_back(static_cast<ItemColor>(c));
    return out;
}

} // namespace Match3
