#pragma once
#include <string>

// The events of the board bus (EventManager), with the values the level code relies on.
enum class EventManagerType {
    PopShowTargetViewClose = 0,
    ClickSlot = 1,
    ClickBomb = 2,
    CombineBomb = 3,
    ColorCollectionGoalArrive = 4,
    PassOneSecond = 5,
    LevelCreated = 6,
    BubbleFishDie = 7,
    MoveCountChange = 8,
    ScoreChange = 9,
    LevelComplete = 10,
    LevelBonus = 11,
    LevelBonusStep = 12,
    PropCountChanged = 13,
    BoosterOver = 14,
    BoosterSelected = 15,
    BoosterLaunch = 16,
    BoosterCancle = 17,
    BoosterFailed = 18,
    BuyBoosterSuccess = 19,
    LifeChanged = 20,
};

// The value's name ("ClickSlot"); the number as text for a value outside the list.
std::string ToString(EventManagerType type);
