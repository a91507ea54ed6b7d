#pragma once
#include <string>

#include "engine/io/Json.h"
#include "src/tables/CellTypes.h"

// The game's own analytics interface. Events built by the event catalogue are dropped here (the
// store platform receives only the player's id and level); the second entry keeps log lines in a
// stored batch and uploads the batch through the older web-request channel.
class AnalyticsTool {
public:
    static constexpr const char* BatchLogCacheKey = "BatchLogCacheKey";

    // One log line: a name and its data as JSON text.
    struct LogItem {
        std::string name;
        std::string data = "{}";
        LogItem(std::string eventName, const Framework::Tables::StringStringDic& values);
        explicit LogItem(std::string eventName) : name(std::move(eventName)) {}
    };

    static void Analytics(const std::string& name, const Framework::Tables::StringStringDic& values) {}
    static void Analytics(const std::string& eventName, const std::string& eventData);
    static void AddLogToCache(const std::string& eventName, const std::string& eventData);
    static void PushBatchLog();

    static bool IsPushingLog() { return isPushingLog; }
    static const Engine::Json& CachedBatch();
    // Forgets the batch read into memory and the upload flag (a fresh run, tests).
    static void internal_Reset();

private:
    static Engine::Json& Batch();
    static void StoreBatch();

    inline static Engine::Json cacheLogArray;
    inline static bool cacheLoaded = false;
    inline static bool isPushingLog = false;
};
