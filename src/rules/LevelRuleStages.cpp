/*
 * Walks one move through the play modes: PreSessionModes picks the stage routine for a mode, and a
 * stage passes control on by calling Request with the next mode. A plain move runs Matching,
 * Reaction, TargetChecking, ResourceChecking, Shuffle and back to Wait, leaving that loop when the
 * targets are met or the moves run out. WaitStage prepares the reactors and the move count that
 * ReactionStage checks, so it has to run before the move they belong to. ReactionStage,
 * ShuffleStage and BoosterStage hold a handle to the rule and test it after waiting, because the
 * rule can be destroyed while they are suspended.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/Awaitables.h"
#include "engine/routine/Coroutine.h"
#include "engine/routine/RoutineTask.h"
#include "src/app/EventManager.h"
#include "src/board/IChip.h"
#include "src/board/ISlotContent.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/board/kit/WaitWithDelay.h"
#include "src/rules/BIMatch.h"
#include "src/rules/BoardSession.h"
#include "src/rules/BoosterAssistant.h"
#include "src/rules/LevelAnalytics.h"
#include "src/rules/LevelRule.h"
#include "src/rules/PlayerAccess.h"
#include "src/rules/RuleSeams.h"
#include "src/rules/SessionInfo.h"
#include "src/tables/Table.h"
#include "src/tables/TableBI.h"
#include "src/ui/UIManager.h"

// The stages of one move: what each mode does before it hands over to the next.

namespace Match3 {

namespace {

// A routine held elsewhere, handed over to be awaited.
Engine::Routine Take(Engine::Routine& routine) { return std::move(routine); }

// Steps `routine` on `host` until it ends, skipping whatever it waits for. A routine that is still
// not done after many steps (it waits on a condition nothing in this frame changes) is left to the
// scheduler, with an error line, rather than spinning for ever.
void RunAtOnce(Engine::Component& host, Engine::Routine routine) {
    if (!routine) return;
    // The shared pointer keeps the task alive while it is stepped here, even if a step makes the
    // host drop it.
    std::shared_ptr<Engine::RoutineTask> task = host.StartCoroutine(std::move(routine)).Weak().lock();
    constexpr int kMaxSteps = 10000;
    for (int step = 0; task && !task->IsFinished(); ++step) {
        // Reached after 10000 resumes (steps 0 to 9999) without an end.
        if (step == kMaxSteps) {
            Engine::Log::Error("LR:a reaction did not end within its frame; it goes on with the scheduler");
            return;
        }
        task->Resume();
    }
}

float Now() { return static_cast<float>(Engine::Time::UnscaledTime()); }

// Without a session this is 0, which the stages below treat as out of moves.
int MovesLeft() { return SessionInfo::current ? SessionInfo::current->GetMovesCount() : 0; }
bool TargetComplete() { return SessionInfo::current && SessionInfo::current->IsCompleteTarget(); }

bool AnyOf(const std::vector<IChip*>& chips, bool (*test)(IChip*)) {
    return std::any_of(chips.begin(), chips.end(), [&](IChip* chip) { return chip && test(chip); });
}

// An installed seam replaces the board scan. The scan keeps chips that are also default slot
// content, so special chips without that interface are left out.
std::vector<IChip*> SimpleChips() {
    RuleSeams& seams = RuleSeams::Get();
    if (seams.simpleChips) return seams.simpleChips();
    std::vector<IChip*> chips;
    for (Slot* slot : Slot::all.Slots())
        if (IChip* chip = slot->chip(); chip && dynamic_cast<IDefaultSlotContent*>(chip)) chips.push_back(chip);
    return chips;
}

bool AnyChipFalling() {
    for (Slot* slot : Slot::all.Slots())
        if (IChip* chip = slot->chip(); chip && chip->falling) return true;
    return false;
}

// Sets prepareFalling on `chips`, then waits while any still has it (gravity clears it).
Engine::Routine LetFall(std::function<std::vector<IChip*>()> chips) {
    // The list is fetched again for every check instead of being kept, so a chip destroyed during
    // the wait drops out and is not read through an old pointer. The wait ends only if gravity
    // keeps running meanwhile.
    for (IChip* chip : chips())
        if (chip) chip->prepareFalling = true;
    while (AnyOf(chips(), [](IChip* c) { return c->prepareFalling; }))
        co_await Engine::NextFrame{};
}

} // namespace

void LevelRule::PreSessionLog(PlayingMode playingMode) const { Log("PreSessonMode: " + ToString(playingMode)); }

// The stage is awaited, so this routine ends only when the stage has. Matching is short enough to
// be handled in place: it lets gravity begin, then asks for Reaction.
Engine::Routine LevelRule::PreSessionModes(PlayingMode playingMode) {
    switch (playingMode) {
    case PlayingMode::Wait:
        co_await WaitStage();
        break;
    case PlayingMode::Matching:
        PreSessionLog(playingMode);
        if (SessionInfo::current) SessionInfo::current->beginGravity = true;
        Request(PlayingMode::Reaction);
        break;
    case PlayingMode::Reaction:
        co_await ReactionStage();
        break;
    case PlayingMode::TargetChecking:
        co_await TargetCheckingStage();
        break;
    case PlayingMode::ResourceChecking:
        co_await ResourceCheckingStage();
        break;
    case PlayingMode::Shuffle:
        co_await ShuffleStage();
        break;
    case PlayingMode::Booster:
        co_await BoosterStage();
        break;
    case PlayingMode::Bonus:
        co_await BonusStage();
        break;
    case PlayingMode::YouWin:
        co_await YouWinStage();
        break;
    case PlayingMode::YouLose:
        co_await YouLoseStage();
        break;
    case PlayingMode::NA:
    case PlayingMode::Gravity:
        PreSessionLog(playingMode);
        break;
    }
}

Engine::Routine LevelRule::WaitStage() {
    PreSessionLog(PlayingMode::Wait);
    // The board hash after every settled move, so equal seeds can be compared move by move.
    if (UsedMoves != _hashedMoves) {
        _hashedMoves = UsedMoves;
        BoardSession::MoveSettled(UsedMoves);
    }
    startTime = lastTime = Now();
    Project::onStartWaitingNextMove.Invoke();
    // The count the session will show once exactly one move is spent. With 20 moves left this
    // stores 19, and ReactionStage runs the reactors only if it then finds 19; a booster that
    // costs no move leaves 20, so they stay unused.
    eachMoveReaction = MovesLeft() - 1;
    reactors = Reactor::GenerateRectionList(*this);
    RuleSeams::Get().clearTriggeredInThisMove();
    Log("Pre Wait,move:" + std::to_string(RemainMoves));
    // Nothing here waits; this statement is what makes the function a coroutine and gives it a
    // Routine to return.
    co_return;
}

// Holds the move back until condemned gravity lockers are gone and the ingredients have settled,
// then runs the move's reactors and asks for the goals to be checked. A later pass in the same
// move finds the reactor list empty and goes straight on.
Engine::Routine LevelRule::ReactionStage() {
    Engine::Handle<LevelRule> self = this;
    PreSessionLog(PlayingMode::Reaction);
    RuleSeams& seams = RuleSeams::Get();
    auto condemnedLocker = [] {
        for (ILiveContent* locker : ISlotContent::gravityLockers())
            if (auto* content = dynamic_cast<ISlotContent*>(locker); content && content->willbeDestroyed) return true;
        return false;
    };
    while (condemnedLocker()) {
        co_await Engine::NextFrame{};
        if (!self) co_return;
    }
    if (!seams.ingredients().empty()) {
        Log("Waiting For Ingredint Falling");
        co_await WaitForIngredint();
        if (!self) co_return;
    }
    if (!reactors.empty() && eachMoveReaction == MovesLeft()) {
        // Each reaction of the move runs once, in order, to its end within this frame: its waits are
        // not honoured.
        while (!reactors.empty()) {
            // The reactor is moved out and erased before it runs, so a reaction that changes the
            // list, or destroys the rule, cannot pull it away from under its own routine.
            Reactor reactor = std::move(reactors.front());
            reactors.erase(reactors.begin());
            RunAtOnce(*this, Take(reactor.logic()));
            if (!self) co_return;
        }
        seams.clearCrushed();
    }
    if (seams.takeFlowerIncrease()) Project::onSlotContentIncreate.Invoke();
    Request(PlayingMode::TargetChecking);
}

// Waits in rounds: let the ingredients fall, wait until none is about to be collected, then let
// them fall once more, since the board may have moved during collecting.
Engine::Routine LevelRule::WaitForIngredint() {
    RuleSeams& seams = RuleSeams::Get();
    auto ingredients = [&seams] { return seams.ingredients(); };
    co_await Engine::WaitForSeconds(0.05f);
    co_await LetFall(ingredients);
    // The falling flag means something only after prepareFalling is cleared; tested earlier, it
    // could be false simply because gravity had not reached the chip yet.
    while (AnyOf(ingredients(), [](IChip* c) { return c->falling; }))
        co_await Engine::NextFrame{};
    while (true) {
        bool collecting = false;
        for (IChip* chip : ingredients())
            if (chip && seams.willBeCollected(chip)) collecting = true;
        if (!collecting) break;
        co_await Engine::NextFrame{};
    }
    co_await LetFall(ingredients);
    while (AnyOf(ingredients(), [](IChip* c) { return c->falling; }))
        co_await Engine::NextFrame{};
}

// Takes the panel's own duration plus one second before and one after, so a 2 second panel holds
// the caller for about 4. The panel is closed through the same route that opened it, seam or UI
// manager.
Engine::Routine LevelRule::ShowAllGoalsPanel() {
    Engine::Handle<LevelRule> self = this;
    RuleSeams& seams = RuleSeams::Get();
    static const std::string kPanel = "Prefab/PlayUI/Panel/AllGoalCompletePanel";
    co_await Engine::WaitForSeconds(1.f);
    BaseUI* panel = seams.openPanel ? seams.openPanel(kPanel, {}) : UIManager::Inst()->ShowUI(kPanel);
    co_await Engine::WaitForSeconds(seams.panelDuration(panel));
    if (!self) co_return;
    if (seams.closePanel)
        seams.closePanel(kPanel);
    else
        UIManager::Inst()->CloseUI(kPanel);
    co_await Engine::WaitForSeconds(1.f);
}

Engine::Routine LevelRule::TargetCheckingStage() {
    PreSessionLog(PlayingMode::TargetChecking);
    Log("Waiting For Destroying slotContent");
    // Reported on every check, whether or not the targets are met.
    if (bIMatch && SessionInfo::current) LevelAnalytics::BITargetResult(*bIMatch, SessionInfo::current->goals, UsedMoves);
    if (!TargetComplete()) {
        Log("Go to mode ResourceChecking");
        Request(PlayingMode::ResourceChecking);
        co_return;
    }
    EventManager::Fire(EventManagerType::LevelComplete);
    Project::onAllTargetsIsReached.Invoke();
    Log("All Targets Is Reached");
    co_await ShowAllGoalsPanel();
}

// Moves left lead to Shuffle. With none left, a level whose row has bonusLevel of 1 or more shows
// the panel and goes to Bonus, and any other level is lost.
Engine::Routine LevelRule::ResourceCheckingStage() {
    PreSessionLog(PlayingMode::ResourceChecking);
    if (MovesLeft() >= 1) {
        Log("Go to Shuffle");
        Request(PlayingMode::Shuffle);
        co_return;
    }
    const int level = PlayerLevel();
    const auto* row = Table::LevelInfo.Get(level);
    if (!row) {
        // Without its row the level cannot be a bonus level; it ends as any level out of moves.
        Engine::Log::Error("LR:no level information row for level " + std::to_string(level));
    }
    if (!row || row->bonusLevel < 1) {
        Log("Go to Lose");
        Request(PlayingMode::YouLose);
        co_return;
    }
    co_await ShowAllGoalsPanel();
    Log("Go to Bonus");
    Request(PlayingMode::Bonus);
}

// Makes sure the player has something to play. Shuffling is the last resort: the board is first
// given time to settle, as falling chips may create a move by themselves.
Engine::Routine LevelRule::ShuffleStage() {
    Engine::Handle<LevelRule> self = this;
    PreSessionLog(PlayingMode::Shuffle);
    co_await Engine::NextFrame{};
    if (!self) co_return;
    // Read before the waits and the shuffle; the same value goes into the no-way-out report at the
    // end.
    const int moveCount = MovesLeft();
    const bool anyMoves = IsThereAnyMoves();
    const bool complete = TargetComplete();
    Log("moveCount:" + std::to_string(moveCount) + ",isthereAnyMoves:" + (anyMoves ? "True" : "False") +
        ",isCompleteTarget" + (complete ? "True" : "False") + ":");
    if (complete || anyMoves || moveCount < 1) {
        Request(PlayingMode::Wait);
        co_return;
    }
    Log("waiting global shuffling or combinating");
    // The handle is tested first, so the two member flags are not read once the rule is gone.
    while (self && (shuffling || combinating))
        co_await Engine::NextFrame{};
    if (!self) co_return;
    Log("waiting simpleChip Falling down");
    co_await LetFall(SimpleChips);
    if (!self) co_return;
    // Settled: no chip at all has been falling for a second.
    co_await WaitWithDelay::Until([] { return !AnyChipFalling(); }, 1.f);
    if (!self) co_return;
    // A move turned up while the chips settled. Going through TargetChecking instead of Wait has
    // the goals and moves judged again on the settled board before play resumes.
    if (IsThereAnyMoves()) {
        Log("Goto mode  PlayingMode.TargetChecking");
        Request(PlayingMode::TargetChecking);
        co_return;
    }
    Log("Start shuffle");
    co_await Shuffle(false);
    if (!self) co_return;
    if (IsThereAnySolutions()) {
        Request(PlayingMode::Wait);
        co_return;
    }
    Log("After shuffle, still no any solution");
    // Set before the request, so the flag already stands when the lose mode starts.
    gameFailedAfterShuffle = true;
    LevelAnalytics::SendNoWayOut(PlayerLevel(), moveCount);
    Request(PlayingMode::YouLose);
}

Engine::Routine LevelRule::BoosterStage() {
    Engine::Handle<LevelRule> self = this;
    PreSessionLog(PlayingMode::Booster);
    BoosterAssistant* assistant = BoosterAssistant::main();
    // Cleared before the run because it is read after it; a true left by an earlier booster would
    // send this one back to Wait.
    if (assistant) assistant->CancelBooster = false;
    SessionInfo* session = SessionInfo::current.get();
    if (session && !session->mBooster.empty()) {
        Log("Prepare Booster");
        if (assistant)
            co_await assistant->Run(session->mBooster);
        else
            Engine::Log::Error("LR:boosters queued without a booster assistant");
        if (!self) co_return;
    }
    // Fired while the queue is still filled, so listeners can read which boosters were used. The
    // session and the assistant are then looked up afresh, since either may have changed during
    // the run.
    EventManager::Fire(EventManagerType::BoosterOver);
    if (SessionInfo::current) SessionInfo::current->mBooster.clear();
    assistant = BoosterAssistant::main();
    if (assistant && assistant->CancelBooster) {
        Log("Cancle Booster");
        Request(PlayingMode::Wait);
        co_return;
    }
    Log("Use Booster");
    Request(PlayingMode::Matching);
}

} // namespace Match3
