/*
 * Keeps log lines in a JSON array in memory, mirrors that array to the player preferences and
 * uploads it as one batch. An added line is stored before the push starts, so it is already in the
 * preferences while the request runs. The in-memory array, its loaded flag and the upload flag are
 * static, so all callers share one batch and one running upload. Lines leave the batch when an
 * upload succeeds; after a failure they stay for a later push.
 */
#include "src/net/AnalyticsTool.h"

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "src/app/DebugUtil.h"
#include "src/net/HttpRequestTool.h"
#include "src/net/RequestBodies.h"
#include "src/net/URLConfig.h"

AnalyticsTool::LogItem::LogItem(std::string eventName, const Framework::Tables::StringStringDic& values)
    : name(std::move(eventName)) {
    Engine::Json object = Engine::Json::object();
    for (const auto& [key, value] : values)
        object[key] = value;
    data = Engine::DumpJson(object);
}

// Reads the stored text on first use; later calls return the same array by reference, so edits
// reach the preferences only through StoreBatch. Missing, unreadable or non-array text gives an
// empty array.
Engine::Json& AnalyticsTool::Batch() {
    if (!cacheLoaded) {
        cacheLoaded = true;
        cacheLogArray = Engine::Json::array();
        const std::string text = Engine::PlayerPrefs::GetString(BatchLogCacheKey, "");
        if (!text.empty()) {
            Engine::JsonParseResult parsed = Engine::ParseJson(text);
            if (parsed && parsed.Value.is_array())
                cacheLogArray = std::move(parsed.Value);
            else
                Engine::Log::Error("The stored analytics batch could not be read; it starts again empty");
        }
    }
    return cacheLogArray;
}

const Engine::Json& AnalyticsTool::CachedBatch() {
    return Batch();
}

void AnalyticsTool::StoreBatch() {
    if (Batch().empty())
        Engine::PlayerPrefs::DeleteKey(BatchLogCacheKey);
    else
        Engine::PlayerPrefs::SetString(BatchLogCacheKey, Engine::DumpJson(Batch()));
}

void AnalyticsTool::Analytics(const std::string& eventName, const std::string& eventData) {
    AddLogToCache(eventName, eventData);
    PushBatchLog();
}

void AnalyticsTool::AddLogToCache(const std::string& eventName, const std::string& eventData) {
    Engine::Json entry = Engine::Json::object();
    entry["event_name"] = eventName;
    entry["event_data"] = eventData;
    Batch().push_back(std::move(entry));
    StoreBatch();
}

void AnalyticsTool::PushBatchLog() {
    if (isPushingLog || Batch().empty()) return;
    // Raised before sending, so a push made while this one runs returns at once; both handlers
    // lower it again.
    isPushingLog = true;
    const Engine::Json upload = Batch();
    const size_t count = upload.size();
    HttpRequestTool::SendMessage(
        std::make_unique<BatchLogBody>(upload, URLConfig::PushBatchLog),
        [count](const std::string& reply) {
            DebugUtil::Log("push batch log success:" + reply);
            Engine::Json& batch = Batch();
            // Lines added meanwhile were appended behind the uploaded ones.
            const size_t uploaded = std::min(count, batch.size());
            // Removes just the uploaded front: with 3 lines sent and 2 added meanwhile, the first
            // 3 of 5 go and 2 wait for the next push.
            batch.erase(batch.begin(), batch.begin() + static_cast<std::ptrdiff_t>(uploaded));
            StoreBatch();
            isPushingLog = false;
        },
        [](const std::string& error) {
            DebugUtil::LogError("push batch log fail:" + error);
            isPushingLog = false;
        },
        std::nullopt, true);
}

// Leaves the stored text alone, so the next access reads it back from the preferences.
void AnalyticsTool::internal_Reset() {
    cacheLogArray = Engine::Json();
    cacheLoaded = false;
    isPushingLog = false;
}
