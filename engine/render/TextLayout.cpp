/*
 * Turns text settings into a shared block of line boxes, sizes and, if asked, a texture. Build
 * normalises the settings into a cache key and calls Compute on a miss. Compute splits the text
 * into styled runs, lets a Shaper decode them into glyphs, measure them at a font size and wrap
 * them, then aligns the lines and composites the rendered pieces into one surface. A Shaper must
 * be prepared for a size before its widths mean anything, and preparing it again replaces the
 * earlier size. The cache is one static object shared by all callers.
 */
#include "engine/render/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/RichText.h"

namespace Engine {
namespace {

// One decoded code point. The byte offsets count within its own run's text, not the whole text,
// and the advance stays 0 until Shaper::Prepare fills it in.
struct Glyph {
    uint32_t cp;
    size_t begin, end; // bytes of the run's text
    int run;
    float advance = 0;
};

struct LineSpan {
    size_t first = 0, last = 0; // glyph range, last exclusive (trailing spaces trimmed)
    float width = 0;
};

// Reads one code point at i, which must be inside s, and moves i past it. The bytes E4 B8 AD give
// 0x4000 + 0xE00 + 0x2D = 0x4E2D. A malformed or cut-off sequence yields U+FFFD and consumes a
// single byte, so decoding loops always advance and pick up again at the next byte.
uint32_t DecodeUtf8(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    auto cont = [&](size_t k) {
        return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    };
    if (c < 0x80) {
        ++i;
        return c;
    }
    if ((c & 0xE0) == 0xC0 && cont(1)) {
        uint32_t cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
        i += 2;
        return cp;
    }
    if ((c & 0xF0) == 0xE0 && cont(1) && cont(2)) {
        uint32_t cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
        i += 3;
        return cp;
    }
    if ((c & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
        uint32_t cp =
            ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
        i += 4;
        return cp;
    }
    ++i;
    return 0xFFFD;
}

// Newline is left out on purpose: Wrap treats it as a forced break, while these characters are
// only trimmed or allowed to hang at a line's end.
bool IsSpace(uint32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

bool IsCjk(uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Closing punctuation never starts a line; opening punctuation never ends one.
bool NoBreakBefore(uint32_t c) {
    static const uint32_t list[] = {0xFF0C, 0x3002, 0x3001, 0xFF01, 0xFF1F, 0xFF1B, 0xFF1A, 0xFF09,
                                    0x300D, 0x300F, 0x3011, 0x300B, 0x3009, 0x2026, 0x00B7, 0x30FC,
                                    0x3005, 0x201D, 0x2019, ',',    '.',    '!',    '?',    ';',
                                    ':',    ')',    ']',    '}',    '%'};
    return std::find(std::begin(list), std::end(list), c) != std::end(list);
}
bool NoBreakAfter(uint32_t c) {
    static const uint32_t list[] = {0xFF08, 0x300C, 0x300E, 0x3010, 0x300A, 0x3008,
                                    0x201C, 0x2018, '(',    '[',    '{'};
    return std::find(std::begin(list), std::end(list), c) != std::end(list);
}

// Needs j >= 1. The punctuation rules are tested before the space rule, so "a !" offers no break
// before the "!" although a space precedes it.
bool CanBreakBefore(const std::vector<Glyph>& g, size_t j) {
    uint32_t prev = g[j - 1].cp, cur = g[j].cp;
    if (IsSpace(cur)) return false;
    if (NoBreakBefore(cur) || NoBreakAfter(prev)) return false;
    return IsSpace(prev) || IsCjk(cur) || IsCjk(prev);
}

// Tags can only add to the base style: a bold base with an italic run gives bold italic, and no
// run can remove the base's bold.
FontStyle Combine(FontStyle base, const TextRun& run) {
    bool b = base == FontStyle::Bold || base == FontStyle::BoldAndItalic || run.bold;
    bool it = base == FontStyle::Italic || base == FontStyle::BoldAndItalic || run.italic;
    return b && it ? FontStyle::BoldAndItalic
           : b     ? FontStyle::Bold
           : it    ? FontStyle::Italic
                   : FontStyle::Normal;
}

// Everything one layout attempt at one font size needs.
struct Shaper {
    const TextSettings& settings;
    const std::vector<TextRun>& runs;
    // Glyphs of all runs in text order, newlines included; LineSpan and the character spacing both
    // use indices into this list.
    std::vector<Glyph> glyphs;
    std::vector<TTF_Font*> fonts; // per run
    float lineHeight = 0;

    // Decoding does not depend on the font size, so it happens once here and Prepare can be
    // repeated for each size that best fit tries.
    Shaper(const TextSettings& s, const std::vector<TextRun>& r) : settings(s), runs(r) {
        for (int ri = 0; ri < static_cast<int>(runs.size()); ++ri) {
            const std::string& t = runs[ri].text;
            size_t i = 0;
            while (i < t.size()) {
                size_t b = i;
                uint32_t cp = DecodeUtf8(t, i);
                glyphs.push_back({cp, b, i, ri});
            }
        }
    }

    // Loads the fonts and advances for one size, and must succeed before Wrap or MeasuredWidth is
    // used. It fails only when the base font is unavailable; a run whose own font is missing keeps
    // a null entry, measures as zero and is skipped when drawing.
    bool Prepare(int size) {
        fonts.assign(runs.size(), nullptr);
        TTF_Font* base = FontLibrary::Instance().Get(settings.font, size, settings.fontStyle);
        if (!base) return false;
        for (size_t ri = 0; ri < runs.size(); ++ri)
            fonts[ri] =
                FontLibrary::Instance().Get(settings.font, size, Combine(settings.fontStyle, runs[ri]));
        for (auto& g : glyphs) {
            int minx, maxx, miny, maxy, adv = 0;
            if (g.cp == '\n' || !fonts[g.run] ||
                TTF_GlyphMetrics32(fonts[g.run], g.cp, &minx, &maxx, &miny, &maxy, &adv) != 0)
                adv = 0;
            g.advance = static_cast<float>(adv);
        }
        // The base font alone sets the line height, so bold or italic runs do not change the
        // spacing of lines.
        lineHeight = static_cast<float>(TTF_FontLineSkip(base)) * settings.lineSpacing;
        return true;
    }

    float SpanWidth(size_t first, size_t last) const {
        float w = 0;
        for (size_t k = first; k < last; ++k)
            w += glyphs[k].advance;
        return w;
    }

    // Trailing spaces are dropped before measuring so that they do not shift centred or
    // right-aligned lines. A span of nothing but spaces becomes empty with width 0.
    LineSpan MakeLine(size_t first, size_t last) const {
        while (last > first && (IsSpace(glyphs[last - 1].cp) || glyphs[last - 1].cp == '\n'))
            --last;
        return {first, last, SpanWidth(first, last)};
    }

    // Greedy wrapping over summed advances. With advances of 10 and a maximum of 35, "ab cd"
    // reaches 30 after the space; "c" would make 40, so the line ends at the remembered break
    // before "c" as "ab", width 20, and scanning resumes at "c". The final push is unconditional,
    // so even empty text yields one empty line, as does the end of text after a newline.
    std::vector<LineSpan> Wrap(bool wrap, float maxWidth) const {
        std::vector<LineSpan> lines;
        const size_t n = glyphs.size();
        size_t start = 0, lastBreak = SIZE_MAX;
        float width = 0;
        for (size_t j = 0; j < n; ++j) {
            const Glyph& g = glyphs[j];
            if (g.cp == '\n') {
                lines.push_back(MakeLine(start, j));
                start = j + 1;
                width = 0;
                lastBreak = SIZE_MAX;
                continue;
            }
            if (j > start && CanBreakBefore(glyphs, j)) lastBreak = j;
            // Spaces never cause a wrap; they hang past the edge and are trimmed. The first glyph
            // of a line is accepted even if it is too wide, which guarantees progress.
            if (wrap && j > start && !IsSpace(g.cp) && width + g.advance > maxWidth + 0.01f) {
                // A word longer than the line has no break opportunity and is split right before
                // the glyph that overflows.
                size_t brk = (lastBreak != SIZE_MAX && lastBreak > start) ? lastBreak : j;
                lines.push_back(MakeLine(start, brk));
                start = brk;
                while (start < n && IsSpace(glyphs[start].cp))
                    ++start;
                width = 0;
                lastBreak = SIZE_MAX;
                j = start - 1; // start > 0 here: a break always moves forward
                continue;
            }
            width += g.advance;
        }
        lines.push_back(MakeLine(start, n));
        return lines;
    }

    // Pieces of a line that share a run (and so a font and colour).
    template <class F> void ForEachPiece(const LineSpan& line, F&& f) const {
        // Glyphs of one run are adjacent, so the bytes from the first glyph's begin to the last
        // one's end form one slice of that run's text.
        size_t k = line.first;
        while (k < line.last) {
            int run = glyphs[k].run;
            size_t b = glyphs[k].begin, e = glyphs[k].end;
            while (k < line.last && glyphs[k].run == run)
                e = glyphs[k++].end;
            f(run, std::string_view(runs[run].text).substr(b, e - b));
        }
    }

    // Measures each piece as a whole string, which can differ from the summed advances, for
    // example through kerning. Wrapping uses the sums; alignment uses this width, because pieces
    // are also drawn as whole strings.
    float MeasuredWidth(const LineSpan& line) const {
        float w = 0;
        ForEachPiece(line, [&](int run, std::string_view piece) {
            int pw = 0, ph = 0;
            std::string s(piece);
            if (fonts[run] && TTF_SizeUTF8(fonts[run], s.c_str(), &pw, &ph) == 0) w += static_cast<float>(pw);
        });
        return w;
    }
};

// The share of the leftover width placed left of the line. The leftover may be negative: a centred
// line of 140 in a width of 100 starts at -20 and sticks out equally on both sides.
float AlignX(TextAnchor a) {
    switch (a) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
        return 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        return 1.0f;
    default:
        return 0.0f;
    }
}
float AlignY(TextAnchor a) {
    switch (a) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
        return 0.5f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
        return 1.0f;
    default:
        return 0.0f;
    }
}

// Source-over of straight-alpha pixels; glyph boxes of neighbouring pieces may overlap.
void Composite(SDL_Surface* src, SDL_Surface* dst, int dx, int dy) {
    for (int y = 0; y < src->h; ++y) {
        int ty = dy + y;
        if (ty < 0 || ty >= dst->h) continue;
        auto* s = static_cast<const uint8_t*>(src->pixels) + static_cast<size_t>(y) * src->pitch;
        auto* d = static_cast<uint8_t*>(dst->pixels) + static_cast<size_t>(ty) * dst->pitch;
        for (int x = 0; x < src->w; ++x) {
            int tx = dx + x;
            if (tx < 0 || tx >= dst->w) continue;
            const uint8_t* sp = s + x * 4;
            uint8_t* dp = d + tx * 4;
            float sa = sp[3] / 255.0f;
            // Skipping clear source pixels also keeps oa above zero for the division below. With
            // both alphas at 0.5, oa is 0.75 and the colours mix two thirds source to one third
            // destination.
            if (sa <= 0) continue;
            float da = dp[3] / 255.0f;
            float oa = sa + da * (1 - sa);
            for (int c = 0; c < 3; ++c)
                dp[c] = static_cast<uint8_t>((sp[c] * sa + dp[c] * da * (1 - sa)) / oa + 0.5f);
            dp[3] = static_cast<uint8_t>(oa * 255.0f + 0.5f);
        }
    }
}

// Fields left out of the hash, such as richText, only cost collisions, because the map still
// compares whole settings. Nothing may be mixed in that operator== does not compare, or equal keys
// would miss each other.
struct SettingsHash {
    size_t operator()(const TextSettings& s) const {
        size_t h = std::hash<std::string>()(s.text);
        auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
        mix(std::hash<std::string>()(s.font));
        mix(static_cast<size_t>(s.fontSize));
        mix(static_cast<size_t>(s.fontStyle));
        mix(std::hash<float>()(s.lineSpacing));
        mix(static_cast<size_t>(s.alignment) * 7 + static_cast<size_t>(s.horizontalOverflow) * 3 +
            static_cast<size_t>(s.verticalOverflow));
        mix(s.bestFit ? static_cast<size_t>(s.bestFitMinSize * 1000 + s.bestFitMaxSize) : 1);
        mix(std::hash<float>()(s.extents.x));
        mix(std::hash<float>()(s.extents.y));
        mix(std::hash<float>()(s.characterSpacing));
        mix(std::hash<float>()(s.color.r + s.color.g * 3 + s.color.b * 7));
        return h;
    }
};

// pixelBytes covers the textures of the stored blocks and must be reset whenever blocks is
// cleared; layouts is a running total that clearing leaves alone.
struct Cache {
    std::unordered_map<TextSettings, std::shared_ptr<const TextBlock>, SettingsHash> blocks;
    size_t pixelBytes = 0;
    int layouts = 0;
};
Cache& TheCache() {
    static Cache c;
    return c;
}
// Labels whose text keeps changing (counters) would otherwise pile up; the cache starts over past these.
constexpr size_t kMaxCached = 2048;
constexpr size_t kMaxPixelBytes = 48u << 20;

std::shared_ptr<TextBlock> Compute(const TextSettings& s, bool render) {
    auto block = std::make_shared<TextBlock>();
    // Set even when no texture results, so a request to render empty text is served from the cache
    // the next time.
    block->rendered = render;
    ++TheCache().layouts;
    std::vector<TextRun> runs = ParseRichText(s.text, s.richText);
    for (const auto& r : runs)
        if (r.color) block->hasColorTags = true;
    Shaper shaper(s, runs);
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    const float W = s.extents.x, H = s.extents.y;

    int size = s.fontSize;
    if (s.bestFit) {
        int lo = std::max(1, s.bestFitMinSize), hi = std::max(lo, s.bestFitMaxSize);
        size = lo;
        // Binary search for the largest size that fits, assuming that larger text never fits
        // better. For limits 10 to 40 where 27 is the largest fit, it tries 25 (fits), 33, 29 (too
        // big), 27 (fits) and 28 (too big). If none fits, the lower limit remains.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            if (!shaper.Prepare(mid)) break;
            auto lines = shaper.Wrap(wrap, W);
            float widest = 0;
            for (const auto& l : lines)
                widest = std::max(widest, l.width);
            // When wrapping, only the height decides, since lines were already broken to the
            // width.
            bool fits = lines.size() * shaper.lineHeight <= H + 0.5f && (wrap || widest <= W + 0.5f);
            if (fits) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    block->fontSize = size;
    // Needed again after the search, which leaves the shaper at the last size tried; in the
    // example above that is 28, not 27.
    if (!shaper.Prepare(size)) return block;

    for (const auto& l : shaper.Wrap(false, 0))
        block->preferredWidth = std::max(block->preferredWidth, l.width);
    std::vector<LineSpan> lines = shaper.Wrap(wrap, W);
    // Taken before truncation, so it reports the height the full text would need.
    block->preferredHeight = lines.size() * shaper.lineHeight;
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        // Only whole lines are kept: a height of 50 with lines of 20 shows two. The lower bound of
        // 1 prevents a division by zero.
        size_t fit = static_cast<size_t>(std::floor((H + 0.5f) / std::max(1.0f, shaper.lineHeight)));
        if (lines.size() > fit) lines.resize(fit);
    }
    const float totalH = lines.size() * shaper.lineHeight;
    const float top = (H - totalH) * AlignY(s.alignment);
    const float spacing = s.characterSpacing;
    float minX = 0, maxX = 0;
    bool first = true;
    for (size_t i = 0; i < lines.size(); ++i) {
        float w = shaper.MeasuredWidth(lines[i]);
        float x = (W - w) * AlignX(s.alignment);
        TextLine tl{x, top + i * shaper.lineHeight, w, shaper.lineHeight, 0, 0};
        float shiftLo = 0, shiftHi = 0; // how far the spacing moves the line's first and last characters
        if (lines[i].last > lines[i].first) {
            tl.begin = shaper.glyphs[lines[i].first].begin;
            tl.end = shaper.glyphs[lines[i].last - 1].end;
            // The shift grows with the index in the whole text, not in the line: with a spacing of
            // 2, a line of glyphs 5 to 8 moves by 10 to 16. Negative spacing reverses the two
            // ends, hence the min and max.
            float a = spacing * static_cast<float>(lines[i].first);
            float b = spacing * static_cast<float>(lines[i].last - 1);
            shiftLo = std::min(a, b);
            shiftHi = std::max(a, b);
        }
        block->lines.push_back(tl);
        // Lines without width do not widen the texture. If no line gets here, first stays true and
        // no texture is made.
        if (w > 0) {
            // Spaced characters advance by their own widths, which may add up past the measured run.
            const float inkW = spacing != 0 ? std::max(w, lines[i].width) : w;
            minX = first ? x + shiftLo : std::min(minX, x + shiftLo);
            maxX = first ? x + inkW + shiftHi : std::max(maxX, x + inkW + shiftHi);
            first = false;
        }
    }
    if (!block->lines.empty()) {
        const TextLine& last = block->lines.back();
        block->caretEnd = {last.x + last.width, last.y};
    } else {
        block->caretEnd = {W * AlignX(s.alignment), top};
    }
    if (!render || first) return block;

    int tw = static_cast<int>(std::ceil(maxX - minX)), th = static_cast<int>(std::ceil(totalH));
    SurfacePtr target(
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, tw), std::max(1, th), 32, SDL_PIXELFORMAT_RGBA32));
    if (!target) return block;
    SDL_FillRect(target.get(), nullptr, 0);
    auto runColor = [&](int run) {
        // Without colour tags the glyphs stay white for tinting at draw time. With tags the
        // colours are baked in, and untagged runs take the settings' colour at full alpha.
        Color c = Color::White();
        if (block->hasColorTags)
            c = runs[run].color ? *runs[run].color : Color{s.color.r, s.color.g, s.color.b, 1};
        return SDL_Color{c.R8(), c.G8(), c.B8(), c.A8()};
    };
    auto draw = [&](TTF_Font* font, const std::string& str, SDL_Color fg, float x, int y) {
        SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, str.c_str(), fg));
        if (!glyphs) return 0.0f;
        // Composite reads bytes in R, G, B, A order, so the rendered glyphs are converted first.
        SurfacePtr rgba(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (rgba) Composite(rgba.get(), target.get(), static_cast<int>(std::round(x)), y);
        // The rendered width is where the next piece of the line starts.
        return static_cast<float>(glyphs->w);
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        // Line positions are relative to the rectangle; subtracting minX and top makes them
        // relative to the texture, and origin below restores the offset.
        float x = block->lines[i].x - minX;
        int y = static_cast<int>(std::round(block->lines[i].y - top));
        if (spacing == 0) {
            shaper.ForEachPiece(lines[i], [&](int run, std::string_view piece) {
                if (TTF_Font* font = shaper.fonts[run])
                    x += draw(font, std::string(piece), runColor(run), x, y);
            });
            continue;
        }
        // Spaced characters are drawn one by one, each at its pen position plus its own shift.
        for (size_t k = lines[i].first; k < lines[i].last; ++k) {
            const Glyph& g = shaper.glyphs[k];
            if (TTF_Font* font = shaper.fonts[g.run]; font && !IsSpace(g.cp))
                draw(font, runs[g.run].text.substr(g.begin, g.end - g.begin), runColor(g.run),
                     x + spacing * static_cast<float>(k), y);
            // Spaces are not drawn but still move the pen. The spacing is not added here because
            // the shift from k already accumulates it.
            x += g.advance;
        }
    }
    block->texture = Texture::FromSurface(std::move(target), "text");
    block->origin = {std::round(minX), std::round(top)};
    return block;
}

// Settings that would give identical pixels must become equal keys: a red and a blue label with
// the same plain text share one block.
TextSettings Normalised(const TextSettings& s) {
    TextSettings k = s;
    // Colour only matters for texts with colour tags; anything else is tinted when drawn.
    if (!s.richText || s.text.find('<') == std::string::npos) k.color = Color::White();
    k.color.a = 1;
    return k;
}
} // namespace

std::shared_ptr<const TextBlock> TextLayout::Build(const TextSettings& settings, bool render) {
    Cache& cache = TheCache();
    TextSettings key = Normalised(settings);
    auto it = cache.blocks.find(key);
    // A rendered block also answers a measuring request, but a measure-only block is computed
    // again once pixels are needed.
    if (it != cache.blocks.end() && (!render || it->second->rendered)) return it->second;
    // Clearing drops only the cache's own references; blocks that callers still hold stay alive.
    if (cache.blocks.size() >= kMaxCached || cache.pixelBytes >= kMaxPixelBytes) {
        cache.blocks.clear();
        cache.pixelBytes = 0;
    }
    auto block = Compute(key, render);
    if (block->texture)
        cache.pixelBytes += static_cast<size_t>(block->texture->Width()) * block->texture->Height() * 4;
    // May overwrite a measure-only entry, which has no texture, so pixelBytes is not counted
    // twice.
    cache.blocks[key] = block;
    return block;
}

// The block is cached without pixels, so rendering the same settings afterwards counts as a second
// layout.
Vector2 TextLayout::PreferredSize(const TextSettings& settings) {
    auto b = Build(settings, false);
    return {b->preferredWidth, b->preferredHeight};
}

int TextLayout::LayoutCount() {
    return TheCache().layouts;
}

void TextLayout::ClearCache() {
    TheCache().blocks.clear();
    TheCache().pixelBytes = 0;
}

} // namespace Engine
