/*
 * Holds the unanswered gateway calls in memory and mirrors them to one preference key. Load()
 * fills the list once; Add() and Remove() rewrite the whole stored text after their change, while
 * a caller that edits an entry obtained from Find() has to call Save() itself. Only the packets
 * are stored, so ids, handlers and in-flight marks last no longer than the run.
 */
#include "src/net/PendingRequests.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"

void PendingRequests::Load() {
    if (m_loaded) return;
    // Set before reading, so an empty or unreadable store is not tried again either.
    m_loaded = true;
    const std::string text = Engine::PlayerPrefs::GetString(m_key, "");
    if (text.empty()) return;
    Engine::JsonParseResult parsed = Engine::ParseJson(text);
    // Valid JSON that is a bare number or string is refused like broken text. The copy is written
    // before the key is deleted.
    if (!parsed || !(parsed.Value.is_array() || parsed.Value.is_object())) {
        Engine::Log::Error("The pending gateway calls under \"" + m_key +
                           "\" could not be read; they were kept under \"" + m_key + ".bad\"");
        Engine::PlayerPrefs::SetString(m_key + ".bad", text);
        Engine::PlayerPrefs::DeleteKey(m_key);
        return;
    }
    // An older run kept only its last call, as one packet.
    Engine::Json list = parsed.Value.is_array() ? parsed.Value : Engine::Json::array({parsed.Value});
    bool dropped = false;
    for (const Engine::Json& element : list) {
        std::optional<RpcPacket> packet = RpcPacket::FromJson(element);
        if (!packet) {
            dropped = true;
            continue;
        }
        // A restored call starts as not in flight, so Waiting() offers it for sending again.
        m_entries.push_back(Entry{m_nextId++, std::move(*packet), {}, {}, false});
    }
    if (dropped) {
        Engine::Log::Error("A pending gateway call under \"" + m_key +
                           "\" was not a packet and was left out");
        // The copy keeps the whole original text, good packets included; Save() then rewrites the
        // key without the bad ones.
        Engine::PlayerPrefs::SetString(m_key + ".bad", text);
        Save();
    }
}

uint64_t PendingRequests::Add(RpcPacket packet, std::function<void(const Engine::Json&)> handler,
                              std::function<void(int32_t)> dataErrorHandler) {
    // Without this, the Save() below would overwrite calls stored by an earlier run that had not
    // been read yet.
    Load();
    const uint64_t id = m_nextId++;
    m_entries.push_back(Entry{id, std::move(packet), std::move(handler), std::move(dataErrorHandler), false});
    Save();
    return id;
}

bool PendingRequests::Remove(uint64_t id) {
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.Id == id; });
    if (it == m_entries.end()) return false;
    m_entries.erase(it);
    Save();
    return true;
}

// The pointer leads into the vector, so it holds only until the next Add() or Remove(). Keep the
// id and look the entry up again.
PendingRequests::Entry* PendingRequests::Find(uint64_t id) {
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.Id == id; });
    return it == m_entries.end() ? nullptr : &*it;
}

void PendingRequests::Save() const {
    if (m_entries.empty()) {
        Engine::PlayerPrefs::DeleteKey(m_key);
        return;
    }
    Engine::Json list = Engine::Json::array();
    for (const Entry& entry : m_entries)
        list.push_back(entry.Packet.ToJson());
    Engine::PlayerPrefs::SetString(m_key, Engine::DumpJson(list));
}

std::vector<uint64_t> PendingRequests::Waiting() const {
    std::vector<uint64_t> ids;
    for (const Entry& entry : m_entries)
        if (!entry.InFlight) ids.push_back(entry.Id);
    return ids;
}

std::optional<int32_t> PendingRequests::HighestSt() const {
    std::optional<int32_t> highest;
    for (const Entry& entry : m_entries) {
        auto st = entry.Packet.Header.find("st");
        if (st == entry.Packet.Header.end() || !st->is_number_integer()) continue;
        const int64_t value = st->get<int64_t>();
        // Skipped rather than narrowed: 3000000000 would not fit in int32_t.
        if (value < INT32_MIN || value > INT32_MAX) continue;
        // The empty optional, not zero, means "none yet", so a lone -5 is still found.
        if (!highest || value > *highest) highest = static_cast<int32_t>(value);
    }
    return highest;
}
