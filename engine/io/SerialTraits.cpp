#include "engine/io/SerialTraits.h"

#include <charconv>
#include <cmath>

namespace Engine::SerialDetail {

int FieldTable::Find(NameMode mode, const std::string& key) const {
    const auto& names = Names(mode);
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == key) return static_cast<int>(i);
    for (size_t i = 0; i < names.size(); ++i)
        if (EqualsIgnoreCase(names[i], key)) return static_cast<int>(i);
    return -1;
}

double ShortestFloat(float value) {
    if (!std::isfinite(value)) return value;
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = value;
    std::from_chars(buffer, written.ptr, result);
    // Parsing the short text to double and narrowing again lands on a neighbour for a very few floats
    // (7.038531e-26 is one); those travel exactly, with more digits.
    if (static_cast<float>(result) != value) return static_cast<double>(value);
    return result;
}

void AppendMember(Json& object, std::string key, Json value) {
    auto [it, added] = object.get_ref<Json::object_t&>().emplace(std::move(key), std::move(value));
    if (!added) it->second = std::move(value);
}

bool ParseSigned(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto parsed = std::from_chars(text.data(), end, out);
    return !text.empty() && parsed.ec == std::errc() && parsed.ptr == end;
}

bool ParseUnsigned(const std::string& text, unsigned long long& out) {
    const char* end = text.data() + text.size();
    auto parsed = std::from_chars(text.data(), end, out);
    return !text.empty() && parsed.ec == std::errc() && parsed.ptr == end;
}

} // namespace Engine::SerialDetail
