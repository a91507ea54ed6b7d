#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/NullRenderDevice.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/Texture.h"

// A texture of one colour with a name, so draw journals can tell textures apart.
inline std::shared_ptr<Engine::Texture> NamedTexture(const std::string& name, Engine::Color c, int w = 100,
                                                     int h = 100) {
    Engine::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, c.R8(), c.G8(), c.B8(), c.A8()));
    return Engine::Texture::FromSurface(std::move(s), name);
}

// A texture whose left half is one colour and right half another (to see flips).
inline std::shared_ptr<Engine::Texture> TwoToneTexture(Engine::Color left, Engine::Color right, int w = 100,
                                                       int h = 100) {
    Engine::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Rect l{0, 0, w / 2, h}, r{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s.get(), &l, SDL_MapRGBA(s->format, left.R8(), left.G8(), left.B8(), left.A8()));
    SDL_FillRect(s.get(), &r, SDL_MapRGBA(s->format, right.R8(), right.G8(), right.B8(), right.A8()));
    return Engine::Texture::FromSurface(std::move(s), "two-tone");
}

// Records what the pipeline asks a device to draw.
class RecordingDevice : public Engine::NullRenderDevice {
public:
    std::vector<std::string> journal;
    void Clear(Engine::Color c, const Engine::RectInt&) override {
        journal.push_back("clear " + std::to_string(c.R8()));
    }
    void DrawTexture(const Engine::Texture& t, const Engine::RectInt& src, const Engine::DrawQuad& q,
                     Engine::Color tint, Engine::BlendMode b) override {
        journal.push_back(t.Name());
        NullRenderDevice::DrawTexture(t, src, q, tint, b);
    }
};

// Pixel (x, y) of a surface, origin top-left.
inline Engine::Color PixelAt(SDL_Surface* s, int x, int y) {
    auto* p = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch + x * 4;
    return Engine::Color::FromBytes(p[0], p[1], p[2], p[3]);
}

inline bool Near(Engine::Color a, Engine::Color b, int tolerance = 8) {
    auto d = [](uint8_t x, uint8_t y) { return std::abs(int(x) - int(y)); };
    return d(a.R8(), b.R8()) <= tolerance && d(a.G8(), b.G8()) <= tolerance && d(a.B8(), b.B8()) <= tolerance;
}
