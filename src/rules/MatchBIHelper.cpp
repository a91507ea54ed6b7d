/*
 * Collects counts per type in LevelHelper's LevelBehaviour while a level is played, and
 * SaveLevelBehaviour later folds them into the stored record under the current date. Counting
 * needs only the level helper; saving and reading also need an open player document.
 */
#include "src/rules/MatchBIHelper.h"

#include <map>

#include "src/app/SystemClock.h"
#include "src/rules/LevelHelper.h"
#include "src/storage/StorageManager.h"
#include "src/storage/StorageRecords.h"
#include "src/tables/Table.h"

namespace Match3 {

namespace {

using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;

// The player's user record, when the player document is open.
StorageUserInfo* UserRecord() {
    StorageManager* storage = StorageManager::Inst();
    if (!storage || !storage->Inited()) return nullptr;
    return &storage->GetStorage<StorageUserInfo>();
}

} // namespace

MatchBIHelper::MatchBIType MatchBIHelper::ClassifyMix(int first, int second, const MixIds& ids) {
    // Order does not matter: rocket with disco gives the same type as disco with rocket. A pair
    // holding an ordinary piece matches nothing and ends as None.
    auto pair = [&](int a, int b) { return (first == a && second == b) || (first == b && second == a); };
    if (pair(ids.disco, ids.rocket)) return MatchBIType::discobomb_rocket;
    if (pair(ids.disco, ids.bomb)) return MatchBIType::discobomb_bomb;
    if (pair(ids.disco, ids.disco)) return MatchBIType::discobomb_discobomb;
    if (pair(ids.bomb, ids.bomb)) return MatchBIType::bomb_bomb;
    if (pair(ids.rocket, ids.rocket)) return MatchBIType::rocket_rocket;
    if (pair(ids.bomb, ids.rocket)) return MatchBIType::rocket_bomb;
    return MatchBIType::None;
}

MatchBIHelper::MixIds MatchBIHelper::TableMixIds() {
    return {Table::MatchElementId.DiscoBomb(), Table::MatchElementId.HorVGrayBomb(),
            Table::MatchElementId.GrayBomb()};
}

void MatchBIHelper::GenerateBomb(MatchBIType type, int32_t count) {
    if (LevelHelper* helper = LevelHelper::Inst())
        helper->LevelBehaviour[static_cast<int32_t>(type)] += count;
}

void MatchBIHelper::GenerateMix(int first, int second, int32_t count) {
    const MatchBIType type = ClassifyMix(first, second, TableMixIds());
    if (type != MatchBIType::None) GenerateBomb(type, count);
}

void MatchBIHelper::SaveLevelBehaviour() {
    LevelHelper* helper = LevelHelper::Inst();
    StorageUserInfo* user = UserRecord();
    // Returning here keeps the level's counts, so a later save can still book them.
    if (!helper || !user) return;
    auto& daily = user->DailyBI();
    const std::string key = SystemClock::DateKey();
    // An existing day is kept and added to: 3 rockets stored today and 2 from this level make 5.
    // The date is that of the save, not of the level's start.
    auto& today = daily.try_emplace(key).first->second;
    for (const auto& [type, count] : helper->LevelBehaviour)
        today[type] += count;
    // Cleared so that a second save does not add the same counts again.
    helper->LevelBehaviour.clear();
    daily.StorageChanged();
}

int32_t MatchBIHelper::GetBehaviourCount(const std::string& dateKey, MatchBIType type) {
    StorageUserInfo* user = UserRecord();
    if (!user) return 0;
    const auto& daily = user->DailyBI();
    // Looked up with find, so asking about a day or type without an entry creates none.
    auto day = daily.find(dateKey);
    if (day == daily.end()) return 0;
    auto it = day->second.find(static_cast<int32_t>(type));
    return it == day->second.end() ? 0 : it->second;
}

} // namespace Match3
