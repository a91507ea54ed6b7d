#pragma once
#include <cstdint>
#include <map>

#include "engine/io/Json.h"
#include "engine/io/Serializable.h"
#include "src/app/DateTime.h"

// One owned goods or booster.
struct PropModel {
    int32_t PropId = 0;
    int32_t Num = 0;

    static PropModel From(int32_t propId) { return PropModel{propId, 0}; }
};
LV_SERIALIZABLE(PropModel, PropId, Num)

// One timed buff, counted on the server clock.
struct BuffModel {
    int32_t BuffId = 0;
    // Server seconds at which the buff ends; 0 for a buff never bought.
    int64_t BuffTime = 0;

    static BuffModel From(int32_t buffId) { return BuffModel{buffId, 0}; }

    // Time left, zero once it has run out.
    TimeSpan BuffTimeSpan() const;
    int64_t TimeLeft() const;
    // A running buff is extended from its end, one that has run out restarts from now.
    void AddSeconds(int64_t seconds);
};
LV_SERIALIZABLE(BuffModel, BuffId, BuffTime)

// The player's goods and buffs, built from the "props" and "buffs" members of the start-up reply.
class PropsModel {
public:
    // Both arguments are arrays or null (missing). A second record of one id is left out and logged.
    static PropsModel From(const Engine::Json& propsData, const Engine::Json& buffsData);

    // The record of an id, adding one with count 0 when there is none.
    PropModel& GetProp(int32_t propId);
    // Changes the count by num; refuses (false, nothing raised) to go below 0. Raises the board event
    // PropCountChanged with the goods id.
    bool AddProp(int32_t propId, int32_t num);

    // The buff record of an id, adding one that has ended when there is none.
    BuffModel& GetBuffModel(int32_t buffId);
    // Extends the buff by the span's whole seconds (the fraction is dropped).
    void AddBuff(int32_t buffId, TimeSpan timeSpan) {
        GetBuffModel(buffId).AddSeconds(timeSpan.Ticks / TimeSpan::TicksPerSecond);
    }
    // Time left of a buff; zero for an id without a record (none is added).
    TimeSpan GetBuffTimeSpan(int32_t buffId) const;
    int64_t GetBuffTimeLeftSeconds(int32_t buffId) const;

    std::map<int32_t, PropModel> PropMap;
    std::map<int32_t, BuffModel> BuffMap;
};
