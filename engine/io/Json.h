#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

// Every JSON value in the engine keeps its members in document order: tables, the version file and
// saved documents are compared and diffed as text, so a round trip must not reorder them.
using Json = nlohmann::ordered_json;

enum class JsonStyle { Compact, Pretty };

// Outcome of parsing a text or file: the value on success, the parser's message otherwise.
struct JsonParseResult {
    bool Ok = false;
    Json Value;
    std::string Error;

    explicit operator bool() const { return Ok; }
};

// Parses a complete JSON text; never throws.
JsonParseResult ParseJson(std::string_view text);
// Reads and parses a whole file; a missing or unreadable file is an error like a malformed one.
JsonParseResult ReadJsonFile(const std::filesystem::path& path);

// Writes a value as text. Strings that are not valid UTF-8 are written with U+FFFD in place of the bad
// bytes instead of throwing, so a stray byte in a player's name cannot take a save down with it.
std::string DumpJson(const Json& value, JsonStyle style = JsonStyle::Compact);
// Writes the text atomically (see Files::WriteAtomic); false with a logged error when it fails.
bool WriteJsonFile(const std::filesystem::path& path, const Json& value, JsonStyle style = JsonStyle::Pretty);

} // namespace Engine
