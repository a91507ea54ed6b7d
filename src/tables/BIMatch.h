#pragma once
#include <string>

namespace Framework::Tables {

// The per-level statistics record the level rule creates at every level start and the play code
// fills while the level runs; nothing sends it.
class BIMatch {
public:
    std::string Target1Result, Target2Result, Target3Result, Target4Result;
    std::string LevelTarget1, LevelTarget2, LevelTarget3, LevelTarget4;
    int LevelStartTime = 0;
    int LevelEndTime = 0;
    int LevelId = 0;
    int LevelMove = 0;
    int EnterTime = 0;
    std::string EnterMode;
    int PlayerMove = 0;
    int Coin = 0;
    int Cash = 0;
    int BoostPlayOn = 0;
    int ShuffleTime = 0;
    std::string LevelResult;
    int boostRocket = 0;
    int boostBomb = 0;
    int bootsDisco = 0;
    int boostHammer = 0;
    int boostCropper = 0;
    int boostWeight = 0;
    int boostTnt = 0;
    int boostPlayOn = 0;
    int totalBoostTarget = 0;
    int totalBoostUsed = 0;
    int MatchRocket = 0;
    int MatchBomb = 0;
    int MatchDisco = 0;
    int TotalBoostEffect = 0;
};

} // namespace Framework::Tables
