#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Color.h"

struct SDL_Surface;

namespace Engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const;
};
// Owned SDL surface.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

enum class FilterMode { Point, Bilinear };

// Decoded pixels of an image (RGBA, 8 bits per channel). A texture lives on the CPU side so it can be
// loaded before any renderer exists and used headless; each render device uploads its own copy on
// first draw and drops it when the texture is gone.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // PNG or SVG (anything SDL2_image reads); SVGs are rasterised at `svgScale` times their own size.
    // Returns nullptr and logs an error when the file cannot be read.
    static std::shared_ptr<Texture> Load(const std::string& file, float svgScale = 1.0f);
    // The same from the bytes of such a file (an entry of a bundle); `name` says what it was, and its
    // ".svg" ending selects the SVG reader.
    static std::shared_ptr<Texture> LoadFromMemory(const void* data, size_t size, const std::string& name);
    // Takes the surface over, converting it to RGBA when it has another format.
    static std::shared_ptr<Texture> FromSurface(SurfacePtr surface, std::string name);
    // A texture of one colour; the UI draws untextured images with the white one.
    static std::shared_ptr<Texture> Solid(Color color, int width = 4, int height = 4);
    static const std::shared_ptr<Texture>& White();

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::string& Name() const { return m_name; }
    uint64_t Id() const { return m_id; }
    SDL_Surface* Surface() const { return m_surface.get(); }
    // Pixel at (x, y), origin top-left; transparent outside the image.
    Color GetPixel(int x, int y) const;

    FilterMode Filter() const { return m_filter; }
    void SetFilter(FilterMode f) { m_filter = f; }

private:
    Texture(SurfacePtr surface, std::string name);
    SurfacePtr m_surface;
    std::string m_name;
    int m_width = 0, m_height = 0;
    uint64_t m_id;
    FilterMode m_filter = FilterMode::Bilinear;
};

} // namespace Engine
