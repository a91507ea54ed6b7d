/*
 * Makes pixel copies of a sprite's rectangle, either recoloured or whitened, and shares them
 * between callers. Each request becomes a key and is looked up first; only a miss reads the source
 * surface and runs a function over every pixel. The two caches last for the whole process but hold
 * weak pointers, so a copy lives only while a caller keeps the returned pointer. The maps have no
 * lock, so calls must not overlap across threads.
 */
#include "src/ui/SpriteRecolor.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/Texture.h"

namespace {

// Source texture, its rectangle and the parameters (the mask uses none).
using Key = std::tuple<int, uint64_t, int, int, int, int, float, float, float>;

template <class T> struct Cache {
    std::map<Key, std::weak_ptr<T>> entries;
    std::shared_ptr<T> Find(const Key& key) {
        auto it = entries.find(key);
        if (it == entries.end()) return nullptr;
        // Locking checks and takes a share in one step, so the copy cannot die between the test
        // and the return.
        if (auto alive = it->second.lock()) return alive;
        entries.erase(it);
        return nullptr;
    }
    void Put(const Key& key, const std::shared_ptr<T>& value) {
        // Copies nobody shows any more are dropped as new ones come, so the map stays as small as
        // what is on screen.
        for (auto it = entries.begin(); it != entries.end();)
            it = it->second.expired() ? entries.erase(it) : std::next(it);
        entries[key] = value;
    }
};
Cache<Engine::Sprite>& HsvCache() {
    static Cache<Engine::Sprite> c;
    return c;
}
Cache<Engine::Texture>& MaskCache() {
    static Cache<Engine::Texture> c;
    return c;
}

// Reads the texture without a check, so callers must first make sure the sprite has one. The
// rectangle is part of the key because sprites cut from one texture share its id.
Key KeyOf(int kind, const Engine::Sprite& s, float a, float b, float c) {
    const Engine::RectInt& r = s.TextureRect();
    return {kind, s.GetTexture()->Id(), r.x, r.y, r.width, r.height, a, b, c};
}

// A copy of the sprite's rectangle with each RGBA pixel passed through `f`.
template <class F>
std::shared_ptr<Engine::Texture> CopyRect(const Engine::Sprite& s, const char* suffix, F f) {
    const Engine::Texture& tex = *s.GetTexture();
    const Engine::RectInt& r = s.TextureRect();
    // A rectangle of zero size still gets a 1-pixel surface, and the loops below then write
    // nothing to it.
    Engine::SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, r.width), std::max(1, r.height), 32,
                                                          SDL_PIXELFORMAT_RGBA32));
    if (!out) return nullptr;
    SDL_Surface* src = tex.Surface();
    for (int y = 0; y < r.height; ++y) {
        // Rows are stepped by pitch, not by width times 4, since a surface may pad its rows.
        auto* d = static_cast<uint8_t*>(out->pixels) + static_cast<size_t>(y) * out->pitch;
        const int sy = r.y + y;
        for (int x = 0; x < r.width; ++x) {
            const int sx = r.x + x;
            uint8_t px[4] = {0, 0, 0, 0};
            // A pixel outside the source, or any pixel when there is no surface, goes through `f`
            // as transparent black. The source is read as 4 bytes per pixel.
            if (src && sx >= 0 && sy >= 0 && sx < src->w && sy < src->h)
                std::copy_n(static_cast<const uint8_t*>(src->pixels) + static_cast<size_t>(sy) * src->pitch +
                                static_cast<size_t>(sx) * 4,
                            4, px);
            f(px);
            std::copy_n(px, 4, d + static_cast<size_t>(x) * 4);
        }
    }
    auto copy = Engine::Texture::FromSurface(std::move(out), tex.Name() + suffix);
    if (copy) copy->SetFilter(tex.Filter());
    return copy;
}

// Converts to hue, saturation and value, changes them and converts back. Red (255, 0, 0) turned by
// 120 gives h = 120, c = 1, x = 0, m = 0, which is sector 2 and so green (0, 255, 0).
void ShiftHsv(uint8_t* px, float hueDegrees, float saturation, float value) {
    float r = px[0] / 255.0f, g = px[1] / 255.0f, b = px[2] / 255.0f;
    const float mx = std::max({r, g, b}), mn = std::min({r, g, b}), delta = mx - mn;
    float h = 0;
    // A grey has no spread, so its hue and saturation stay 0 and turning the hue does not change
    // it.
    if (delta > 0) {
        if (mx == r)
            h = std::fmod((g - b) / delta, 6.0f);
        else if (mx == g)
            h = (b - r) / delta + 2;
        else
            h = (r - g) / delta + 4;
        h *= 60;
    }
    float s = mx > 0 ? delta / mx : 0;
    float v = mx;
    h = std::fmod(h + hueDegrees, 360.0f);
    // fmod keeps the sign, so hues just below red arrive negative: (255, 0, 51) gives -12, which
    // becomes 348.
    if (h < 0) h += 360;
    s = std::clamp(s * saturation, 0.0f, 1.0f);
    v = std::clamp(v * value, 0.0f, 1.0f);
    // c is the spread between the highest and lowest channel, x the middle channel above the
    // lowest, and m the lowest, added back to all three.
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60, 2.0f) - 1)), m = v - c;
    float rgb[3];
    // Adding 360 to a tiny negative hue can round to exactly 360, and the modulo brings that back
    // to sector 0.
    switch (static_cast<int>(h / 60) % 6) {
    case 0:
        rgb[0] = c, rgb[1] = x, rgb[2] = 0;
        break;
    case 1:
        rgb[0] = x, rgb[1] = c, rgb[2] = 0;
        break;
    case 2:
        rgb[0] = 0, rgb[1] = c, rgb[2] = x;
        break;
    case 3:
        rgb[0] = 0, rgb[1] = x, rgb[2] = c;
        break;
    case 4:
        rgb[0] = x, rgb[1] = 0, rgb[2] = c;
        break;
    default:
        rgb[0] = c, rgb[1] = 0, rgb[2] = x;
        break;
    }
    for (int i = 0; i < 3; ++i)
        px[i] = static_cast<uint8_t>(std::lround(std::clamp(rgb[i] + m, 0.0f, 1.0f) * 255.0f));
}

} // namespace

std::shared_ptr<Engine::Sprite> SpriteRecolor::Hsv(const std::shared_ptr<Engine::Sprite>& source, float hue,
                                                   float saturation, float value) {
    if (!source || !source->GetTexture()) return source;
    // NaN compares false with everything, which would break the ordering the cache's map relies
    // on.
    if (!std::isfinite(hue) || !std::isfinite(saturation) || !std::isfinite(value)) return source;
    // Whole turns count as no change too, so a hue of 720 also returns the source.
    if (std::fmod(hue, 360.0f) == 0 && saturation == 1 && value == 1) return source;
    const Key key = KeyOf(0, *source, hue, saturation, value);
    if (auto cached = HsvCache().Find(key)) return cached;
    auto texture = CopyRect(*source, "#hsv", [&](uint8_t* px) { ShiftHsv(px, hue, saturation, value); });
    // If the copy fails, the unchanged sprite is shown and nothing is cached, so the next call
    // tries again.
    if (!texture) return source;
    const Engine::RectInt& r = source->TextureRect();
    // The copy holds nothing but the rectangle, so the new sprite starts at 0, 0 whatever its
    // place in the source texture.
    auto sprite = Engine::Sprite::Create(texture, {0, 0, r.width, r.height}, source->Pivot(),
                                         source->PixelsPerUnit(), source->Border(), source->Name());
    HsvCache().Put(key, sprite);
    return sprite;
}

std::shared_ptr<Engine::Texture> SpriteRecolor::AlphaMask(const Engine::Sprite& source) {
    if (!source.GetTexture()) return nullptr;
    const Key key = KeyOf(1, source, 0, 0, 0);
    if (auto cached = MaskCache().Find(key)) return cached;
    auto mask = CopyRect(source, "#mask", [](uint8_t* px) { px[0] = px[1] = px[2] = 255; });
    if (mask) MaskCache().Put(key, mask);
    return mask;
}

// Counts by testing each entry, because dead ones stay in the maps until a lookup of their key or
// the next Put.
size_t SpriteRecolor::CachedCount() {
    size_t n = 0;
    for (const auto& [k, v] : HsvCache().entries)
        n += !v.expired();
    for (const auto& [k, v] : MaskCache().entries)
        n += !v.expired();
    return n;
}
