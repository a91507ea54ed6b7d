#pragma once
#include <string>
#include <type_traits>

#include "engine/io/Serializer.h"

// How the change-tracked containers travel in the player document: lists and sets as arrays, maps as
// objects keyed by the key's text (integers in decimal). Reading adds to what a container holds,
// through its plain interface, and stops at the first entry of the wrong shape.
namespace Framework::Storage::DocumentJson {

template <class K> std::string KeyText(const K& key) {
    return Engine::SerialDetail::KeyText(key);
}

// Parses a member name back into a key; a name that is no key of that type is recorded as an error.
template <class K> bool ParseKey(const std::string& text, K& out, Engine::SerialReader& reader) {
    if constexpr (std::is_same_v<K, std::string>) {
        out = text;
        return true;
    } else {
        static_assert(std::is_integral_v<K> && std::is_signed_v<K>, "document keys are texts or integers");
        long long raw = 0;
        if (Engine::SerialDetail::ParseSigned(text, raw) && Engine::SerialDetail::FitsSigned<K>(raw)) {
            out = static_cast<K>(raw);
            return true;
        }
        reader.Fail("key \"" + text + "\" is not an integer in range");
        return false;
    }
}

// Reads one array element or member value; false when it added an error.
template <class T>
bool ReadElement(Engine::SerialReader& reader, size_t index, const Engine::Json& in, T& out) {
    const size_t before = reader.Result().Errors().size();
    reader.ReadElement(index, in, out);
    return reader.Result().Errors().size() == before;
}
template <class T>
bool ReadMember(Engine::SerialReader& reader, const std::string& key, const Engine::Json& in, T& out) {
    const size_t before = reader.Result().Errors().size();
    reader.ReadMember(key, in, out);
    return reader.Result().Errors().size() == before;
}

// Every element of an array, appended through `add`, until the first that does not read.
template <class T, class Add>
void ReadArray(const Engine::Json& in, Engine::SerialReader& reader, Add&& add) {
    if (!in.is_array()) {
        reader.FailType("an array", in);
        return;
    }
    size_t index = 0;
    for (const auto& element : in) {
        T item{};
        if (!ReadElement(reader, index++, element, item)) return;
        add(std::move(item));
    }
}

// Every member of an object, stored through `put`, until the first whose key or value does not read.
template <class K, class V, class Put>
void ReadObject(const Engine::Json& in, Engine::SerialReader& reader, Put&& put) {
    if (!in.is_object()) {
        reader.FailType("an object", in);
        return;
    }
    for (auto it = in.begin(); it != in.end(); ++it) {
        K key{};
        if (!ParseKey(it.key(), key, reader)) return;
        V value{};
        if (!ReadMember(reader, it.key(), it.value(), value)) return;
        put(std::move(key), std::move(value));
    }
}

} // namespace Framework::Storage::DocumentJson
