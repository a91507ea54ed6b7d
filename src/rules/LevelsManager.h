#pragma once
#include "src/app/D_MonoSingleton.h"

// Starts levels. Until the board and its level sessions exist, starting a level means switching to
// the level scene with that level chosen: a level outside 1..levelMax has no design and is refused.
class LevelsManager : public D_MonoSingleton<LevelsManager> {
public:
    // A number below 1 means the player's current level. True when the level was started (or the
    // switch to the level scene begun).
    bool StartLevel(int levelNumber);
    int CurrentLevel() const { return m_currentLevel; }

private:
    int m_currentLevel = 0;
};
