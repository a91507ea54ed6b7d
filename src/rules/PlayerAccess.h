#pragma once
#include <cstdint>

namespace Match3::PlayerAccess {

// The player's values as the rule reads them, safe before the start-up reply has filled the account
// (a headless run or a test without a player): the fallback stands in then.
bool HasPlayer();
int32_t Level(int32_t fallback);
void SetLevel(int32_t level);
int32_t Coins();
bool HasLifeBuff();
// A touch is down on a phone, or the primary mouse button is held.
bool PointerDown();

} // namespace Match3::PlayerAccess
