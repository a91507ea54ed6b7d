/*
 * Joins the board's code to the running session. InstallHooks fills the board's callbacks, which
 * look up the current session, assistant or rule when called, so they follow a change of session
 * without being installed again. The remaining functions build and remove the field, log its hash
 * at the start and after moves, and raise the closing events.
 */
#include "src/rules/BoardSession.h"

#include "engine/core/Log.h"
#include "src/board/BoardHooks.h"
#include "src/board/Project.h"
#include "src/board/field/FieldAssistant.h"
#include "src/rules/BIMatch.h"
#include "src/rules/BoardHash.h"
#include "src/rules/LevelAnalytics.h"
#include "src/rules/SessionAssistant.h"
#include "src/rules/SessionInfo.h"

namespace Match3::BoardSession {

namespace {

// Null both when there is no session and when the session's rule is gone, so callers test one
// result for both cases.
LevelRule* Rule() {
    SessionInfo* session = SessionInfo::current.get();
    return session ? session->rule.Get() : nullptr;
}

} // namespace

void InstallHooks() {
    BoardHooks& h = BoardHooks::Get();
    // Points scored while no session exists are dropped.
    h.addScorePoint = [](int points) {
        if (SessionInfo* session = SessionInfo::current.get()) session->AddScorePoint(points);
    };
    // Hands out the address of the session's own design, so the pointer must not be kept beyond
    // that session.
    h.design = []() -> LevelDesign* {
        SessionInfo* session = SessionInfo::current.get();
        return session ? &session->design() : nullptr;
    };
    h.activeArea = []() -> std::optional<area> {
        SessionInfo* session = SessionInfo::current.get();
        if (!session) return std::nullopt;
        return session->activeArea();
    };
    h.isPlaying = [] {
        SessionInfo* session = SessionInfo::current.get();
        return session && session->isPlaying;
    };
    h.levelArea = []() -> std::optional<area> {
        SessionInfo* session = SessionInfo::current.get();
        if (!session) return std::nullopt;
        return session->design().area();
    };
    h.sessionEnabled = [] {
        SessionAssistant* assistant = SessionAssistant::main();
        return assistant && assistant->IsActiveAndEnabled();
    };
    h.registerSlotGenerator = [](int column, ISlotModifier* generator) {
        if (SessionAssistant* assistant = SessionAssistant::main())
            assistant->registerSlotGenerator(column, generator);
    };
    h.beginGravity = [] {
        SessionInfo* session = SessionInfo::current.get();
        return session && session->beginGravity;
    };
    // This flag and the ones below read false without a rule, so board code sees an idle state,
    // not an error.
    h.matching = [] { return Rule() && Rule()->matching; };
    h.combinating = [] { return Rule() && Rule()->combinating; };
    h.shuffling = [] { return Rule() && Rule()->shuffling; };
    h.guidingShuffle = [] { return Rule() && Rule()->guidingShuffle; };
    h.isSkip = [] { return Rule() && Rule()->isSkip; };
    h.matchLog = [](const std::string& line) { LevelRule::MatchLog(line); };
    // The sink receives a getter instead of a record, because the record belongs to a rule that
    // may be replaced or absent.
    h.addLevelCounter = LevelAnalytics::CounterSink([]() -> BIMatch* { return Rule() ? Rule()->bIMatch.get() : nullptr; });
}

Engine::Routine CreateField() {
    FieldAssistant* field = FieldAssistant::main();
    if (!field) {
        Engine::Log::Error("The level scene holds no field builder: no board is built");
        co_return;
    }
    // Awaited, so this routine ends only after the field's own build has ended.
    co_await field->CreateField();
}

// The level is logged as 0 when there is no current session.
void SessionStarted() {
    // Always logged (not only in debug builds): runs of one seed are compared by this line.
    Engine::Log::Info("Board hash " + HashText(CurrentBoardHash()) + " at the start of level " +
                      std::to_string(SessionInfo::current ? SessionInfo::current->level() : 0));
}

void MoveSettled(int move) {
    Engine::Log::Info("Board hash " + HashText(CurrentBoardHash()) + " after move " + std::to_string(move));
}

void RemoveField() {
    if (FieldAssistant* field = FieldAssistant::main()) field->RemoveField();
}

void RaiseLevelLeft() {
    Project::onLevelFailed.Invoke();
    Project::onLevelEnd.Invoke();
    // Must come last: cleared earlier, the two events above would reach no listeners.
    Project::ClearDelegates();
}

} // namespace Match3::BoardSession
