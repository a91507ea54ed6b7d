/*
 * Builds the reader's error records: each failure is stored with the path where it happened,
 * rendered from the stack of keys and indexes that the read methods push and pop.
 */
#include "engine/io/SerialReader.h"

namespace Engine {
namespace {

bool IsPlainName(std::string_view key) {
    if (key.empty()) return false;
    for (size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !(digit && i > 0)) return false;
    }
    return true;
}

} // namespace

void SerialReader::Fail(std::string message) {
    m_result.Add({CurrentPath(), std::move(message)});
}

void SerialReader::FailType(std::string_view expected, const Json& got) {
    Fail("expected " + std::string(expected) + ", got " + got.type_name());
}

std::string SerialReader::CurrentPath() const {
    std::string path = "$";
    for (const auto& segment : m_path) {
        if (segment.IsIndex) {
            path += '[' + std::to_string(segment.Index) + ']';
        } else if (IsPlainName(segment.Key)) {
            path += '.';
            path += segment.Key;
        } else {
            // Other keys are written as quoted JSON strings, so a dot inside one is not taken for
            // a separator: items, 2, "my key" gives $.items[2]["my key"].
            path += '[' + DumpJson(Json(std::string(segment.Key))) + ']';
        }
    }
    return path;
}

} // namespace Engine
