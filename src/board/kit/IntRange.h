#pragma once
#include <cstdint>
#include <iterator>
#include <string>

namespace Match3 {

// An integer interval as authored: `min` may exceed `max`; `Min`/`Max` and the enumeration order
// them.
struct IntRange {
    int32_t min = 0;
    int32_t max = 0;

    IntRange() = default;
    IntRange(int32_t min_, int32_t max_) : min(min_), max(max_) {}
    explicit IntRange(int32_t n) : min(n), max(n) {}

    int Min() const { return min < max ? min : max; }
    int Max() const { return min < max ? max : min; }
    int interval() const;
    int count() const { return interval() + 1; }
    bool IsInRange(int value) const { return Min() <= value && value <= Max(); }
    // min + (max - min) * t, t clamped to 0..1, rounded half to even.
    int Lerp(float t) const;

    // Every integer from Min to Max, ascending.
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        using pointer = const int*;
        using reference = int;
        iterator() = default;
        explicit iterator(int64_t v) : m_value(v) {}
        int operator*() const { return static_cast<int>(m_value); }
        iterator& operator++() {
            ++m_value;
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++m_value;
            return old;
        }
        bool operator==(const iterator&) const = default;

    private:
        int64_t m_value = 0;
    };
    iterator begin() const { return iterator(Min()); }
    iterator end() const { return iterator(static_cast<int64_t>(Max()) + 1); }

    bool operator==(const IntRange&) const = default;
    // "(5,2)": the stored order.
    std::string ToString() const;
    // The first "(min,max)" of unsigned decimals inside `raw`; FormatError when none.
    static IntRange Parse(const std::string& raw);
    IntRange GetClone() const { return *this; }
};

} // namespace Match3
