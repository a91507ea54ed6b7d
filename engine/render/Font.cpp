/*
 * Resolves a font request to a file, opens it at a size and style, and caches the result. Get
 * starts SDL_ttf if needed, looks in the cache, and only on a miss calls Resolve, which may ask
 * fontconfig. Failures are cached as well as successes. The library owns the opened fonts, so
 * callers must not close them.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace Engine {
namespace {
constexpr const char* kDefaultFamily = "WenQuanYi Micro Hei";
constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

int StyleBits(FontStyle s) {
    switch (s) {
    case FontStyle::Bold:
        return TTF_STYLE_BOLD;
    case FontStyle::Italic:
        return TTF_STYLE_ITALIC;
    case FontStyle::BoldAndItalic:
        return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
    default:
        return TTF_STYLE_NORMAL;
    }
}

// Asks fontconfig for a family; returns the file only when the match really is that family (fontconfig
// always answers with some font).
bool MatchFamily(const std::string& family, std::string& path, long& index) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return false;
    bool found = false;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (pattern) {
        // Both substitutions have to run before FcFontMatch, which expects a completed pattern.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        if (match) {
            FcChar8* file = nullptr;
            FcChar8* matchedFamily = nullptr;
            int idx = 0;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
                FcStrCmpIgnoreCase(matchedFamily, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) {
                // A collection file holds several faces, and the index picks one; it stays 0 when
                // the match names none.
                FcPatternGetInteger(match, FC_INDEX, 0, &idx);
                // The string belongs to the match, so it is copied before the match is destroyed.
                path = reinterpret_cast<const char*>(file);
                index = idx;
                found = true;
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return found;
}
} // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit; null entries are remembered failures.
    for (auto& [key, font] : m_fonts)
        if (font) TTF_CloseFont(font);
    m_fonts.clear();
    if (m_initOk) TTF_Quit();
}

bool FontLibrary::EnsureInit() {
    // One attempt per run: a failed start is logged once, and later calls return false.
    if (!m_initTried) {
        m_initTried = true;
        m_initOk = TTF_WasInit() || TTF_Init() == 0;
        if (!m_initOk) Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    }
    return m_initOk;
}

// Tries in order: the default for an empty name, an existing path, then a family name. An empty
// path in the result means nothing was found.
FontLibrary::FontFile FontLibrary::Resolve(const std::string& file) {
    if (file.empty()) {
        if (!m_defaultResolved) {
            m_defaultResolved = true;
            if (!MatchFamily(kDefaultFamily, m_default.path, m_default.index)) {
                // The error_code overload makes a failed lookup count as absent instead of
                // throwing.
                std::error_code ec;
                if (std::filesystem::exists(kDefaultPath, ec)) m_default = {kDefaultPath, 0};
            }
            if (m_default.path.empty())
                Log::Error(std::string("The font '") + kDefaultFamily +
                           "' is not installed (fonts-wqy-microhei); texts stay empty");
        }
        return m_default;
    }
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) return {file, 0};
    FontFile f;
    if (MatchFamily(file, f.path, f.index)) return f;
    return {};
}

const std::string& FontLibrary::DefaultFontFile() {
    // Called only to fill m_default on first use.
    Resolve({});
    return m_default.path;
}

TTF_Font* FontLibrary::Get(const std::string& file, int pixelSize, FontStyle style) {
    if (!EnsureInit()) return nullptr;
    // Clamped before the key is built, so requests for 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_tuple(file, pixelSize, static_cast<int>(style));
    if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
    FontFile f = Resolve(file);
    TTF_Font* font = nullptr;
    if (!f.path.empty()) font = TTF_OpenFontIndex(f.path.c_str(), pixelSize, f.index);
    if (!font) {
        // Keyed by file alone, so a font that fails at several sizes is logged once.
        if (!m_failed[file]) {
            m_failed[file] = true;
            Log::Error("Font '" + (file.empty() ? std::string(kDefaultFamily) : file) +
                       "' could not be opened" +
                       (f.path.empty() ? std::string() : std::string(": ") + TTF_GetError()));
        }
    } else {
        // The style is set on the font object itself, so it must be part of the key; a shared font
        // would restyle other texts.
        TTF_SetFontStyle(font, StyleBits(style));
    }
    // Null is stored too, so a failed request is not resolved and opened again on each call.
    m_fonts[key] = font;
    return font;
}

} // namespace Engine
