#pragma once
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/io/Json.h"
#include "engine/io/NameCase.h"

namespace Engine {
class SerialWriter;
class SerialReader;
} // namespace Engine

// What the typed serialiser knows about a C++ type. Internal to SerialWriter and SerialReader.
namespace Engine::SerialDetail {

// Stops ordinary lookup here so that only the record's own LvVisitFields, LvWriteJson and LvReadJson,
// found by argument-dependent lookup, are candidates.
void LvVisitFields() = delete;
void LvWriteJson() = delete;
void LvReadJson() = delete;

struct NullVisitor {
    template <class Member> void operator()(const char*, Member&) const {}
};

template <class T>
concept Visitable = requires(T& value, NullVisitor visitor) {
    LvVisitFields(value, visitor);
};

template <class T>
concept HasWriteHook = requires(const T& value, Json& out, SerialWriter& writer) {
    LvWriteJson(value, out, writer);
};

template <class T>
concept HasReadHook = requires(const Json& in, T& value, SerialReader& reader) {
    LvReadJson(in, value, reader);
};

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T> struct IsUnorderedMap : std::false_type {};
template <class K, class V, class H, class E, class A>
struct IsUnorderedMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T> inline constexpr bool IsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <class K>
inline constexpr bool IsMapKey = std::is_same_v<K, std::string> || IsInteger<K> || std::is_enum_v<K>;

template <class T> inline constexpr bool AlwaysFalse = false;

// Member names of a record in declaration order, verbatim and in camel case, worked out once per type.
struct FieldTable {
    std::vector<std::string> Verbatim;
    std::vector<std::string> Camel;

    const std::vector<std::string>& Names(NameMode mode) const {
        return mode == NameMode::CamelCase ? Camel : Verbatim;
    }
    // The field a document member fills: the exact name first, then any name equal but for case.
    int Find(NameMode mode, const std::string& key) const;
};

template <class T> const FieldTable& FieldsOf(const T& sample) {
    static const FieldTable table = [&] {
        FieldTable t;
        LvVisitFields(sample, [&](const char* name, const auto&) {
            t.Verbatim.emplace_back(name);
            t.Camel.push_back(ToCamelCase(name));
        });
        return t;
    }();
    return table;
}

// The text a float travels as: its shortest decimal form ("0.1", not "0.10000000149011612").
double ShortestFloat(float value);

// Appends a member whose name is expected to be new. Should two keys come out as the same text, the
// later value replaces the earlier one, as a reader of the written document would see it.
void AppendMember(Json& object, std::string key, Json value);

template <class K> std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else if constexpr (std::is_enum_v<K>)
        return KeyText(static_cast<std::underlying_type_t<K>>(key));
    else if constexpr (std::is_signed_v<K>)
        return std::to_string(static_cast<long long>(key));
    else
        return std::to_string(static_cast<unsigned long long>(key));
}

bool ParseSigned(const std::string& text, long long& out);
bool ParseUnsigned(const std::string& text, unsigned long long& out);

template <class I> bool FitsSigned(long long value) {
    if constexpr (std::is_signed_v<I>)
        return value >= static_cast<long long>(std::numeric_limits<I>::min()) &&
               value <= static_cast<long long>(std::numeric_limits<I>::max());
    else
        return value >= 0 && static_cast<unsigned long long>(value) <= std::numeric_limits<I>::max();
}

template <class I> bool FitsUnsigned(unsigned long long value) {
    return value <= static_cast<unsigned long long>(std::numeric_limits<I>::max());
}

} // namespace Engine::SerialDetail
