#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

// A stretch of text in one colour.
struct TextRun {
    std::string text;
    std::optional<Color> color; // none: the text's own colour
    bool bold = false;
    bool italic = false;
};

// Splits rich text into runs. Understood tags: <color=#rrggbb>, <color=#rrggbbaa>, <color=name>, <b>,
// <i> and their closing tags, nested. Anything else, including a malformed or unmatched tag, stays in
// the text as written.
std::vector<TextRun> ParseRichText(std::string_view text, bool richText = true);

// Named colours accepted by <color=name>.
std::optional<Color> NamedTextColor(std::string_view name);

} // namespace Engine
