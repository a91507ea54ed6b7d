#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Match3 {

// The analytics record of one level session: what the level was, how it was entered, its goals and
// their progress, the boosters and special pieces used, and how it ended. It lives while the level
// runs and is not sent anywhere; the rule, the tap rule, the boosters, the slots and the quit panel
// fill it.
class BIMatch {
public:
    using Text = std::optional<std::string>;

    Text Target1Result, Target2Result, Target3Result, Target4Result;
    Text LevelTarget1, LevelTarget2, LevelTarget3, LevelTarget4;
    int32_t LevelStartTime = 0;
    int32_t LevelEndTime = 0;
    int32_t LevelId = 0;
    int32_t LevelMove = 0;
    int32_t EnterTime = 0;
    Text EnterMode;
    int32_t PlayerMove = 0;
    int32_t Coin = 0;
    int32_t Cash = 0;
    int32_t BoostPlayOn = 0;
    int32_t ShuffleTime = 0;
    Text LevelResult;
    int32_t boostRocket = 0;
    int32_t boostBomb = 0;
    int32_t bootsDisco = 0;
    int32_t boostHammer = 0;
    int32_t boostCropper = 0;
    int32_t boostWeight = 0;
    int32_t boostTnt = 0;
    int32_t boostPlayOn = 0;
    int32_t totalBoostTarget = 0;
    int32_t totalBoostUsed = 0;
    int32_t MatchRocket = 0;
    int32_t MatchBomb = 0;
    int32_t MatchDisco = 0;
    int32_t TotalBoostEffect = 0;

    // The counter field of that exact name, for those who raise counters by name through the board's
    // hooks (the slots, the goals); none for a name that is no integer field.
    int32_t* Counter(const std::string& name);
    // Raises the named counter; answers false (changing nothing) for an unknown name.
    bool AddCounter(const std::string& name, int32_t amount);

    // The goal texts by goal index 0 to 3; none past the fourth.
    Text* LevelTarget(int index);
    Text* TargetResult(int index);
};

} // namespace Match3
