#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "src/rules/BoosterAccess.h"

namespace Match3 {

class LevelHelper;
class SessionInfo;

// The boosters a level starts with (those picked on the start panel and those a win streak earns),
// queued on the session so the level's first wait runs them; and the player's win streak, saved and
// cleared when a level starts, set on a win, cleared when the player gives up.
namespace StartBoosters {

// One booster to queue: its goods, where it came from, and whether the player pays one for it.
struct Queued {
    int32_t goodsId = 0;
    IBoosterLogic::Source source = IBoosterLogic::Source::None;
    bool takeFromPlayer = false;

    bool operator==(const Queued&) const = default;
};

// The goods a saved streak earns, in order: a rocket from 1, a bomb from 2, a rainbow ball from 3.
std::vector<int32_t> StreakBoosters(int32_t streak, int32_t rocket, int32_t bomb, int32_t rainbowBall);
// The front boosters (paid for unless the player holds their buff), then the earned ones (free).
std::vector<Queued> Plan(const std::vector<int32_t>& front, const std::vector<int32_t>& earned,
                         const std::function<bool(int32_t goodsId)>& hasBuff);
// The streak after a win at `levelBefore` (the player's level before it is raised).
int32_t StreakAfterWin(int32_t levelBefore, int32_t unlockLevel, int32_t oldStreak);

// Turns the helper's front boosters and the saved streak into boosters queued on the session; both
// lists are empty afterwards. A goods without a booster is skipped with an error line and not paid.
void GenerateBoosters(SessionInfo& session, LevelHelper& helper);
// The same onto a queue and its selected flag.
void GenerateBoosters(std::vector<Engine::Handle<ILiveContent>>& queue, bool& boosterSelected,
                      LevelHelper& helper);

// When a level starts: the player's streak is saved in the helper and set to 0.
void SaveStreakAtStart(LevelHelper& helper);
// On a win, before the player's level is raised.
void SetStreakOnWin(const LevelHelper& helper);
// When the player gives up: the streak goes to 0 again; answers the streak before the level.
int32_t GiveUpStreak();

} // namespace StartBoosters
} // namespace Match3
