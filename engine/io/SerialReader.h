#pragma once
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/io/SerialResult.h"
#include "engine/io/SerialTraits.h"

namespace Engine {

// Fills a typed value from JSON. Document members match record members by name without regard to
// case (the exact name under the mode wins when two differ only in case); unknown members are ignored
// and missing ones leave the value as it was. A value of the wrong JSON type is recorded with its path
// and skipped, so one bad member does not cost the rest of the document.
class SerialReader {
public:
    explicit SerialReader(NameMode mode) : m_mode(mode) {}

    NameMode Mode() const { return m_mode; }

    // Reads at the current path.
    template <class T> void Read(const Json& in, T& value);
    // Reads a member or map entry, adding ".key" to the path of any error below it.
    template <class T> void ReadMember(std::string_view key, const Json& in, T& value) {
        m_path.push_back({key, 0, false});
        Read(in, value);
        m_path.pop_back();
    }
    // Reads an array element, adding "[index]" to the path.
    template <class T> void ReadElement(size_t index, const Json& in, T& value) {
        m_path.push_back({{}, index, true});
        Read(in, value);
        m_path.pop_back();
    }

    // Records an error at the current path.
    void Fail(std::string message);
    // Records "expected <what>, got <JSON type>" at the current path.
    void FailType(std::string_view expected, const Json& got);
    std::string CurrentPath() const;

    const SerialResult& Result() const { return m_result; }
    SerialResult TakeResult() { return std::move(m_result); }

private:
    struct Segment {
        std::string_view Key;
        size_t Index;
        bool IsIndex;
    };

    template <class I> bool ReadInteger(const Json& in, I& out);
    template <class F> static bool ReadFloating(const Json& in, F& out);
    template <class K> bool ReadKey(const std::string& text, K& out);
    template <class T> void ReadRecord(const Json& in, T& value);

    NameMode m_mode;
    std::vector<Segment> m_path;
    SerialResult m_result;
};

template <class T> void SerialReader::Read(const Json& in, T& value) {
    using namespace SerialDetail;
    if constexpr (HasReadHook<T>) {
        LvReadJson(in, value, *this);
    } else if constexpr (std::is_same_v<T, Json>) {
        value = in;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (in.is_boolean())
            value = in.get<bool>();
        else
            FailType("a boolean", in);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (ReadInteger(in, raw)) value = static_cast<T>(raw);
    } else if constexpr (IsInteger<T>) {
        ReadInteger(in, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!in.is_number()) {
            FailType("a number", in);
        } else if (!ReadFloating(in, value)) {
            // Beyond the member's range the value would become infinite, which is written as null and
            // then cannot be read back: a saved document would no longer load.
            Fail("number " + in.dump() + " is out of range");
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (in.is_string())
            value = in.get_ref<const std::string&>();
        else if (in.is_null())
            value.clear();
        else
            FailType("a string", in);
    } else if constexpr (IsOptional<T>::value) {
        if (in.is_null()) {
            value.reset();
        } else {
            typename T::value_type item{};
            Read(in, item);
            value = std::move(item);
        }
    } else if constexpr (IsVector<T>::value) {
        if (in.is_null()) {
            value.clear();
        } else if (!in.is_array()) {
            FailType("an array", in);
        } else {
            T result;
            result.reserve(in.size());
            size_t index = 0;
            for (const auto& element : in) {
                typename T::value_type item{};
                ReadElement(index++, element, item);
                result.push_back(std::move(item));
            }
            value = std::move(result);
        }
    } else if constexpr (IsMap<T>::value) {
        static_assert(IsMapKey<typename T::key_type>, "map keys must be strings, integers or enums");
        if (in.is_null()) {
            value.clear();
        } else if (!in.is_object()) {
            FailType("an object", in);
        } else {
            T result;
            for (auto it = in.begin(); it != in.end(); ++it) {
                typename T::key_type key{};
                if (!ReadKey(it.key(), key)) continue;
                typename T::mapped_type item{};
                ReadMember(it.key(), it.value(), item);
                result.insert_or_assign(std::move(key), std::move(item));
            }
            value = std::move(result);
        }
    } else if constexpr (Visitable<T>) {
        ReadRecord(in, value);
    } else {
        static_assert(AlwaysFalse<T>, "type is not serialisable: add LV_SERIALIZABLE or an LvReadJson hook");
    }
}

template <class T> void SerialReader::ReadRecord(const Json& in, T& value) {
    if (in.is_null()) {
        // The nearest thing to a null reference: the record as freshly made.
        if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) value = T{};
        return;
    }
    if (!in.is_object()) {
        FailType("an object", in);
        return;
    }
    const SerialDetail::FieldTable& fields = SerialDetail::FieldsOf(value);
    for (auto it = in.begin(); it != in.end(); ++it) {
        const int target = fields.Find(m_mode, it.key());
        if (target < 0) continue;
        int index = 0;
        LvVisitFields(value, [&](const char*, auto& member) {
            if (index++ == target) ReadMember(it.key(), it.value(), member);
        });
    }
}

template <class F> bool SerialReader::ReadFloating(const Json& in, F& out) {
    const double raw = in.get<double>();
    if constexpr (sizeof(F) < sizeof(double)) {
        // Up to half a step past the largest value still rounds to it; from there on it is infinite.
        constexpr F max = std::numeric_limits<F>::max();
        const double limit =
            static_cast<double>(max) + (static_cast<double>(max) - std::nextafter(max, F{0})) / 2;
        if (std::fabs(raw) >= limit) return false;
        if (raw > static_cast<double>(max))
            out = max;
        else if (raw < -static_cast<double>(max))
            out = -max;
        else
            out = static_cast<F>(raw);
    } else {
        out = static_cast<F>(raw);
    }
    return true;
}

template <class I> bool SerialReader::ReadInteger(const Json& in, I& out) {
    using namespace SerialDetail;
    if (in.is_number_unsigned()) {
        const auto raw = in.get<unsigned long long>();
        if (FitsUnsigned<I>(raw)) {
            out = static_cast<I>(raw);
            return true;
        }
    } else if (in.is_number_integer()) {
        const auto raw = in.get<long long>();
        if (FitsSigned<I>(raw)) {
            out = static_cast<I>(raw);
            return true;
        }
    } else if (in.is_number_float()) {
        // A whole number written with a fraction or exponent ("3.0", "1e3") is still that number; 3.5 is
        // not an integer and is not silently cut to 3.
        const double raw = in.get<double>();
        if (!std::isfinite(raw) || std::trunc(raw) != raw) {
            Fail("expected an integer, got " + in.dump());
            return false;
        }
        if (raw >= -9223372036854775808.0 && raw < 9223372036854775808.0) {
            if (FitsSigned<I>(static_cast<long long>(raw))) {
                out = static_cast<I>(static_cast<long long>(raw));
                return true;
            }
        } else if (raw >= 0 && raw < 18446744073709551616.0) {
            if (FitsUnsigned<I>(static_cast<unsigned long long>(raw))) {
                out = static_cast<I>(static_cast<unsigned long long>(raw));
                return true;
            }
        }
    } else {
        FailType("an integer", in);
        return false;
    }
    Fail("integer " + in.dump() + " is out of range");
    return false;
}

template <class K> bool SerialReader::ReadKey(const std::string& text, K& out) {
    using namespace SerialDetail;
    if constexpr (std::is_same_v<K, std::string>) {
        out = text;
        return true;
    } else if constexpr (std::is_enum_v<K>) {
        std::underlying_type_t<K> raw{};
        if (!ReadKey(text, raw)) return false;
        out = static_cast<K>(raw);
        return true;
    } else {
        bool ok = false;
        if constexpr (std::is_signed_v<K>) {
            long long raw = 0;
            ok = ParseSigned(text, raw) && FitsSigned<K>(raw);
            if (ok) out = static_cast<K>(raw);
        } else {
            unsigned long long raw = 0;
            ok = ParseUnsigned(text, raw) && FitsUnsigned<K>(raw);
            if (ok) out = static_cast<K>(raw);
        }
        if (!ok) {
            m_path.push_back({text, 0, false});
            Fail("key \"" + text + "\" is not an integer in range");
            m_path.pop_back();
        }
        return ok;
    }
}

} // namespace Engine
