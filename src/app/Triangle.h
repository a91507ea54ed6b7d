#pragma once

// A plain triple; fields not given keep their default (0 or empty). The table parser reads
// composite cells ("column:row:extra") into these.
template <class T1, class T2, class T3> class Triangle {
public:
    T1 V1{};
    T2 V2{};
    T3 V3{};

    Triangle() = default;
    explicit Triangle(T1 v1) : V1(v1) {}
    Triangle(T1 v1, T2 v2) : V1(v1), V2(v2) {}
    Triangle(T1 v1, T2 v2, T3 v3) : V1(v1), V2(v2), V3(v3) {}

    bool operator==(const Triangle&) const = default;
};
