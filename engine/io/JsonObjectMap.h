#pragma once
#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/io/KeyedHash.h"

namespace Engine {

// The member store of an Engine::Json object. Members stay in insertion (document) order, as in the
// JSON library's own ordered map, but an object that grows past a few members also gets a hash index:
// reading a document appends every member after a duplicate check, and readers look members up by
// name, so a linear search per member would make a large store or player document quadratic.
//
// Duplicate keys behave as in the library's ordered map: inserting an existing key keeps the member
// where it first appeared (a parsed duplicate then overwrites its value, so the last one wins).
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class JsonObjectMap {
    template <class K>
    static constexpr bool IsKeyLike =
        std::is_convertible_v<const K&, std::string_view> && !std::is_same_v<std::remove_cvref_t<K>, T>;

public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<const Key, T>;
    using allocator_type = Allocator;
    using Container = std::vector<value_type, Allocator>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using reverse_iterator = typename Container::reverse_iterator;
    using const_reverse_iterator = typename Container::const_reverse_iterator;
    using size_type = typename Container::size_type;
    using difference_type = typename Container::difference_type;
    using reference = value_type&;
    using const_reference = const value_type&;
    using key_compare = std::equal_to<>;

    // Objects up to this size are searched linearly; that is faster than hashing for a handful of
    // members and keeps small objects (the vast majority) free of an index.
    static constexpr size_type LinearLimit = 8;

    JsonObjectMap() = default;
    explicit JsonObjectMap(const Allocator& alloc) : m_items(alloc) {}
    template <class It>
    JsonObjectMap(It first, It last, const Allocator& alloc = Allocator()) : m_items(alloc) {
        insert(first, last);
    }
    JsonObjectMap(std::initializer_list<value_type> init, const Allocator& alloc = Allocator())
        : JsonObjectMap(init.begin(), init.end(), alloc) {}

    iterator begin() noexcept { return m_items.begin(); }
    iterator end() noexcept { return m_items.end(); }
    const_iterator begin() const noexcept { return m_items.begin(); }
    const_iterator end() const noexcept { return m_items.end(); }
    const_iterator cbegin() const noexcept { return m_items.cbegin(); }
    const_iterator cend() const noexcept { return m_items.cend(); }
    reverse_iterator rbegin() noexcept { return m_items.rbegin(); }
    reverse_iterator rend() noexcept { return m_items.rend(); }
    const_reverse_iterator rbegin() const noexcept { return m_items.rbegin(); }
    const_reverse_iterator rend() const noexcept { return m_items.rend(); }

    size_type size() const noexcept { return m_items.size(); }
    bool empty() const noexcept { return m_items.empty(); }
    size_type max_size() const noexcept {
        return std::min<size_type>(m_items.max_size(), static_cast<size_type>(Empty) - 1);
    }
    void reserve(size_type n) { m_items.reserve(n); }
    void clear() noexcept {
        m_items.clear();
        m_slots.clear();
    }
    // Whether lookups go through the hash index (for tests of the index itself).
    bool indexed() const noexcept { return !m_slots.empty(); }

    std::pair<iterator, bool> emplace(const key_type& key, T&& value) {
        return EmplaceKey(key, std::move(value));
    }
    template <class K, std::enable_if_t<IsKeyLike<K>, int> = 0>
    std::pair<iterator, bool> emplace(K&& key, T&& value) {
        return EmplaceKey(std::forward<K>(key), std::move(value));
    }

    T& operator[](const key_type& key) { return emplace(key, T{}).first->second; }
    template <class K, std::enable_if_t<IsKeyLike<K>, int> = 0> T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T{}).first->second;
    }
    const T& operator[](const key_type& key) const { return at(key); }
    template <class K, std::enable_if_t<IsKeyLike<K>, int> = 0> const T& operator[](K&& key) const {
        return at(key);
    }

    T& at(const key_type& key) { return AtKey(key); }
    template <class K, std::enable_if_t<IsKeyLike<K>, int> = 0> T& at(K&& key) { return AtKey(key); }
    const T& at(const key_type& key) const { return const_cast<JsonObjectMap&>(*this).AtKey(key); }
    template <class K, std::enable_if_t<IsKeyLike<K>, int> = 0> const T& at(K&& key) const {
        return const_cast<JsonObjectMap&>(*this).AtKey(key);
    }

    iterator find(const key_type& key) { return begin() + static_cast<difference_type>(IndexOf(key)); }
    template <class K, std::enable_if_t<IsKeyLike<K>, int> = 0> iterator find(K&& key) {
        return begin() + static_cast<difference_type>(IndexOf(key));
    }
    const_iterator find(const key_type& key) const {
        return begin() + static_cast<difference_type>(IndexOf(key));
    }
    template <class K, std::enable_if_t<IsKeyLike<K>, int> = 0> const_iterator find(K&& key) const {
        return begin() + static_cast<difference_type>(IndexOf(key));
    }

    size_type count(const key_type& key) const { return IndexOf(key) < size() ? 1 : 0; }
    template <class K, std::enable_if_t<IsKeyLike<K>, int> = 0> size_type count(K&& key) const {
        return IndexOf(key) < size() ? 1 : 0;
    }

    std::pair<iterator, bool> insert(value_type&& value) {
        return EmplaceKey(value.first, std::move(value.second));
    }
    std::pair<iterator, bool> insert(const value_type& value) {
        return EmplaceKey(value.first, T(value.second));
    }
    template <class It, class = std::enable_if_t<std::is_convertible_v<
                            typename std::iterator_traits<It>::iterator_category, std::input_iterator_tag>>>
    void insert(It first, It last) {
        for (; first != last; ++first)
            insert(value_type(*first));
    }

    size_type erase(const key_type& key) { return EraseKey(key); }
    template <class K, std::enable_if_t<IsKeyLike<K>, int> = 0> size_type erase(K&& key) {
        return EraseKey(key);
    }
    iterator erase(iterator pos) { return erase(pos, std::next(pos)); }
    iterator erase(iterator first, iterator last) {
        if (first == last) return first;
        const auto removed = std::distance(first, last);
        const auto offset = std::distance(m_items.begin(), first);
        // Keys are const, so the tail cannot be move-assigned down: each slot is rebuilt in place.
        for (auto it = first; std::next(it, removed) != m_items.end(); ++it) {
            it->~value_type();
            new (&*it) value_type{std::move(*std::next(it, removed))};
        }
        m_items.resize(m_items.size() - static_cast<size_type>(removed));
        Rebuild();
        return m_items.begin() + offset;
    }

    friend bool operator==(const JsonObjectMap& a, const JsonObjectMap& b) { return a.m_items == b.m_items; }
    friend auto operator<=>(const JsonObjectMap& a, const JsonObjectMap& b) {
        return a.m_items <=> b.m_items;
    }

private:
    static constexpr std::uint32_t Empty = ~std::uint32_t{0};

    static std::size_t HashOf(std::string_view key) noexcept {
        return static_cast<std::size_t>(KeyedHash(key));
    }

    // The position of the member named key, or size() when there is none.
    size_type IndexOf(std::string_view key) const noexcept {
        if (m_slots.empty()) {
            for (size_type i = 0; i < m_items.size(); ++i)
                if (std::string_view(m_items[i].first) == key) return i;
            return m_items.size();
        }
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t s = HashOf(key) & mask;; s = (s + 1) & mask) {
            const std::uint32_t i = m_slots[s];
            if (i == Empty) return m_items.size();
            if (std::string_view(m_items[i].first) == key) return i;
        }
    }

    template <class K> std::pair<iterator, bool> EmplaceKey(K&& key, T&& value) {
        const size_type found = IndexOf(key);
        if (found < size()) return {begin() + static_cast<difference_type>(found), false};
        m_items.emplace_back(std::forward<K>(key), std::move(value));
        Appended();
        return {std::prev(end()), true};
    }

    T& AtKey(std::string_view key) {
        const size_type found = IndexOf(key);
        if (found >= size()) throw std::out_of_range("key not found");
        return m_items[found].second;
    }

    size_type EraseKey(std::string_view key) {
        const size_type found = IndexOf(key);
        if (found >= size()) return 0;
        erase(begin() + static_cast<difference_type>(found));
        return 1;
    }

    void Appended() {
        const size_type n = m_items.size();
        if (n <= LinearLimit) return;
        // Kept at most half full so that probe runs stay short; growing doubles, so appends stay
        // amortised constant.
        if (m_slots.empty() || n * 2 > m_slots.size()) {
            Rebuild();
            return;
        }
        Place(n - 1);
    }

    void Rebuild() {
        m_slots.clear();
        if (m_items.size() <= LinearLimit) {
            m_slots.shrink_to_fit();
            return;
        }
        size_type capacity = 32;
        while (capacity < m_items.size() * 2)
            capacity *= 2;
        m_slots.assign(capacity, Empty);
        for (size_type i = 0; i < m_items.size(); ++i)
            Place(i);
    }

    void Place(size_type i) {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t s = HashOf(m_items[i].first) & mask;
        while (m_slots[s] != Empty)
            s = (s + 1) & mask;
        m_slots[s] = static_cast<std::uint32_t>(i);
    }

    Container m_items;
    std::vector<std::uint32_t> m_slots; // open addressing, linear probing; empty below LinearLimit
};

} // namespace Engine
