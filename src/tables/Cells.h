#pragma once
#include "engine/io/Json.h"

#include <optional>
#include <string>

namespace Framework::Tables {

using Json = Engine::Json;
// A text cell: empty when the cell is missing or null, which readers tell apart from "".
using Text = std::optional<std::string>;

// Parses a table's text; a document the reader rejects raises a TableError naming the table.
Json ParseDocument(const std::string& fileName, const std::string& text);

// Conversions of one table cell. They never fail: what does not convert reads 0 or no text.
namespace Cells {

// A number truncated toward zero (clamped to the 32-bit range), a string holding a decimal number
// read the same way; anything else, a missing key included, is 0.
int ToInt(const Json& value);
// A string as is; numbers and true/false as their JSON text; null, arrays and objects as no text.
Text ToText(const Json& value);

// The cell under `key` of a row object; a row that is no object has no cells.
int Int(const Json& row, const char* key);
Text Str(const Json& row, const char* key);

// The children of a row table's root in order: an array's elements or an object's member values.
// Any other root has no rows.
template <class Fn> void ForEachRow(const Json& root, Fn&& fn) {
    if (root.is_array() || root.is_object()) {
        for (const auto& child : root)
            fn(child);
    }
}

} // namespace Cells
} // namespace Framework::Tables
