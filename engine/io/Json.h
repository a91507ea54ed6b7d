#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/io/JsonObjectMap.h"

namespace Engine {

// Every JSON value in the engine keeps its members in document order: tables, the version file and
// saved documents are compared and diffed as text, so a round trip must not reorder them. The member
// store is indexed (see JsonObjectMap), so reading and looking up stay fast on large objects.
using Json = nlohmann::basic_json<JsonObjectMap>;

enum class JsonStyle { Compact, Pretty };

// What a reader of outside text accepts before it gives up: a store, a table or a reply beyond these
// is refused with an error instead of being worked on for minutes or nested until the stack runs out.
// The process-wide values start at the defaults and can be changed at start ("--json-max-bytes",
// "--json-max-depth").
struct JsonLimits {
    // A grown store of 200,000 members is about 3.5 MB and the largest shipped table under 20 KB;
    // the limit bounds what a forged file can make the reader build (a few hundred MB at most).
    static constexpr std::size_t DefaultMaxBytes = std::size_t{32} << 20; // 32 MiB
    // A template may nest 256 levels of objects, each an object inside a "children" list.
    static constexpr int DefaultMaxDepth = 1024;

    std::size_t maxBytes = DefaultMaxBytes;
    int maxDepth = DefaultMaxDepth; // arrays and objects open at once

    // The limits every reader uses unless it is given its own.
    static JsonLimits Current();
    static void SetCurrent(const JsonLimits& limits);
};

// Outcome of parsing a text or file: the value on success, the parser's message otherwise.
struct JsonParseResult {
    bool Ok = false;
    Json Value;
    std::string Error;

    explicit operator bool() const { return Ok; }
};

// Parses a complete JSON text; never throws. A text over the limits fails with a message that says
// which limit and by how much, and nothing of it is parsed. A key that appears twice in one object
// keeps its first position and takes the last value.
JsonParseResult ParseJson(std::string_view text);
JsonParseResult ParseJson(std::string_view text, const JsonLimits& limits);
// Reads and parses a whole file; a missing or unreadable file is an error like a malformed one. A
// file over the size limit is refused before it is read.
JsonParseResult ReadJsonFile(const std::filesystem::path& path);
JsonParseResult ReadJsonFile(const std::filesystem::path& path, const JsonLimits& limits);

// Writes a value as text. Strings that are not valid UTF-8 are written with U+FFFD in place of the bad
// bytes instead of throwing, so a stray byte in a player's name cannot take a save down with it.
std::string DumpJson(const Json& value, JsonStyle style = JsonStyle::Compact);
// Writes the text atomically (see Files::WriteAtomic); false with a logged error when it fails.
bool WriteJsonFile(const std::filesystem::path& path, const Json& value, JsonStyle style = JsonStyle::Pretty);

} // namespace Engine
