#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace Engine {

// Where text (or a layout group's children) sits inside its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// Everything that decides how a text looks; layouts are cached by it.
struct TextSettings {
    std::string text;
    std::string font;  // font file; empty: the default CJK-capable font
    int fontSize = 14; // pixels
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;
    Vector2 extents; // the rectangle, pixels
    // Pixels between neighbouring characters beyond the font's own advance, applied after layout: the
    // n-th character of the shown text (from 0, across lines) is drawn n times this to the right.
    // Wrapping, alignment and the preferred size do not see it.
    float characterSpacing = 0;
    // Colour of untagged text; only used when the text carries colour tags (otherwise the glyphs are
    // rendered white and tinted when drawn, so colour changes cost nothing).
    Color color = Color::White();

    bool operator==(const TextSettings&) const = default;
};

} // namespace Engine
