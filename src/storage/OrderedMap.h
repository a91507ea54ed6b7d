#pragma once
#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Framework::Storage {

// A map that enumerates its entries in the order they were added, with hashed lookup. The player
// document is written in this order, so the same changes give the same text on every run.
// The interface is the plain, untracked one (standard-library names); keys must not be changed
// through an iterator.
template <class K, class V> class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    bool contains(const K& key) const { return m_index.count(key) != 0; }
    std::size_t count(const K& key) const { return m_index.count(key); }
    iterator find(const K& key) {
        auto it = m_index.find(key);
        return it == m_index.end() ? end() : begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    const_iterator find(const K& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? end() : begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    V& at(const K& key) {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("key not found");
        return it->second;
    }
    const V& at(const K& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    // Adds the entry when the key is new; returns the entry and whether it was added.
    std::pair<iterator, bool> try_emplace(const K& key, V value = V{}) {
        auto found = m_index.find(key);
        if (found != m_index.end()) return {begin() + static_cast<std::ptrdiff_t>(found->second), false};
        m_index.emplace(key, m_items.size());
        m_items.emplace_back(key, std::move(value));
        return {end() - 1, true};
    }
    // Replaces the value of an existing key in place, or adds the entry at the end.
    std::pair<iterator, bool> insert_or_assign(const K& key, V value) {
        auto [it, added] = try_emplace(key);
        it->second = std::move(value);
        return {it, added};
    }
    // Removes the key; returns how many entries went (0 or 1).
    std::size_t erase(const K& key) {
        auto found = m_index.find(key);
        if (found == m_index.end()) return 0;
        const std::size_t position = found->second;
        m_index.erase(found);
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t i = position; i < m_items.size(); ++i)
            m_index[m_items[i].first] = i;
        return 1;
    }
    void clear() {
        m_items.clear();
        m_index.clear();
    }
    void reserve(std::size_t n) {
        m_items.reserve(n);
        m_index.reserve(n);
    }

    // Same entries in the same order.
    bool operator==(const OrderedMap& other) const { return m_items == other.m_items; }

private:
    std::vector<value_type> m_items;
    std::unordered_map<K, std::size_t> m_index;
};

} // namespace Framework::Storage
