#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/routine/Routine.h"
#include "src/board/ILiveContent.h"
#include "src/board/ItemColor.h"
#include "src/board/kit/Side.h"
#include "src/rules/ColorBaking.h"
#include "src/rules/PlayingMode.h"

class BaseUI;

namespace Match3 {

class BIMatch;
class CompleteBonus;
class IReaction;

// The rule of one level session: the board object that owns the session's routines, the move
// counters and the flags pieces and gravity read. Its session routine builds the field and then runs
// the play pipeline: each mode is handled by a pre-session, a session and a post-session stage, and a
// stage ends its mode by requesting the next one (which the session routine switches to one frame
// later). A concrete rule answers taps and chooses colours for baking.
class LevelRule : public ILiveContent {
public:
    using GenerationType = Baking::GenerationType;

    // One end-of-move reaction to run after the current move: made from a piece reaction or from a
    // session's reaction provider (then `reaction` is none).
    class Reactor {
    public:
        using Provider = std::function<Engine::Routine()>;
        Reactor(Provider provider, IReaction* reaction);
        void Reset() { _logic = provider(); }
        Engine::Routine& logic() { return _logic; }
        IReaction* reaction = nullptr;
        Provider provider;

        // The rule's reactions in order, then the current session's providers in order.
        static std::vector<Reactor> GenerateRectionList(LevelRule& rule);

    private:
        Engine::Routine _logic;
    };

    // The level's animation state machine; the level screens install what it does.
    Engine::Handle<Engine::Component> _levelAnimStateMachine;
    bool targetIsReached = false;
    bool isSkip = false;
    bool shuffling = false;
    bool combinating = false;
    float LevelStartTime = 0;
    int32_t TotalMoves = 0;
    int32_t UsedMoves = 0;
    int32_t RemainMoves = 0;
    bool matching = false;
    bool guidingShuffle = false;
    std::unique_ptr<BIMatch> bIMatch;
    PlayingMode mode = PlayingMode::NA;
    int32_t LittleMatchCount = 0;
    bool gameFailedAfterShuffle = false;
    static inline bool gameFailUsedEnergy = false;
    bool Initialized = false;
    bool GuideAppearIfHas = false;
    std::vector<IReaction*> reactions;
    std::vector<Reactor> reactors;
    int32_t eachMoveReaction = -1;
    float startTime = 0;
    float lastTime = 0;
    Engine::Handle<CompleteBonus> bonus;

    LevelRule();
    ~LevelRule() override;

    void Initialize() override;

    // Starts the session routine, the status check and the touch control routine on this rule.
    virtual void Run();

    // The mode; while boosters run and one lends the rule a mode, that mode.
    PlayingMode GetMode() const;
    // Only from Wait; anything else is logged as an error and dropped.
    void SetMode(PlayingMode newMode);
    void Complete();
    void Fail();

    // Keeps the board hints up to date; the base ends at once.
    virtual Engine::Routine _StatusCheck();
    virtual void showTheBestHelper() {}
    virtual void HideTheBestHelper() {}

    // One frame of touch input: began, held, over the interface, the point in board coordinates.
    virtual void Control(bool isBegan, bool isPress, bool IsOverUI, Engine::Vector2 point) = 0;
    // One autopilot step.
    virtual void Control() = 0;
    virtual bool IsThereAnyMoves() = 0;
    virtual bool IsThereAnySolutions() = 0;
    // Colours for a slot of unknown colour at baking: allowed colours, neighbours by side, the mode.
    virtual std::optional<std::vector<ItemColor>>
    ColorGeneration(const std::vector<ItemColor>& colors,
                    const std::vector<std::pair<Side, ItemColor>>& nears, GenerationType type) = 0;
    // Rearranges the plain chips until a move exists; the base leaves the board as it is.
    virtual Engine::Routine Shuffle(bool immediate);

    void Log(const std::string& text) const;
    static void MatchLog(const std::string& text);
    static void MatchLogError(const std::string& text);

    void PreloadAsset() {}
    void showTimeInterval() {}

    // The pipeline of one mode and its three stages. A stage requests the next mode with
    // Request(mode) and ends; the pipeline then stops and the session routine switches a frame later.
    Engine::Routine SessionPipeline(PlayingMode playingMode);
    Engine::Routine PreSessionModes(PlayingMode playingMode);
    virtual Engine::Routine SessionModes(PlayingMode playingMode);
    Engine::Routine PostSessionModes(PlayingMode playingMode);
    Engine::Routine WaitForIngredint();

    // The bonus skip asked once per frame; answers whether the skip was taken.
    bool skipBonus();
    static void CheckNewInnerProps(int level);

    // The mode the running pipeline asked for; none while it goes on.
    std::optional<PlayingMode> requestedMode() const { return _request; }
    // Whether the session routine is still running.
    bool SessionRunning() const { return _sessionRunning; }
    // The session routine itself is quitting the session (end of a win or a loss): a recycle then
    // waits for the routine to end. A quit from outside (the level scene going away) recycles at once.
    bool RecycleMustWait() const { return _sessionRunning && _quittingFromRoutine; }
    // Asked by the rule loader: recycle once the session routine has ended.
    void RecycleWhenDone() { _recycleWhenDone = true; }

    void Update() override;

    // The waiting stage's cadences, in unscaled (virtual when headless) seconds.
    static constexpr float kHintInterval = 6.f;
    static constexpr float kStuckCheckInterval = 1.5f;

protected:
    // The session routine: builds the field and plays until the level ends.
    virtual Engine::Routine _Session();
    // A stage's request for the next mode (NA is not one: the stage goes on).
    void Request(PlayingMode next) {
        if (next != PlayingMode::NA) _request = next;
    }

private:
    Engine::Routine WaitStage();
    Engine::Routine ReactionStage();
    Engine::Routine TargetCheckingStage();
    Engine::Routine ResourceCheckingStage();
    Engine::Routine ShuffleStage();
    Engine::Routine BoosterStage();
    Engine::Routine BonusStage();
    Engine::Routine YouWinStage();
    Engine::Routine YouLoseStage();
    Engine::Routine PostWait();
    Engine::Routine ShowAllGoalsPanel();
    void PreSessionLog(PlayingMode playingMode) const;
    void EndOfSession();
    void RecomputeRewardAfterSkip();
    // SessionAssistant::Quit from inside the session routine.
    void QuitFromRoutine();
    int PlayerLevel() const;

    std::optional<PlayingMode> _request;
    bool _sessionRunning = false;
    bool _recycleWhenDone = false;
    bool _quittingFromRoutine = false;
    // The moves the board hash was last logged after.
    int32_t _hashedMoves = 0;
};

} // namespace Match3
