/*
 * Splits marked-up text into runs that each have one colour, bold and italic state. A first pass
 * cuts the text into plain and tag tokens, a second pairs opening tags with closing ones, and a
 * third walks the tokens while tracking the current style. Only paired tags change the style; the
 * rest come out as written. Tokens are views into the caller's text, and the characters are copied
 * only when they join a run.
 */
#include "engine/render/RichText.h"

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {
enum class TagKind { None, Color, Bold, Italic };

struct Token {
    std::string_view text; // the raw characters (also for tags, to show them as written)
    TagKind kind = TagKind::None;
    bool closing = false;
    Color color;
    bool matched = false;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Reads "<...>" at `text`; fills `tok` when it is a tag we understand.
bool ReadTag(std::string_view text, Token& tok) {
    // The first '>' ends the tag, even inside quotes. On failure tok may already be partly filled,
    // so the caller must discard it.
    size_t end = text.find('>');
    if (end == std::string_view::npos) return false;
    std::string_view inner = text.substr(1, end - 1);
    tok.text = text.substr(0, end + 1);
    bool closing = !inner.empty() && inner[0] == '/';
    if (closing) inner.remove_prefix(1);
    std::string name = Lower(inner.substr(0, inner.find('=')));
    // The size check turns away forms such as "b=1", whose name part alone would match.
    if (name == "b" && inner.size() == 1) {
        tok.kind = TagKind::Bold;
    } else if (name == "i" && inner.size() == 1) {
        tok.kind = TagKind::Italic;
    } else if (name == "color") {
        tok.kind = TagKind::Color;
        if (!closing) {
            size_t eq = inner.find('=');
            if (eq == std::string_view::npos) return false;
            std::string_view value = inner.substr(eq + 1);
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            std::optional<Color> c;
            // The lengths count the '#', so six or eight digits are accepted. A short form such as
            // "#f00" falls through to the name lookup, is not found there, and the tag stays
            // literal.
            if (!value.empty() && value[0] == '#' && (value.size() == 7 || value.size() == 9))
                c = Color::FromHex(value);
            else
                c = NamedTextColor(Lower(value));
            if (!c) return false;
            tok.color = *c;
        } else if (inner.size() != 5) {
            return false;
        }
    } else {
        return false;
    }
    tok.closing = closing;
    return true;
}
} // namespace

std::optional<Color> NamedTextColor(std::string_view name) {
    struct Named {
        const char* name;
        uint32_t rgba;
    };
    static const Named table[] = {
        {"aqua", 0x00ffffff},   {"black", 0x000000ff},     {"blue", 0x0000ffff},    {"brown", 0xa52a2aff},
        {"cyan", 0x00ffffff},   {"darkblue", 0x0000a0ff},  {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},
        {"grey", 0x808080ff},   {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},    {"magenta", 0xff00ffff},
        {"maroon", 0x800000ff}, {"navy", 0x000080ff},      {"olive", 0x808000ff},   {"orange", 0xffa500ff},
        {"purple", 0x800080ff}, {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},  {"teal", 0x008080ff},
        {"white", 0xffffffff},  {"yellow", 0xffff00ff},
    };
    // Matching is exact, so names must arrive in lower case, as ReadTag passes them. For "orange",
    // 0xffa500ff splits into red 255, green 165, blue 0 and alpha 255.
    for (const auto& n : table)
        if (name == n.name)
            return Color::FromBytes(n.rgba >> 24, (n.rgba >> 16) & 0xff, (n.rgba >> 8) & 0xff, n.rgba & 0xff);
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text, bool richText) {
    if (!richText || text.find('<') == std::string_view::npos)
        return {TextRun{std::string(text), std::nullopt}};

    std::vector<Token> tokens;
    size_t i = 0, plainStart = 0;
    auto flushPlain = [&](size_t upTo) {
        if (upTo > plainStart) {
            Token plain;
            plain.text = text.substr(plainStart, upTo - plainStart);
            tokens.push_back(plain);
        }
    };
    while (i < text.size()) {
        if (text[i] == '<') {
            Token tok;
            if (ReadTag(text.substr(i), tok)) {
                flushPlain(i);
                i += tok.text.size();
                plainStart = i;
                tokens.push_back(tok);
                continue;
            }
        }
        // A '<' that starts no known tag stays in the plain stretch, and the scan moves on by one
        // character. In "a < <b>x</b>" the first '<' fails, yet the bold tag after it is still
        // found.
        ++i;
    }
    flushPlain(text.size());

    // Pair tags like brackets; a closing tag that does not close the innermost open one stays literal.
    std::vector<size_t> open;
    for (size_t t = 0; t < tokens.size(); ++t) {
        Token& tok = tokens[t];
        if (tok.kind == TagKind::None) continue;
        if (!tok.closing) {
            open.push_back(t);
        } else if (!open.empty() && tokens[open.back()].kind == tok.kind) {
            tokens[open.back()].matched = true;
            tok.matched = true;
            open.pop_back();
        }
    }

    std::vector<TextRun> runs;
    std::vector<Color> colors;
    int bold = 0, italic = 0;
    auto append = [&](std::string_view s) {
        // The innermost open colour wins, and no colour at all is kept as nullopt. Text in the
        // same style as the last run is joined to it, so "a<b></b>c" gives the single run "ac".
        std::optional<Color> c = colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
        if (!runs.empty() && runs.back().color == c && runs.back().bold == (bold > 0) &&
            runs.back().italic == (italic > 0))
            runs.back().text += s;
        else
            runs.push_back({std::string(s), c, bold > 0, italic > 0});
    };
    for (const Token& tok : tokens) {
        if (tok.kind == TagKind::None || !tok.matched) {
            append(tok.text);
            continue;
        }
        switch (tok.kind) {
        case TagKind::Color:
            if (tok.closing)
                colors.pop_back();
            else
                colors.push_back(tok.color);
            break;
        case TagKind::Bold:
            bold += tok.closing ? -1 : 1;
            break;
        case TagKind::Italic:
            italic += tok.closing ? -1 : 1;
            break;
        default:
            break;
        }
    }
    // Text made only of paired tags, such as "<b></b>", appends nothing; callers still get at
    // least one run, as they do for empty input through the early return.
    if (runs.empty()) runs.push_back({});
    return runs;
}

} // namespace Engine
