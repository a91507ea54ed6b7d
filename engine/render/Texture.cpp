/*
 * Loads or creates images and wraps them as shared textures with a unique id. The file, memory and
 * solid-colour paths all end in FromSurface, which converts to RGBA32 before constructing, so
 * GetPixel can rely on four bytes per pixel. Surfaces are owned by SurfacePtr throughout, and
 * failures come back as null.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>

#include "engine/core/Log.h"

namespace Engine {
namespace {
// Ids start at 1, so 0 is never handed out, and the atomic counter keeps them unique across
// threads.
uint64_t NextTextureId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// Only s is lowered, so the suffix must be passed in lower case; "A.SVG" then matches ".svg".
bool EndsWithNoCase(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    return true;
}

// Takes ownership: a surface already in RGBA32 passes straight through, otherwise the original is
// freed on return. Null means no input or a failed conversion.
SurfacePtr ToRgba(SurfacePtr s) {
    if (!s) return nullptr;
    if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SurfacePtr converted(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return converted;
}
} // namespace

void SurfaceDeleter::operator()(SDL_Surface* s) const {
    if (s) SDL_FreeSurface(s);
}

Texture::Texture(SurfacePtr surface, std::string name)
    : m_surface(std::move(surface)), m_name(std::move(name)), m_id(NextTextureId()) {
    if (m_surface) {
        m_width = m_surface->w;
        m_height = m_surface->h;
        SDL_SetSurfaceBlendMode(m_surface.get(), SDL_BLENDMODE_BLEND);
    }
}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Load(const std::string& file, float svgScale) {
    SurfacePtr surface;
    if (EndsWithNoCase(file, ".svg") && svgScale != 1.0f) {
        // Rasterise at the requested size: read the natural size first, then again scaled.
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        if (rw) {
            SurfacePtr natural(IMG_LoadSVG_RW(rw));
            // The first read has consumed the stream, so it must be rewound before the second one.
            SDL_RWseek(rw, 0, RW_SEEK_SET);
            if (natural) {
                // Adding 0.5 rounds to the nearest pixel: a width of 33 at scale 0.5 becomes 17.
                int w = static_cast<int>(natural->w * svgScale + 0.5f),
                    h = static_cast<int>(natural->h * svgScale + 0.5f);
                surface.reset(IMG_LoadSizedSVG_RW(rw, w, h));
            }
            SDL_RWclose(rw);
        }
    } else {
        surface.reset(IMG_Load(file.c_str()));
    }
    if (!surface) {
        Log::Error("Texture '" + file + "' could not be loaded: " + IMG_GetError());
        return nullptr;
    }
    return FromSurface(std::move(surface), file);
}

std::shared_ptr<Texture> Texture::LoadFromMemory(const void* data, size_t size, const std::string& name) {
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    // Neither loader closes the stream here (the 0 tells IMG_Load_RW not to), so it is closed once
    // below, whether or not decoding worked.
    SurfacePtr surface(rw ? (EndsWithNoCase(name, ".svg") ? IMG_LoadSVG_RW(rw) : IMG_Load_RW(rw, 0)) : nullptr);
    if (rw) SDL_RWclose(rw);
    if (!surface) {
        Log::Error("Texture '" + name + "' could not be loaded: " + IMG_GetError());
        return nullptr;
    }
    return FromSurface(std::move(surface), name);
}

std::shared_ptr<Texture> Texture::FromSurface(SurfacePtr surface, std::string name) {
    surface = ToRgba(std::move(surface));
    if (!surface) {
        Log::Error("Texture '" + name + "': pixel conversion failed: " + SDL_GetError());
        return nullptr;
    }
    // The constructor is private, which rules out make_shared.
    return std::shared_ptr<Texture>(new Texture(std::move(surface), std::move(name)));
}

std::shared_ptr<Texture> Texture::Solid(Color color, int width, int height) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) return nullptr;
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, color.R8(), color.G8(), color.B8(), color.A8()));
    return FromSurface(std::move(s), "solid");
}

const std::shared_ptr<Texture>& Texture::White() {
    // Built on the first call and then shared for the rest of the program.
    static const std::shared_ptr<Texture> white = Solid(Color::White());
    return white;
}

Color Texture::GetPixel(int x, int y) const {
    if (!m_surface || x < 0 || y < 0 || x >= m_width || y >= m_height) return Color::Clear();
    // Rows are pitch bytes apart, which may be more than width times 4 because of padding.
    const auto* row =
        static_cast<const uint8_t*>(m_surface->pixels) + static_cast<size_t>(y) * m_surface->pitch;
    const uint8_t* p = row + x * 4;
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

} // namespace Engine
