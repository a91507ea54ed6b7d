#pragma once
#include <string>
#include <vector>

#include "engine/templates/FieldSet.h"
#include "src/board/BoardEvent.h"
#include "src/board/BoardFwd.h"
#include "src/board/SceneAssistant.h"
#include "src/board/kit/Pair.h"

namespace Match3 {

// Which two bomb pieces (template names) make which mix piece (a mix template name).
struct BombMix {
    std::string firstBomb;
    std::string secondBomb;
    std::string mix;
    LV_FIELDS(BombMix, firstBomb, secondBomb, mix)

    // The two bombs in either order.
    Pair<std::string> pair() const { return {firstBomb, secondBomb}; }
};

// The board's settings component, one in the level scene: the falling tunables, the distance between
// slot centres, the combine durations and the bomb mixes. It also holds the run's random seed factor
// and the board's static events, through which pieces, goals, the rule and the statistics learn what
// happened on the board.
class Project : public SceneAssistant<Project> {
public:
    // The values a scene may author; enabling the component puts the play values in force.
    float chip_acceleration = 30;
    float chip_max_velocity = 27;
    float chip_start_velosity = 4.5f;
    float slot_offset = 0.96f;
    float combine_chip_expend_time = 0.2f;
    float combine_chip_combine_time = 0.3f;
    float combine_bonus_combine_time = 0.2f;
    std::vector<BombMix> bombMixes;
    LV_FIELDS(Project, chip_acceleration, chip_max_velocity, chip_start_velosity, slot_offset,
              combine_chip_expend_time, combine_chip_combine_time, combine_bonus_combine_time, bombMixes)

    static constexpr float kPlayAcceleration = 32;
    static constexpr float kPlayMaxVelocity = 27;
    static constexpr float kPlayStartVelocity = 4.5f;
    static constexpr float kPlaySlotOffset = 0.77f;

    Project();
    void OnEnable() override;

    // 0 until the first Project is created; then drawn once per run from 9 to 998.
    static int randomSeed() { return s_randomSeed; }

    // --- board events (listeners in the order added) -------------------------------------------
    static inline BoardEvent<ISlotContent*> onSlotContentPrepareToDestroy;
    static inline BoardEvent<ISlotContent*> onSlotContentDestroyed;
    static inline BoardEvent<> onSlotContentIncreate;
    static inline BoardEvent<> onSlotContentGenerated;
    static inline BoardEvent<> onChipCrush;
    static inline BoardEvent<> onStartWaitingNextMove;
    static inline BoardEvent<> onLevelComplete;
    static inline BoardEvent<> onLevelEnd;
    static inline BoardEvent<> onLevelFailed;
    static inline BoardEvent<> onAllTargetsIsReached;
    static inline BoardEvent<ISlotContent*> OnSingleTargetReached;
    static inline BoardEvent<> onReachedTheStar;

    // Removes every listener of every board event; the events stay.
    static void ClearDelegates();

    // Test side: forget the drawn seed.
    static void internal_ResetSeed() { s_randomSeed = 0; }

private:
    static inline int s_randomSeed = 0;
};

} // namespace Match3
