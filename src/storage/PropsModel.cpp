/*
 * Keeps the player's goods counts and timed buffs in two maps keyed by id, filled from two JSON
 * arrays. A buff is stored as its end time in server seconds, so the time left is worked out
 * against TimeLogic on each query and nothing has to tick. The non-const getters add a missing
 * record, while the const time queries leave the maps as they are. AddProp raises an event;
 * writing through the reference from GetProp raises none.
 */
#include "src/storage/PropsModel.h"

#include <algorithm>
#include <any>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Serializer.h"
#include "src/app/EventManager.h"
#include "src/storage/TimeLogic.h"

namespace {

int64_t ServerNow() {
    return TimeLogic::Inst()->Now();
}

// Reads an array of records into a map by id; the first record of an id wins, the others are logged.
template <class Record, class Id>
void ReadById(const Engine::Json& data, std::map<int32_t, Record>& out, Id id, const char* what) {
    if (data.is_null()) return;
    std::vector<Record> records;
    Engine::Serializer::FromJsonOrThrow(data, records);
    // Cleared only after parsing, so a throw above leaves the old entries in place.
    out.clear();
    for (auto& record : records) {
        const int32_t key = id(record);
        if (!out.emplace(key, record).second)
            Engine::Log::Error(std::string("gameInit: a second ") + what + " " + std::to_string(key) +
                               " was left out");
    }
}

} // namespace

TimeSpan BuffModel::BuffTimeSpan() const {
    const int64_t d = BuffTime - ServerNow();
    return d <= 0 ? TimeSpan{} : TimeSpan::FromSeconds(d);
}

int64_t BuffModel::TimeLeft() const {
    return std::max<int64_t>(0, BuffTime - ServerNow());
}

void BuffModel::AddSeconds(int64_t seconds) {
    // With now at 1000, a buff ending at 1300 and given 60 seconds ends at 1360; one that ended at
    // 900 ends at 1060.
    BuffTime = std::max(BuffTime, ServerNow()) + seconds;
}

PropsModel PropsModel::From(const Engine::Json& propsData, const Engine::Json& buffsData) {
    PropsModel model;
    ReadById(
        propsData, model.PropMap, [](const PropModel& p) { return p.PropId; }, "prop");
    ReadById(
        buffsData, model.BuffMap, [](const BuffModel& b) { return b.BuffId; }, "buff");
    return model;
}

PropModel& PropsModel::GetProp(int32_t propId) {
    return PropMap.try_emplace(propId, PropModel::From(propId)).first->second;
}

bool PropsModel::AddProp(int32_t propId, int32_t num) {
    auto it = PropMap.find(propId);
    // Works on a copy, so a refused change neither alters a record nor adds one.
    PropModel record = it == PropMap.end() ? PropModel::From(propId) : it->second;
    if (num < 0 && static_cast<int64_t>(record.Num) + num < 0) return false;
    record.Num += num;
    PropMap.insert_or_assign(propId, record);
    EventManager::Fire(EventManagerType::PropCountChanged, std::any(propId));
    return true;
}

BuffModel& PropsModel::GetBuffModel(int32_t buffId) {
    return BuffMap.try_emplace(buffId, BuffModel::From(buffId)).first->second;
}

TimeSpan PropsModel::GetBuffTimeSpan(int32_t buffId) const {
    auto it = BuffMap.find(buffId);
    return it == BuffMap.end() ? TimeSpan{} : it->second.BuffTimeSpan();
}

int64_t PropsModel::GetBuffTimeLeftSeconds(int32_t buffId) const {
    auto it = BuffMap.find(buffId);
    return it == BuffMap.end() ? 0 : it->second.TimeLeft();
}
