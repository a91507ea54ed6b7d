#pragma once
#include <cstddef>
#include <functional>
#include <utility>

namespace Match3 {

// An unordered pair: (a, b) equals (b, a) and hashes the same (the two bombs of a bomb mix).
template <class T> struct Pair {
    T a{};
    T b{};

    Pair() = default;
    Pair(T a_, T b_) : a(std::move(a_)), b(std::move(b_)) {}

    bool Equals(const Pair& o) const { return (a == o.a && b == o.b) || (a == o.b && b == o.a); }
    bool operator==(const Pair& o) const { return this == &o || Equals(o); }
    size_t Hash() const { return std::hash<T>{}(a) + std::hash<T>{}(b); }
};

} // namespace Match3

template <class T> struct std::hash<Match3::Pair<T>> {
    size_t operator()(const Match3::Pair<T>& p) const noexcept { return p.Hash(); }
};
