#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/io/Serializer.h"

namespace Framework::Storage {

// A stored text. The player document tells an absent text (written as null) from an empty one, so
// record fields and container values keep that difference.
using Text = std::optional<std::string>;

// Texts compare by value; two absent texts are equal.
inline bool SameText(const Text& a, const Text& b) {
    return a == b;
}

// The text a value shows in the storage's debug lines: numbers in decimal, booleans as "True" and
// "False", an absent text as nothing, anything else as its JSON.
template <class T> std::string ToLogText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, Text>) {
        return value ? *value : std::string();
    } else {
        return Engine::DumpJson(Engine::SerialWriter(Engine::NameMode::Verbatim).Write(value));
    }
}

} // namespace Framework::Storage
