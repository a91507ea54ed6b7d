#pragma once
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace Framework::Tables {

// A small map that keeps its keys in the order they were first added; a later value for a key
// replaces the earlier one in place. Table cells hold a handful of entries and readers walk them in
// authored order (a bundle's goods become boosters in that order), so order is part of the value.
template <class K, class V> class OrderedDic {
public:
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using iterator = typename std::vector<value_type>::iterator;

    OrderedDic() = default;
    OrderedDic(std::initializer_list<value_type> items) {
        for (const auto& item : items)
            Set(item.first, item.second);
    }
    // Any map of the same key and value types converts, keeping that map's iteration order.
    template <class Map>
    requires(!std::is_same_v<std::remove_cvref_t<Map>, OrderedDic> && requires(const Map& m) {
        { m.begin()->first } -> std::convertible_to<const K&>;
        { m.begin()->second } -> std::convertible_to<const V&>;
    }) OrderedDic(const Map& map) {
        for (const auto& [key, value] : map)
            Set(key, value);
    }
    template <class Map> static OrderedDic From(const Map& map) {
        OrderedDic dic;
        for (const auto& [key, value] : map)
            dic.Set(key, value);
        return dic;
    }

    void Set(const K& key, V value) {
        if (auto* found = Find(key)) {
            *found = std::move(value);
        } else {
            m_items.emplace_back(key, std::move(value));
        }
    }
    V& operator[](const K& key) {
        if (auto* found = Find(key)) return *found;
        m_items.emplace_back(key, V{});
        return m_items.back().second;
    }
    V* Find(const K& key) {
        for (auto& item : m_items) {
            if (item.first == key) return &item.second;
        }
        return nullptr;
    }
    const V* Find(const K& key) const { return const_cast<OrderedDic*>(this)->Find(key); }
    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
    // The value of a key, or the given fallback when the key is absent.
    V GetOr(const K& key, V fallback) const {
        const V* found = Find(key);
        return found ? *found : fallback;
    }
    bool Remove(const K& key) {
        for (auto it = m_items.begin(); it != m_items.end(); ++it) {
            if (it->first == key) {
                m_items.erase(it);
                return true;
            }
        }
        return false;
    }
    void Clear() { m_items.clear(); }

    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }

    bool operator==(const OrderedDic& other) const { return m_items == other.m_items; }

private:
    std::vector<value_type> m_items;
};

} // namespace Framework::Tables
