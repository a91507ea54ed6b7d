#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "src/board/BoardFwd.h"
#include "src/board/ItemColor.h"
#include "src/board/design/LevelDesign.h"
#include "src/board/kit/area.h"
#include "src/rules/LevelRule.h"

namespace Match3 {

class IReactionProvider;

// The state of the one level being played: its own copy of the design, the rule that runs it, the
// goals, queued boosters, reactions, score and stars, and the colour mask. Creating one copies the
// design, loads the rule and bakes the design's unknown colours. Nothing of it is stored.
class SessionInfo {
public:
    enum class SelectMoveBooster { Wait = 0, Use = 1, UnUse = 2 };

    // The session being played; replaced by each start.
    static inline std::unique_ptr<SessionInfo> current;
    static inline const std::string sessionSaveKey = "lastSession";
    // Where the rule object comes from.
    static inline const std::string RulePath = "Match3Submodule/Export/Match/Main/MatchClick";
    // Whether a goal is complete; goals live above the rules, which install this.
    static inline std::function<bool(ILevelGoal*)> GoalIsComplete;
    // The goal id of a goal's info (for GetGoal); installed with GoalIsComplete.
    static inline std::function<int(ILevelGoal*)> GoalId;
    // How much a slot is worth to a goal (the move finder's scores); installed with GoalIsComplete.
    static inline std::function<int(ILevelGoal*, Slot*)> GoalAssess;
    // What is wrong with a goal record for this level's colours (empty when nothing): a session is not
    // made for a design whose goals ask for colours the level does not play. Installed by the goals.
    static inline std::function<std::string(const LevelGoalInfo&, const std::map<ItemColor, ItemColor>&)>
        GoalRecordProblem;

    SelectMoveBooster selectMoveBoosterResult = SelectMoveBooster::Wait;
    bool baked = false;
    std::vector<ILevelGoal*> goals;
    std::vector<IReactionProvider*> reactions;
    Engine::Handle<LevelRule> rule;
    std::vector<Engine::Handle<ILiveContent>> mBooster;
    bool isPlaying = false;
    bool beginGravity = false;
    int32_t score = 0;
    std::map<ItemColor, ItemColor> colorMask;
    bool boosterSelected = false;
    int32_t starCount = 0;

    // Copies the design (with the carried-over extra moves), loads the rule and bakes the colours.
    // Throws std::runtime_error when the design breaks a session's limits or no rule can be loaded.
    explicit SessionInfo(const LevelDesign& design);
    ~SessionInfo();
    SessionInfo(const SessionInfo&) = delete;
    SessionInfo& operator=(const SessionInfo&) = delete;

    const area& activeArea() const { return _activeArea; }
    LevelDesign& design() { return _design; }
    const LevelDesign& design() const { return _design; }

    int level() const { return _design.number; }
    int GetMovesCount() const;
    bool OutOfLimit() const { return GetMovesCount() < 1; }
    bool BurnMove();
    void AddMove();
    void AddScorePoint(int points);
    int GetStarCount() const;
    void ReachTheThiedStar() { score = _design.thirdStarScore; }
    int GetScore() const { return score; }
    const std::vector<ILevelGoal*>& GetGoals() const { return goals; }
    ILevelGoal* GetGoal(int goalId) const;
    bool IsCompleteTarget();
    void AddReaction(IReactionProvider* provider) { reactions.push_back(provider); }
    const std::vector<IReactionProvider*>& GetReactions() const { return reactions; }

    bool SetDesign(const LevelDesign& design);
    bool SetMask(const std::map<ItemColor, ItemColor>& mask);
    bool IsBaked() const { return baked; }
    bool DeepIndexUpdate() const { return false; }
    void Save() {}
    static void RemoveSavedSession();

    // Extra moves carried into the next session (bought after a loss); reset when a session takes them.
    static inline int ExtraMove = 0;
    // The uniform pick baking uses; the engine's seeded random by default.
    static ItemColor RandomColor(const std::vector<ItemColor>& colors);

    // Bakes once more (rule, counters, area and, when asked, the colours); what creation runs.
    void Bake(bool bakeColors);

private:
    void BakeColors();

    bool _isCompleteTarget = false;
    area _activeArea;
    LevelDesign _design;
};

} // namespace Match3
