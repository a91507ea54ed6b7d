// Saving and loading a full player document (every container filled to the sizes of a long-played
// account) through the storage manager, against building and parsing the same document with the JSON
// library alone from plain standard containers, in the same run. Target: at most 2x the plain code.
// Then a frame of play that carries the timed save with the preference store on disk, against the
// 16.7 ms frame budget.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/FilePreferenceStore.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "src/app/GameConfig.h"
#include "src/storage/StorageManager.h"
#include "src/storage/StorageRecords.h"

namespace {

using namespace Framework::Storage;
using OptText = std::optional<std::string>;

// Sizes of a long-played account.
constexpr int kLevels = 600;
constexpr int kDays = 60;
constexpr int kBehaviours = 12;
constexpr int kSmall = 40;

std::string Day(int d) {
    return "2024_" + std::to_string(1 + d / 28) + "_" + std::to_string(1 + d % 28);
}

// The user record's containers as plain standard containers, filled like the records.
struct PlainUser {
    std::map<std::string, int> ints;
    std::map<std::string, bool> bools;
    std::map<std::string, OptText> texts;
    std::map<int, int> GoodsCount, RedDot, LevelScore, task_part_progress, Chapters;
    std::map<std::string, OptText> Furniture, Stories, BuffDict;
    std::vector<int> AlreadyGuide, collections, TaskIds;
    std::vector<OptText> Purchased;
    std::map<std::string, int> AdWheelCount, DailyWheel, DailyAdWheelCount, DailyAdPlayCount, TutorialSteps;
    std::map<std::string, std::map<int, int>> DailyBI;
    std::map<std::string, bool> DailyTargetRewardCollected;
    std::map<std::string, std::vector<int>> unlockArchives;
};

void FillRecords(StorageUserInfo& user, PlainUser& plain) {
    user.NickName("灯守 Mira");
    plain.texts["_NickName"] = "灯守 Mira";
    user.Level(kLevels);
    plain.ints["_Level"] = kLevels;
    for (int i = 0; i < kSmall; ++i) {
        user.GoodsCount().insert_or_assign(100 + i, i);
        plain.GoodsCount[100 + i] = i;
        user.RedDot().insert_or_assign(i, 1);
        plain.RedDot[i] = 1;
        user.Furniture().insert_or_assign("Furniture_" + std::to_string(i), Text(std::to_string(i % 5)));
        plain.Furniture["Furniture_" + std::to_string(i)] = std::to_string(i % 5);
        user.Stories().insert_or_assign("task" + std::to_string(i), Text("Done"));
        plain.Stories["task" + std::to_string(i)] = "Done";
        user.AlreadyGuide().push_back(i);
        plain.AlreadyGuide.push_back(i);
        user.Purchased().push_back(Text("bundle_" + std::to_string(i)));
        plain.Purchased.push_back("bundle_" + std::to_string(i));
        user.TutorialSteps().insert_or_assign("Step" + std::to_string(i), i);
        plain.TutorialSteps["Step" + std::to_string(i)] = i;
        user.collections().push_back(i);
        plain.collections.push_back(i);
        user.task_part_progress().insert_or_assign(i, i * 3);
        plain.task_part_progress[i] = i * 3;
    }
    for (int i = 0; i < 10; ++i) {
        std::vector<int> archive{1, 2, 3, 4, 5, 6, 7, 8};
        user.unlockArchives().insert_or_assign("Role" + std::to_string(i), archive);
        plain.unlockArchives["Role" + std::to_string(i)] = archive;
        user.Chapters().insert_or_assign(i, 3);
        plain.Chapters[i] = 3;
        user.BuffDict().insert_or_assign("Buff" + std::to_string(i), Text("1717243200"));
        plain.BuffDict["Buff" + std::to_string(i)] = "1717243200";
    }
    for (int level = 1; level <= kLevels; ++level) {
        user.LevelScore().insert_or_assign(level, level * 1000 + 17);
        plain.LevelScore[level] = level * 1000 + 17;
    }
    for (int t = 0; t < 200; ++t) {
        user.TaskIds().push_back(1000 + t);
        plain.TaskIds.push_back(1000 + t);
    }
    for (int d = 0; d < kDays; ++d) {
        std::map<int32_t, int32_t> counts;
        for (int b = 0; b < kBehaviours; ++b)
            counts[b] = d + b;
        user.DailyBI().insert_or_assign(Day(d), counts);
        plain.DailyBI[Day(d)] = counts;
        for (auto* dict :
             {&user.AdWheelCount(), &user.DailyWheel(), &user.DailyAdWheelCount(), &user.DailyAdPlayCount()})
            dict->insert_or_assign(Day(d), d % 3);
        for (auto* dict :
             {&plain.AdWheelCount, &plain.DailyWheel, &plain.DailyAdWheelCount, &plain.DailyAdPlayCount})
            (*dict)[Day(d)] = d % 3;
        user.DailyTargetRewardCollected().insert_or_assign(Day(d), d % 2 == 0);
        plain.DailyTargetRewardCollected[Day(d)] = d % 2 == 0;
    }
}

// The JSON library alone: plain containers to JSON objects keyed by text, and back. Its plain
// (sorted) document type is the fair baseline: the insertion-ordered one looks members up linearly.
using PlainJson = nlohmann::json;
PlainJson J(const OptText& t) {
    return t ? PlainJson(*t) : PlainJson();
}
PlainJson J(int v) {
    return v;
}
PlainJson J(bool v) {
    return v;
}
template <class V> PlainJson J(const std::vector<V>& list) {
    PlainJson out = PlainJson::array();
    for (const auto& v : list)
        out.push_back(J(v));
    return out;
}
template <class K, class V> PlainJson J(const std::map<K, V>& map) {
    PlainJson out = PlainJson::object();
    for (const auto& [k, v] : map) {
        if constexpr (std::is_same_v<K, std::string>)
            out[k] = J(v);
        else
            out[std::to_string(k)] = J(v);
    }
    return out;
}

void Read(const PlainJson& j, OptText& t) {
    t = j.is_null() ? OptText() : OptText(j.get<std::string>());
}
void Read(const PlainJson& j, int& v) {
    v = j.get<int>();
}
void Read(const PlainJson& j, bool& v) {
    v = j.get<bool>();
}
template <class V> void Read(const PlainJson& j, std::vector<V>& list) {
    for (const auto& e : j)
        Read(e, list.emplace_back());
}
template <class K, class V> void Read(const PlainJson& j, std::map<K, V>& map) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        if constexpr (std::is_same_v<K, std::string>)
            Read(it.value(), map[it.key()]);
        else
            Read(it.value(), map[std::stoi(it.key())]);
    }
}

#define LV_PLAIN_CONTAINERS(X)                                                                               \
    X(GoodsCount)                                                                                            \
    X(RedDot)                                                                                                \
    X(Furniture) X(AlreadyGuide) X(Purchased) X(AdWheelCount) X(DailyWheel) X(DailyAdWheelCount) X(DailyBI)  \
        X(DailyTargetRewardCollected) X(LevelScore) X(DailyAdPlayCount) X(task_part_progress)                \
            X(unlockArchives) X(collections) X(TutorialSteps) X(Stories) X(TaskIds) X(Chapters) X(BuffDict)

std::string PlainSave(const PlainUser& user, const PlainJson& account, const PlainJson& grandTask) {
    PlainJson doc = PlainJson::object();
    doc["StorageAccountInfo"] = account;
    PlainJson& u = doc["StorageUserInfo"];
    u = PlainJson::object();
    for (const auto& [k, v] : user.bools)
        u[k] = v;
    for (const auto& [k, v] : user.ints)
        u[k] = v;
    for (const auto& [k, v] : user.texts)
        u[k] = J(v);
#define LV_WRITE(name) u["_" #name] = J(user.name);
    LV_PLAIN_CONTAINERS(LV_WRITE)
#undef LV_WRITE
    doc["StorageGrandTaskInfo"] = grandTask;
    return doc.dump();
}

void PlainLoad(const std::string& text, PlainUser& user) {
    PlainJson doc = PlainJson::parse(text);
    const PlainJson& u = doc["StorageUserInfo"];
    for (auto it = u.begin(); it != u.end(); ++it) {
        if (it.value().is_boolean())
            user.bools[it.key()] = it.value().get<bool>();
        else if (it.value().is_number())
            user.ints[it.key()] = it.value().get<int>();
        else if (it.value().is_string() || it.value().is_null())
            Read(it.value(), user.texts[it.key()]);
    }
#define LV_READ(name) Read(u.at("_" #name), user.name);
    LV_PLAIN_CONTAINERS(LV_READ)
#undef LV_READ
}

// A runtime with an initialised manager whose records hold the full document.
struct Setup {
    Setup() {
        Engine::Log::SetEchoToStderr(false);
        auto config = std::make_unique<GameConfig>();
        GameConfig::internal_SetInstance(std::move(config));
        Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
        manager = StorageManager::Inst();
        manager->Init();
        FillRecords(manager->GetStorage<StorageUserInfo>(), plain);
        text = manager->getJson();
        account = PlainJson::parse(text)["StorageAccountInfo"];
        grandTask = PlainJson::parse(text)["StorageGrandTaskInfo"];
    }
    Engine::Runtime rt;
    StorageManager* manager = nullptr;
    PlainUser plain;
    std::string text;
    PlainJson account, grandTask;
};

Setup& Shared() {
    static Setup setup;
    return setup;
}

void BM_StorageSave(benchmark::State& state) {
    Setup& s = Shared();
    for (auto _ : state) {
        s.manager->LocalVersion(s.manager->LocalVersion() + 1);
        s.manager->SaveToLocal();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.text.size()));
}
BENCHMARK(BM_StorageSave);

void BM_JsonOnlySave(benchmark::State& state) {
    Setup& s = Shared();
    for (auto _ : state) {
        std::string text = PlainSave(s.plain, s.account, s.grandTask);
        Engine::PlayerPrefs::SetString("Plain", text);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.text.size()));
}
BENCHMARK(BM_JsonOnlySave);

void BM_StorageLoad(benchmark::State& state) {
    Setup& s = Shared();
    Engine::PlayerPrefs::SetString(StorageManager::storageKey, s.text);
    for (auto _ : state) {
        s.manager->Refresh(); // fresh records read from the stored text
        benchmark::DoNotOptimize(s.manager->GetStorage<StorageUserInfo>().LevelScore().size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.text.size()));
}
BENCHMARK(BM_StorageLoad);

void BM_JsonOnlyLoad(benchmark::State& state) {
    Setup& s = Shared();
    for (auto _ : state) {
        PlainUser user;
        PlainLoad(Engine::PlayerPrefs::GetString(StorageManager::storageKey), user);
        benchmark::DoNotOptimize(user.LevelScore.size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.text.size()));
}
BENCHMARK(BM_JsonOnlyLoad);

// Scalar values of a document: what "entries" means for a player document.
size_t CountEntries(const Engine::Json& node) {
    if (!node.is_object() && !node.is_array()) return 1;
    size_t n = 0;
    for (const auto& child : node)
        n += CountEntries(child);
    return n;
}

enum class SaveFrame { None, InBackground, InFrame };

// One frame of play as the main thread pays for it, with the preference store on disk. The frame
// either carries no save, or carries the timed save: the player document turned into text, handed to
// the store, and the store written to disk by its worker (what the game does) or, for comparison, in
// the frame itself. Reported against the 16.7 ms budget of a 60 frames per second frame; the worst
// frame counts, since one stalled frame is what a player sees.
void TimedSaveFrame(benchmark::State& state, SaveFrame mode) {
    constexpr double kFrameBudgetMs = 1000.0 / 60.0;
    Setup& s = Shared();
    std::string pattern = (std::filesystem::temp_directory_path() / "lv-bench-save-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    auto previous =
        Engine::PlayerPrefs::SetStore(std::make_unique<Engine::FilePreferenceStore>(folder / "prefs.json"));
    auto& store = static_cast<Engine::FilePreferenceStore&>(Engine::PlayerPrefs::Store());
    // The rest of a long-played store: per-level counters beside the player document.
    for (int level = 1; level <= kLevels; ++level)
        Engine::PlayerPrefs::SetInt("EnterTime_Level" + std::to_string(level), level % 4);
    auto& user = s.manager->GetStorage<StorageUserInfo>();
    const std::string document = s.manager->getJson();

    double worst = 0, total = 0;
    for (auto _ : state) {
        if (mode != SaveFrame::None) {
            user.Level(user.Level() + 1);                                 // a change during play
            s.manager->LocalTickTime = s.manager->localInterval + 0.001f; // the timer runs out now
        }
        const auto start = std::chrono::steady_clock::now();
        s.rt.StepFrames(1);
        if (mode == SaveFrame::InFrame) Engine::PlayerPrefs::Save();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
        total += seconds;
        // The next timed save is an interval away: by then the worker has long finished.
        store.WaitForWrites();
    }
    if (mode != SaveFrame::None && s.manager->lastSavedLocalVersion != s.manager->LocalVersion())
        state.SkipWithError("the timed save did not run");
    if (mode != SaveFrame::None && store.IsDirty()) state.SkipWithError("the store was not written");

    state.counters["budget_ms"] = kFrameBudgetMs;
    state.counters["mean_ms"] =
        1000.0 * total / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["worst_ms"] = 1000.0 * worst;
    state.counters["worst_of_budget"] = 1000.0 * worst / kFrameBudgetMs;
    state.counters["doc_entries"] = static_cast<double>(CountEntries(Engine::ParseJson(document).Value));
    state.counters["store_bytes"] =
        static_cast<double>(Engine::DumpJson(Engine::PlayerPrefs::Store().Document()).size());

    Engine::PlayerPrefs::SetStore(std::move(previous));
    std::filesystem::remove_all(folder);
}

void BM_PlayFrameWithoutSave(benchmark::State& state) {
    TimedSaveFrame(state, SaveFrame::None);
}
BENCHMARK(BM_PlayFrameWithoutSave)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PlayFrameWithTimedSave(benchmark::State& state) {
    TimedSaveFrame(state, SaveFrame::InBackground);
}
BENCHMARK(BM_PlayFrameWithTimedSave)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PlayFrameWithTimedSaveWrittenInFrame(benchmark::State& state) {
    TimedSaveFrame(state, SaveFrame::InFrame);
}
BENCHMARK(BM_PlayFrameWithTimedSaveWrittenInFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
