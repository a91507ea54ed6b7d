#pragma once
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/io/SerialReader.h"
#include "engine/io/SerialWriter.h"

namespace Framework::Asset {

// A string-keyed dictionary that keeps its entries in insertion order. The version file's groups and
// bundles are matched in file order, so the order is part of the data, not an accident of hashing.
template <class V> class OrderedDictionary {
public:
    using Entry = std::pair<std::string, V>;

    size_t Count() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }
    bool ContainsKey(const std::string& key) const { return m_index.count(key) != 0; }

    V* Find(const std::string& key) {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }
    const V* Find(const std::string& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }

    // False, and nothing changes, when the key exists already.
    bool Add(const std::string& key, V value) {
        if (ContainsKey(key)) return false;
        m_index.emplace(key, m_entries.size());
        m_entries.emplace_back(key, std::move(value));
        return true;
    }
    // Replaces the value of an existing key in place, or appends.
    void Set(const std::string& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return;
        }
        Add(key, std::move(value));
    }
    bool Remove(const std::string& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) return false;
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(it->second));
        Reindex();
        return true;
    }
    void Clear() {
        m_entries.clear();
        m_index.clear();
    }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        keys.reserve(m_entries.size());
        for (const auto& [key, value] : m_entries)
            keys.push_back(key);
        return keys;
    }

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    // A JSON object, members in order; a repeated member in a document keeps its first value.
    friend void LvWriteJson(const OrderedDictionary& value, Engine::Json& out, Engine::SerialWriter& writer) {
        out = Engine::Json::object();
        for (const auto& [key, item] : value.m_entries)
            out[key] = writer.Write(item);
    }
    friend void LvReadJson(const Engine::Json& in, OrderedDictionary& value, Engine::SerialReader& reader) {
        if (in.is_null()) {
            value.Clear();
            return;
        }
        if (!in.is_object()) {
            reader.FailType("an object", in);
            return;
        }
        OrderedDictionary result;
        for (auto it = in.begin(); it != in.end(); ++it) {
            V item{};
            reader.ReadMember(it.key(), it.value(), item);
            result.Add(it.key(), std::move(item));
        }
        value = std::move(result);
    }

private:
    void Reindex() {
        m_index.clear();
        for (size_t i = 0; i < m_entries.size(); ++i)
            m_index.emplace(m_entries[i].first, i);
    }

    std::vector<Entry> m_entries;
    std::unordered_map<std::string, size_t> m_index;
};

} // namespace Framework::Asset
