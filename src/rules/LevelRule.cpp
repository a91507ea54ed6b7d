/*
 * Runs one level session as a chain of coroutines. The session routine builds the field, applies
 * the start steps, opens the analytics record and then loops over the mode pipeline, where each
 * stage names its successor through the pending request. A pipeline that ends without a request
 * ends the session, and EndOfSession takes the field down. Code that resumes after a wait checks a
 * handle to the rule before touching members, because the rule can be gone by then.
 */
#include "src/rules/LevelRule.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/Awaitables.h"
#include "src/app/DebugUtil.h"
#include "src/app/EventManager.h"
#include "src/board/Abilities.h"
#include "src/rules/BIMatch.h"
#include "src/rules/BoardSession.h"
#include "src/rules/BoosterAssistant.h"
#include "src/rules/ControlAssistant.h"
#include "src/rules/LevelAnalytics.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/LevelStatisticsHelper.h"
#include "src/rules/PlayerAccess.h"
#include "src/rules/RuleLoader.h"
#include "src/rules/RuleSeams.h"
#include "src/rules/SessionAssistant.h"
#include "src/rules/SessionInfo.h"
#include "src/rules/StartBoosters.h"
#include "src/storage/DataManager.h"

namespace Match3 {

namespace {
// The pipeline's "real" clock: unscaled, and virtual when the game runs headless.
float Now() { return static_cast<float>(Engine::Time::UnscaledTime()); }
} // namespace

// The base bonus ends at once, so BonusStage goes straight on to requesting the win.
Engine::Routine CompleteBonus::Logic() { co_return; }

// The parameter has been moved from by the time the body runs, so the member is the one called.
// The provider is kept because a finished coroutine cannot be restarted; Reset asks it for a new
// one.
LevelRule::Reactor::Reactor(Provider p, IReaction* r) : reaction(r), provider(std::move(p)) {
    if (provider) _logic = provider();
}

// Null entries are skipped. The lambdas copy the pointer, since the loop variable is gone by the
// time Reset calls them.
std::vector<LevelRule::Reactor> LevelRule::Reactor::GenerateRectionList(LevelRule& rule) {
    std::vector<Reactor> list;
    for (IReaction* reaction : rule.reactions)
        if (reaction) list.emplace_back([reaction] { return reaction->React(); }, reaction);
    if (SessionInfo* session = SessionInfo::current.get())
        for (IReactionProvider* provider : session->reactions)
            if (provider) list.emplace_back([provider] { return provider->GetReactorLogic(); }, nullptr);
    return list;
}

LevelRule::LevelRule() = default;
LevelRule::~LevelRule() = default;

void LevelRule::Initialize() {
    gameFailedAfterShuffle = false;
    // This flag is static, so initializing one rule clears it for all rules.
    gameFailUsedEnergy = false;
    Initialized = true;
    GuideAppearIfHas = false;
}

void LevelRule::Run() {
    StartCoroutine(_Session());
    StartCoroutine(_StatusCheck());
    if (ControlAssistant* control = ControlAssistant::main.Get())
        StartCoroutine(control->ControlRoutine(this));
    else
        Log("no touch control in the scene: taps are not read");
}

// A mode lent by the booster assistant hides the stored Booster mode from callers but does not
// change it.
PlayingMode LevelRule::GetMode() const {
    if (mode == PlayingMode::Booster)
        if (BoosterAssistant* assistant = BoosterAssistant::main(); assistant && assistant->boosterMode)
            return *assistant->boosterMode;
    return mode;
}

void LevelRule::SetMode(PlayingMode newMode) {
    // Tests the effective mode, so a booster that lends Wait lets a tap replace the stored Booster
    // mode.
    if (GetMode() != PlayingMode::Wait) {
        Engine::Log::Error("You can change playing mode only when current mode is Wait");
        return;
    }
    mode = newMode;
}

// Complete and Fail test the stored mode, unlike SetMode, so a Wait lent by a booster does not let
// them through. Outside Wait they do nothing and log nothing.
void LevelRule::Complete() {
    if (mode == PlayingMode::Wait) mode = PlayingMode::YouWin;
}
void LevelRule::Fail() {
    if (mode == PlayingMode::Wait) mode = PlayingMode::YouLose;
}

// These base routines finish immediately, so a wait on Shuffle or SessionModes passes straight on
// unless a concrete rule overrides them.
Engine::Routine LevelRule::_StatusCheck() { co_return; }
Engine::Routine LevelRule::Shuffle(bool) { co_return; }
Engine::Routine LevelRule::SessionModes(PlayingMode) { co_return; }

void LevelRule::Log(const std::string& text) const { DebugUtil::Log("LR:" + text); }
void LevelRule::MatchLog(const std::string& text) { DebugUtil::Log("MatchLR:" + text); }
void LevelRule::MatchLogError(const std::string& text) { DebugUtil::LogError("MatchLR:" + text); }

void LevelRule::Update() {
    // A recycle asked for while the session routine ran happens here, once it has ended: never from
    // inside the routine, whose frame the recycle would take away under it.
    if (_recycleWhenDone && !_sessionRunning) {
        // Cleared before the call, and followed by a return, because the recycle may take this
        // rule away and no member should be touched after it.
        _recycleWhenDone = false;
        RuleLoader::Recycle(this);
        return;
    }
    // skipBonus comes last because it has effects: it adds the score and sets isSkip, which then
    // keeps a second tap from adding the score again.
    if (!isSkip && PlayerAccess::PointerDown() && skipBonus()) RecomputeRewardAfterSkip();
}

Engine::Routine LevelRule::_Session() {
    Engine::Handle<LevelRule> self = this;
    // Cleared however the routine ends (also when its frame is dropped with the rule's routines).
    struct Running {
        Engine::Handle<LevelRule> rule;
        // Goes through the handle rather than a plain pointer, because the frame can be destroyed
        // after the rule itself.
        ~Running() {
            if (rule) rule->_sessionRunning = false;
        }
    } running{self};
    _sessionRunning = true;
    RuleSeams& seams = RuleSeams::Get();
    const int level = SessionInfo::current ? SessionInfo::current->level() : 0;
    Log("LevelRule Start,level:" + std::to_string(level));
    Log("CreateField");
    LevelStatisticsHelper::Inst()->StartLevel();
    seams.clearTargetPanelEnd();
    GuideAppearIfHas = false;
    co_await BoardSession::CreateField();
    co_await Engine::WaitForSeconds(0.2f);
    co_await Engine::WaitForSeconds(0.1f);
    // One check covers the three waits above, since nothing between them touches the rule.
    if (!self) co_return;

    reactions = seams.getReactions();
    Log("Finish CreateField");
    EventManager::Fire(EventManagerType::LevelCreated);
    seams.cameraResetRank();
    seams.cameraShowField();
    DataManager::Inst()->ChangedDataInLevel().Clear();
    LevelHelper& helper = *LevelHelper::Inst();
    helper.enterWithLifeBuff = PlayerAccess::HasLifeBuff();
    StartBoosters::SaveStreakAtStart(helper);

    // The callback holds a handle and fetches the session and helper afresh, so it does not depend
    // on this routine's frame still existing when the guide calls it.
    seams.startLevelGuide(level, [self] {
        if (!self) return;
        self->Log("Start Generate Front Boosters");
        if (SessionInfo::current) StartBoosters::GenerateBoosters(*SessionInfo::current, *LevelHelper::Inst());
        self->Log("Finish Generate Front Boosters");
    });

    // A guided level may start without a solution on purpose of its guide flag, so it is left
    // unshuffled. This runs before the record is opened and before play begins.
    if (!IsThereAnySolutions() && !guidingShuffle) {
        Log("After CreateField,No any solution");
        Log("Start Shuffle");
        co_await Shuffle(true);
        if (!self) co_return;
        Log("Finish Shuffle");
    }

    bIMatch = std::make_unique<BIMatch>();
    // Counts one entry of the player's level as a side effect, so it belongs here once per
    // session.
    LevelAnalytics::StartRecord(*bIMatch, level, TotalMoves, PlayerAccess::Level(level), helper.retryCount);
    if (SessionInfo::current) LevelAnalytics::BILevelTarget(*bIMatch, SessionInfo::current->goals);
    Log("Start Hide Loading Tip");
    Log("Fnish Hide Loading Tip");
    Log("Show Target panel");
    _levelAnimStateMachine = seams.startAnimStateMachine(this);
    Log("Close Target panel");
    co_await Engine::WaitForSeconds(0.5f);
    if (!self) co_return;

    EventManager::Fire(EventManagerType::PopShowTargetViewClose);
    GuideAppearIfHas = true;
    Log("Start Generator Corutinue");
    if (SessionAssistant* assistant = SessionAssistant::main()) assistant->StartGenerator();
    // From here on Complete and Fail can take effect, since they need the stored mode to be Wait.
    mode = PlayingMode::Wait;
    if (SessionInfo::current) SessionInfo::current->isPlaying = true;
    LevelStartTime = Now();
    BoardSession::SessionStarted();
    _hashedMoves = UsedMoves;
    Log("Start Session Pipeline");

    // A stage's request reaches the scheduler first (one frame), then the pipeline switches.
    while (true) {
        // Dropping the old request first is what lets the loop tell a stage that asked for nothing
        // from one that did. BonusStage asks for YouWin and the loop goes round; YouWinStage asks
        // for nothing, so the loop ends.
        _request.reset();
        co_await SessionPipeline(mode);
        if (!self) co_return;
        if (!_request) break;
        const PlayingMode next = *_request;
        co_await Engine::NextFrame{};
        if (!self) co_return;
        // Until this line the stored mode is still the old one, so anything reading it during the
        // extra frame sees the mode that just finished.
        mode = next;
    }
    EndOfSession();
}

// Playing and gravity are switched off before the field is removed, so they are not left on over
// an empty board. The session-over hook comes last and already finds SessionRunning false.
void LevelRule::EndOfSession() {
    Log("Session Pipeline Over");
    if (SessionInfo* session = SessionInfo::current.get()) {
        session->isPlaying = false;
        session->beginGravity = false;
    }
    BoardSession::RemoveField();
    Log("Remove Field");
    mode = PlayingMode::NA;
    RuleSeams::Get().exitAnimStateMachine(_levelAnimStateMachine.Get());
    _sessionRunning = false;
    RuleSeams::Get().sessionOver();
}

// The request is tested after each stage, so a stage that names a successor skips the rest of its
// mode.
Engine::Routine LevelRule::SessionPipeline(PlayingMode playingMode) {
    co_await PreSessionModes(playingMode);
    if (_request) co_return;
    co_await SessionModes(playingMode);
    if (_request) co_return;
    co_await PostSessionModes(playingMode);
}

Engine::Routine LevelRule::PostSessionModes(PlayingMode playingMode) {
    Log("Post Session mode: " + ToString(playingMode));
    switch (playingMode) {
    case PlayingMode::TargetChecking:
        if (!targetIsReached && SessionInfo::current && SessionInfo::current->IsCompleteTarget()) {
            Log("Complete Target Reached");
            targetIsReached = true;
        }
        // Reached only when the earlier stages of target checking asked for no other mode.
        Request(PlayingMode::Bonus);
        co_return;
    case PlayingMode::Gravity:
        Request(PlayingMode::Matching);
        co_return;
    case PlayingMode::Wait:
        co_await PostWait();
        co_return;
    default:
        co_return;
    }
}

// Idles a frame at a time while the mode is Wait and no booster is queued. It leaves in one of
// three ways: to Shuffle when the board is stuck, to the mode set by a tap, Complete or Fail, or
// to Booster.
Engine::Routine LevelRule::PostWait() {
    Engine::Handle<LevelRule> self = this;
    Log("Enter Post Wait");
    float hintClock = Now();
    float checkClock = Now();
    while (self) {
        // Read again on each pass, because the current session can change while a frame goes by.
        SessionInfo* session = SessionInfo::current.get();
        const bool noBooster = !session || session->mBooster.empty();
        if (GetMode() == PlayingMode::Wait && noBooster) {
            co_await Engine::NextFrame{};
            if (!self) co_return;
            if (Now() - hintClock > kHintInterval) {
                hintClock = Now();
                showTheBestHelper();
            }
            // The clock moves only when a check is made. Entered at second 100, the first check
            // falls just after 101.5; if a guided shuffle holds it back, it runs on the first pass
            // after the guide flag drops.
            if (Now() - checkClock > kStuckCheckInterval && !guidingShuffle) {
                checkClock = Now();
                if (!IsThereAnySolutions() && !matching) {
                    Log("Go to Shuffle From Post Wait");
                    Request(PlayingMode::Shuffle);
                    co_return;
                }
            }
            continue;
        }
        if (noBooster) {
            Log("Goto next mode:" + ToString(GetMode()));
            startTime = lastTime = Now();
            // The mode the tap (or Complete/Fail) set; the session routine takes it as the request.
            _request = GetMode();
            // NA is no mode to switch to; with the request empty the session loop ends.
            if (*_request == PlayingMode::NA) _request.reset();
            co_return;
        }
        Log("Goto Booster From Wait");
        // A queued booster goes first, even when the mode has changed as well.
        Request(PlayingMode::Booster);
        co_return;
    }
}

} // namespace Match3
