#pragma once
#include <memory>
#include <vector>

#include "engine/render/Rect.h"
#include "engine/render/TextTypes.h"
#include "engine/render/Texture.h"

namespace Engine {

// One laid-out line: its pixel box inside the text's rectangle (origin top-left) and the byte range of
// the plain text it shows.
struct TextLine {
    float x = 0, y = 0, width = 0, height = 0;
    size_t begin = 0, end = 0;
};

// The result of laying out (and, on request, rendering) one text: lines, sizes and a texture whose
// top-left sits at `origin` inside the rectangle. Immutable and shared, so many labels with the same
// settings share one.
struct TextBlock {
    std::shared_ptr<Texture> texture; // null for empty text or when only measuring
    Vector2 origin;                   // pixels from the rectangle's top-left corner
    std::vector<TextLine> lines;
    int fontSize = 0;          // the size used (best fit may shrink it)
    float preferredWidth = 0;  // widest line without wrapping
    float preferredHeight = 0; // height when wrapped to the rectangle's width
    bool hasColorTags = false;
    bool rendered = false; // false for measure-only layouts
    Vector2 caretEnd;      // pixel position just after the last character
};

// Lays out and renders texts with SDL_ttf: wrapping at spaces and between CJK characters (never before
// closing punctuation), alignment, line spacing, truncation and best fit. Results are cached by
// settings, so a label that does not change is laid out once.
class TextLayout {
public:
    static std::shared_ptr<const TextBlock> Build(const TextSettings& settings, bool render = true);
    // Preferred size in pixels (no wrapping for the width, wrapping to extents.x for the height).
    static Vector2 PreferredSize(const TextSettings& settings);
    // Number of layouts actually computed (cache misses) since start-up.
    static int LayoutCount();
    static void ClearCache();
};

} // namespace Engine
