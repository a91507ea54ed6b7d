#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/TextTypes.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine {

// Opened SDL_ttf fonts, one per file, size and style, kept for the whole run. The default font is
// WenQuanYi Micro Hei (found through fontconfig, else at its Debian path), which covers Chinese and
// Latin text.
class FontLibrary {
public:
    static FontLibrary& Instance();
    ~FontLibrary();

    // Null (logged once per file) when the font cannot be opened.
    TTF_Font* Get(const std::string& file, int pixelSize, FontStyle style = FontStyle::Normal);
    // The resolved default font file (empty when none was found).
    const std::string& DefaultFontFile();
    // Ensures SDL_ttf is initialised; false when it cannot be.
    bool EnsureInit();

private:
    FontLibrary() = default;
    struct FontFile {
        std::string path;
        long index = 0;
    };
    FontFile Resolve(const std::string& file);

    bool m_initTried = false;
    bool m_initOk = false;
    bool m_defaultResolved = false;
    FontFile m_default;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> m_fonts;
    std::map<std::string, bool> m_failed;
};

} // namespace Engine
