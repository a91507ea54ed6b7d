#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/io/Json.h"
#include "engine/io/NameCase.h"
#include "engine/io/SerialReader.h"
#include "engine/io/SerialResult.h"
#include "engine/io/SerialWriter.h"
#include "engine/io/Serializable.h"

namespace Engine {

// Thrown only by the *OrThrow calls, for callers that treat a bad document as a programming error.
class SerialException : public std::runtime_error {
public:
    explicit SerialException(SerialResult result)
        : std::runtime_error(result.Describe()), m_result(std::move(result)) {}
    const SerialResult& Result() const { return m_result; }

private:
    SerialResult m_result;
};

// The typed JSON serialiser. Calls without a mode use the process-wide default, which the game sets
// once at start-up; records that must keep their member names as written (the player document) pass
// NameMode::Verbatim explicitly.
class Serializer {
public:
    static void SetDefaultMode(NameMode mode);
    static NameMode DefaultMode();

    template <class T> static Json ToJson(const T& value, NameMode mode) {
        return SerialWriter(mode).Write(value);
    }
    template <class T> static Json ToJson(const T& value) { return ToJson(value, DefaultMode()); }

    // Compact text, as sent to the backend and stored under preference keys.
    template <class T>
    static std::string ToString(const T& value, NameMode mode, JsonStyle style = JsonStyle::Compact) {
        return DumpJson(ToJson(value, mode), style);
    }
    template <class T> static std::string ToString(const T& value) { return ToString(value, DefaultMode()); }

    template <class T> static SerialResult FromJson(const Json& json, T& value, NameMode mode) {
        SerialReader reader(mode);
        reader.Read(json, value);
        return reader.TakeResult();
    }
    template <class T> static SerialResult FromJson(const Json& json, T& value) {
        return FromJson(json, value, DefaultMode());
    }

    // A text that is not JSON at all fails at "$" with the parser's message and leaves value untouched.
    template <class T> static SerialResult FromString(std::string_view text, T& value, NameMode mode) {
        JsonParseResult parsed = ParseJson(text);
        if (!parsed) {
            SerialResult result;
            result.Add({"$", parsed.Error});
            return result;
        }
        return FromJson(parsed.Value, value, mode);
    }
    template <class T> static SerialResult FromString(std::string_view text, T& value) {
        return FromString(text, value, DefaultMode());
    }

    template <class T> static void FromJsonOrThrow(const Json& json, T& value, NameMode mode) {
        SerialResult result = FromJson(json, value, mode);
        if (!result) throw SerialException(std::move(result));
    }
    template <class T> static void FromJsonOrThrow(const Json& json, T& value) {
        FromJsonOrThrow(json, value, DefaultMode());
    }
    template <class T> static void FromStringOrThrow(std::string_view text, T& value, NameMode mode) {
        SerialResult result = FromString(text, value, mode);
        if (!result) throw SerialException(std::move(result));
    }
    template <class T> static void FromStringOrThrow(std::string_view text, T& value) {
        FromStringOrThrow(text, value, DefaultMode());
    }
};

} // namespace Engine
