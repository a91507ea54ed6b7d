#pragma once
#include <utility>

// A plain triple; fields not given keep their default.
template <class T1, class T2, class T3>
class Triangle {
public:
    Triangle() = default;
    explicit Triangle(T1 v1) : V1(std::move(v1)) {}
    Triangle(T1 v1, T2 v2) : V1(std::move(v1)), V2(std::move(v2)) {}
    Triangle(T1 v1, T2 v2, T3 v3) : V1(std::move(v1)), V2(std::move(v2)), V3(std::move(v3)) {}

    bool operator==(const Triangle&) const = default;

    T1 V1{};
    T2 V2{};
    T3 V3{};
};
