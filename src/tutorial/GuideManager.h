#pragma once
#include <functional>

#include "src/app/D_MonoSingleton.h"
#include "src/board/kit/int2.h"

// The level guides. None is defined yet: a level's guide finishes at once and no guide view keeps a
// board position for itself.
class GuideManager : public D_MonoSingleton<GuideManager> {
public:
    // Runs the guide of `level`, then `finishCallback` (at once when the level has none).
    void StartLevelGuide(int level, const std::function<void()>& finishCallback);
    // A shown guide view reserves `position`.
    bool isBeenOccupied(Match3::int2 position) const;

    // Hands the rule and the board the guides' answers.
    static void Install();
};
