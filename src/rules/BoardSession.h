#pragma once
#include "engine/routine/Routine.h"

namespace Match3::BoardSession {

// Points the board's hooks at the current session and its rule (score, design, flags, match log).
void InstallHooks();
// The field build of the level scene (a routine that ends at once when the scene has no builder).
Engine::Routine CreateField();
// Called when play begins: logs the board's hash, so equal seeds can be compared.
void SessionStarted();
// Called when a move has settled: logs the board's hash after it.
void MoveSettled(int move);
// Takes the field of the level off the board (pieces, goals, slots, backgrounds).
void RemoveField();
// The board events of a level being left: failed, then ended; then every listener goes.
void RaiseLevelLeft();

} // namespace Match3::BoardSession
