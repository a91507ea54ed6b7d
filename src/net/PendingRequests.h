#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "src/net/RpcPacket.h"

// The gateway calls sent and not yet answered, oldest first, kept under one preference key so that
// a call lost to a network failure can be sent again, also after a restart. The key holds a JSON
// array of packets exactly as they were built for sending; a single packet stored by an older run is
// read as a list of one. Each call leaves the list when its own reply arrives.
class PendingRequests {
public:
    struct Entry {
        // Counted in this run only; the stored list has no ids.
        uint64_t Id = 0;
        RpcPacket Packet;
        // The reply handlers of a call made in this run; a call read from the store has none.
        std::function<void(const Engine::Json&)> Handler;
        std::function<void(int32_t)> DataErrorHandler;
        bool InFlight = false;
    };

    explicit PendingRequests(std::string key) : m_key(std::move(key)) {}

    // Reads the stored list (once; later calls do nothing). A stored text that is not a list of
    // packets is logged, kept under the key + ".bad", and the list starts empty; an element that is
    // not a packet is logged and left out.
    void Load();
    bool Loaded() const { return m_loaded; }

    uint64_t Add(RpcPacket packet, std::function<void(const Engine::Json&)> handler,
                 std::function<void(int32_t)> dataErrorHandler);
    // False when the call was no longer pending.
    bool Remove(uint64_t id);
    Entry* Find(uint64_t id);
    // Writes the list (after an entry's packet was changed in place); an empty list deletes the key.
    void Save() const;

    // Ids of the calls not in flight, oldest first.
    std::vector<uint64_t> Waiting() const;
    const std::vector<Entry>& Entries() const { return m_entries; }
    bool Empty() const { return m_entries.empty(); }
    // The highest header "st" among the pending calls; empty when none carries one.
    std::optional<int32_t> HighestSt() const;

private:
    std::string m_key;
    std::vector<Entry> m_entries;
    uint64_t m_nextId = 1;
    bool m_loaded = false;
};
