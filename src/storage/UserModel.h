#pragma once
#include <cstdint>
#include <string>

#include "engine/io/Json.h"
#include "engine/io/Serializable.h"

// The "user" member of the start-up reply: the account values the server keeps.
struct UserModel {
    int64_t Uid = 0;
    std::string Name;
    int32_t Coin = 0;
    int32_t Life = 0;
    // Server seconds from which the next life refill is counted.
    int64_t LifeUpdateTime = 0;
    // 0 and 1 both mean level 1.
    int32_t Level = 0;
    int32_t LastLevelStatus = 0;
    int32_t Star = 0;
    int32_t TutorialStep = 0;
    bool Newbie = false;

    // Reads the record; a missing object (or one that is not an object) fails with
    // std::invalid_argument "data should be null", a member of the wrong shape with SerialException.
    static UserModel From(const Engine::Json& data);
};
LV_SERIALIZABLE(UserModel, Uid, Name, Coin, Life, LifeUpdateTime, Level, LastLevelStatus, Star, TutorialStep,
                Newbie)
