#include "src/board/Project.h"

#include "engine/core/Random.h"
#include "engine/templates/ComponentRegistry.h"

namespace Match3 {

Project::Project() {
    // Drawn once per run: a level's colour mask is seeded by its number times this factor, so a level
    // keeps its colours within a run and usually changes them in the next.
    if (s_randomSeed == 0) s_randomSeed = Engine::Random::Range(9, 999);
}

void Project::OnEnable() {
    slot_offset = kPlaySlotOffset;
    chip_acceleration = kPlayAcceleration;
    chip_max_velocity = kPlayMaxVelocity;
    chip_start_velosity = kPlayStartVelocity;
}

void Project::ClearDelegates() {
    onSlotContentPrepareToDestroy.Clear();
    onSlotContentDestroyed.Clear();
    onSlotContentIncreate.Clear();
    onSlotContentGenerated.Clear();
    onChipCrush.Clear();
    onStartWaitingNextMove.Clear();
    onLevelComplete.Clear();
    onLevelEnd.Clear();
    onLevelFailed.Clear();
    onAllTargetsIsReached.Clear();
    OnSingleTargetReached.Clear();
    onReachedTheStar.Clear();
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::Project)
