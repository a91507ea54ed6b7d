#pragma once
#include <concepts>
#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Composite formatting ("{0}", "{1,5}", "{0:D2}", "{{" for a brace) and the plain text form of
// values, as the log lines, keys and messages of the game are written.
namespace TextFormat {

// A malformed format or an index without an argument.
class FormatError : public std::runtime_error {
public:
    FormatError() : std::runtime_error("Input string was not in a correct format.") {}
};

// One argument: its text form, plus its number for the numeric format strings (D, F, X).
struct Arg {
    std::string text;
    std::optional<long long> integer;
    std::optional<double> real;
};

std::string RealToText(double value);

template <class T>
concept HasAdlToString = requires(const T& v) {
    { ToString(v) } -> std::convertible_to<std::string>;
};
template <class T>
concept Streamable = requires(std::ostream& os, const T& v) {
    os << v;
};

template <class T> Arg MakeArg(const T& value) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>) {
        return {value ? "True" : "False", {}, {}};
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return {std::string(std::string_view(value)), {}, {}};
    } else if constexpr (std::is_same_v<D, char>) {
        return {std::string(1, value), {}, {}};
    } else if constexpr (std::is_integral_v<D>) {
        return {std::to_string(value), static_cast<long long>(value), {}};
    } else if constexpr (std::is_floating_point_v<D>) {
        return {RealToText(static_cast<double>(value)), {}, static_cast<double>(value)};
    } else if constexpr (HasAdlToString<D>) {
        return {std::string(ToString(value)), {}, {}};
    } else if constexpr (std::is_enum_v<D>) {
        auto n = static_cast<long long>(value);
        return {std::to_string(n), n, {}};
    } else if constexpr (std::is_pointer_v<D> || std::is_null_pointer_v<D>) {
        if (!value) return {"null", {}, {}};
        std::ostringstream os;
        os << static_cast<const void*>(value);
        return {os.str(), {}, {}};
    } else if constexpr (Streamable<D>) {
        std::ostringstream os;
        os << value;
        return {os.str(), {}, {}};
    } else {
        static_assert(sizeof(T) == 0, "no text form for this argument type");
    }
}

template <class T> std::string ToText(const T& value) {
    return MakeArg(value).text;
}

// Throws FormatError for unbalanced braces or a missing argument.
std::string Composite(std::string_view format, const std::vector<Arg>& args);

template <class... A> std::string Format(std::string_view format, const A&... args) {
    return Composite(format, std::vector<Arg>{MakeArg(args)...});
}

} // namespace TextFormat
