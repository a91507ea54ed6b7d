#pragma once
#include <algorithm>
#include <cmath>

#include "engine/io/SerialTraits.h"

namespace Engine {

// Turns a typed value into JSON under one naming mode. Records opted in with LV_SERIALIZABLE become
// objects with their members in declaration order; maps become objects keyed by the key's text, not
// renamed; std::nullopt becomes null. Types with an LvWriteJson hook write themselves.
class SerialWriter {
public:
    explicit SerialWriter(NameMode mode) : m_mode(mode) {}

    NameMode Mode() const { return m_mode; }

    template <class T> Json Write(const T& value) {
        Json out;
        Write(value, out);
        return out;
    }

    template <class T> void Write(const T& value, Json& out);

private:
    NameMode m_mode;
};

template <class T> void SerialWriter::Write(const T& value, Json& out) {
    using namespace SerialDetail;
    if constexpr (HasWriteHook<T>) {
        LvWriteJson(value, out, *this);
    } else if constexpr (std::is_same_v<T, Json>) {
        out = value;
    } else if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        Write(static_cast<std::underlying_type_t<T>>(value), out);
    } else if constexpr (IsInteger<T>) {
        if constexpr (std::is_signed_v<T>)
            out = static_cast<long long>(value);
        else
            out = static_cast<unsigned long long>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        out = ShortestFloat(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            Write(*value, out);
        else
            out = nullptr;
    } else if constexpr (IsVector<T>::value) {
        out = Json::array();
        out.get_ref<Json::array_t&>().reserve(value.size());
        for (const auto& element : value)
            out.push_back(Write(static_cast<const typename T::value_type&>(element)));
    } else if constexpr (IsMap<T>::value) {
        static_assert(IsMapKey<typename T::key_type>, "map keys must be strings, integers or enums");
        out = Json::object();
        if constexpr (IsUnorderedMap<T>::value) {
            // Hash order differs between builds; the text should not.
            std::vector<std::pair<std::string, const typename T::mapped_type*>> entries;
            entries.reserve(value.size());
            for (const auto& [key, item] : value)
                entries.emplace_back(KeyText(key), &item);
            std::sort(entries.begin(), entries.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
            for (auto& [key, item] : entries)
                AppendMember(out, std::move(key), Write(*item));
        } else {
            for (const auto& [key, item] : value)
                AppendMember(out, KeyText(key), Write(item));
        }
    } else if constexpr (Visitable<T>) {
        out = Json::object();
        const auto& names = FieldsOf(value).Names(m_mode);
        size_t index = 0;
        LvVisitFields(value, [&](const char*, const auto& member) { out[names[index++]] = Write(member); });
    } else {
        static_assert(AlwaysFalse<T>, "type is not serialisable: add LV_SERIALIZABLE or an LvWriteJson hook");
    }
}

} // namespace Engine
