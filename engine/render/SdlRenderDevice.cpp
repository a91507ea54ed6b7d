/*
 * Draws textured quads and triangle lists through SDL_Renderer, keeping a native copy of the
 * engine textures it is asked to draw. ForWindow and Offscreen create the renderer and pass it to
 * the constructor, after which the device owns it. Textured draws go through Upload first, which
 * finds or makes the native copy, and BeginFrame periodically drops copies whose engine texture
 * has died. Blend modes, colour mods and clips stay set in SDL between calls, so the methods set
 * what they depend on.
 */
#include "engine/render/SdlRenderDevice.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Log.h"

namespace Engine {
namespace {
SDL_BlendMode ToSdl(BlendMode b) {
    return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}
// Counted in BeginFrame calls: the purge runs on the 120th one after the previous purge.
constexpr int kPurgeInterval = 120;
} // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SurfacePtr target, bool software)
    : m_renderer(renderer), m_target(std::move(target)), m_software(software) {
    SDL_RendererInfo info{};
    // The pointer SDL supplies is kept without copying the text; if the query fails, the name
    // stays "sdl".
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.name) m_name = info.name;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderDevice::~SdlRenderDevice() {
    // Native textures belong to the renderer, so they must go before it does. The offscreen
    // surface is a member and is released after this body, when the renderer no longer draws into
    // it.
    for (auto& [id, t] : m_textures)
        if (t.native) SDL_DestroyTexture(t.native);
    m_textures.clear();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::ForWindow(SDL_Window* window, bool vsync, bool software) {
    SDL_Renderer* r = nullptr;
    if (!software) {
        Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        r = SDL_CreateRenderer(window, -1, flags);
    }
    bool isSoftware = false;
    if (!r) {
        // Falling back is reported only when acceleration was wanted; a caller that asked for
        // software gets no warning.
        if (!software)
            Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() +
                         "); drawing in software");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        isSoftware = true;
    }
    if (!r) {
        Log::Error(std::string("SDL_CreateRenderer failed: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(r, nullptr, isSoftware));
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Offscreen(int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Log::Error(std::string("Offscreen surface failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface.get());
    if (!r) {
        Log::Error(std::string("Software renderer failed: ") + SDL_GetError());
        return nullptr;
    }
    // SDL's software renderer draws into the surface without owning it, so the device takes the
    // surface over and keeps it alive as long as the renderer.
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(r, std::move(surface), true));
}

Vector2Int SdlRenderDevice::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return {w, h};
}

void SdlRenderDevice::BeginFrame() {
    RenderDevice::BeginFrame();
    // A clip left by the last frame would otherwise cut off the first draws of this one.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    if (++m_framesSincePurge >= kPurgeInterval) PurgeDeadTextures();
}

void SdlRenderDevice::PurgeDeadTextures() {
    m_framesSincePurge = 0;
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // The cache holds weak references, so it never keeps an engine texture alive; an expired
        // one means the native copy can no longer be asked for. Erasing returns the next iterator,
        // which is why only the other branch advances.
        if (it->second.source.expired()) {
            if (it->second.native) SDL_DestroyTexture(it->second.native);
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Returns the native copy of a texture, creating it on first use, or null when there is no surface
// or SDL refuses. A live entry is returned as it was first uploaded, so the filter is read only at
// creation. The texture has to be owned by a shared_ptr: otherwise weak_from_this is empty, counts
// as expired, and the upload repeats on each draw.
SDL_Texture* SdlRenderDevice::Upload(const Texture& texture) {
    auto it = m_textures.find(texture.Id());
    if (it != m_textures.end() && !it->second.source.expired()) return it->second.native;
    if (!texture.Surface()) return nullptr;
    SDL_Texture* native = SDL_CreateTextureFromSurface(m_renderer, texture.Surface());
    if (!native) {
        Log::Error("Texture upload of '" + texture.Name() + "' failed: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(native, texture.Filter() == FilterMode::Point ? SDL_ScaleModeNearest
                                                                          : SDL_ScaleModeLinear);
    // An entry found here has an expired source, so its old native texture is destroyed before the
    // slot is reused under the same id.
    if (it != m_textures.end()) {
        if (it->second.native) SDL_DestroyTexture(it->second.native);
        it->second = {texture.weak_from_this(), native};
    } else {
        m_textures.emplace(texture.Id(), Uploaded{texture.weak_from_this(), native});
    }
    ++m_stats.textureUploads;
    return native;
}

void SdlRenderDevice::SetClip(const RectInt* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    SDL_Rect r{clip->x, clip->y, clip->width, clip->height};
    SDL_RenderSetClipRect(m_renderer, &r);
}

void SdlRenderDevice::Clear(Color color, const RectInt& area) {
    SDL_Rect clip;
    // The flag is saved beside the rectangle because SDL turns clipping off through a null
    // pointer, and the rectangle alone does not tell whether clipping was on.
    bool hadClip = SDL_RenderIsClipEnabled(m_renderer);
    SDL_RenderGetClipRect(m_renderer, &clip);
    SDL_Rect r{area.x, area.y, area.width, area.height};
    SDL_RenderSetClipRect(m_renderer, &r);
    // Without blending the fill replaces the pixels, alpha included, so clearing to a transparent
    // colour really erases. Blending is switched back on below.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, color.R8(), color.G8(), color.B8(), color.A8());
    SDL_RenderFillRect(m_renderer, &r);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(m_renderer, hadClip ? &clip : nullptr);
}

void SdlRenderDevice::DrawTexture(const Texture& texture, const RectInt& source, const DrawQuad& d,
                                  Color tint, BlendMode blend) {
    SDL_Texture* t = Upload(texture);
    if (!t) return;
    SDL_SetTextureColorMod(t, tint.R8(), tint.G8(), tint.B8());
    SDL_SetTextureAlphaMod(t, tint.A8());
    SDL_SetTextureBlendMode(t, ToSdl(blend));
    SDL_Rect src{source.x, source.y, source.width, source.height};
    SDL_FRect dst{d.x, d.y, d.w, d.h};
    // Counted after the upload check, so a texture that could not be uploaded adds no draw call.
    ++m_stats.drawCalls;
    if (d.angle == 0 && !d.flipX && !d.flipY) {
        SDL_RenderCopyF(m_renderer, t, &src, &dst);
        return;
    }
    // SDL measures this point from the top-left of the destination and turns clockwise by an angle
    // in degrees.
    SDL_FPoint center{d.center.x, d.center.y};
    int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(m_renderer, t, &src, &dst, d.angle, &center, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderDevice::DrawGeometry(const Texture* texture, std::span<const Vertex2D> vertices,
                                   std::span<const int> indices, BlendMode blend) {
    SDL_Texture* t = texture ? Upload(*texture) : nullptr;
    // A texture that was given but failed to upload skips the draw; only a null texture means
    // plain coloured triangles.
    if (texture && !t) return;
    std::vector<SDL_Vertex> v;
    v.reserve(vertices.size());
    for (const auto& p : vertices)
        v.push_back({{p.position.x, p.position.y},
                     {p.color.R8(), p.color.G8(), p.color.B8(), p.color.A8()},
                     {p.uv.x, p.uv.y}});
    // DrawTexture leaves its tint on the shared native texture, so it is reset to white here and
    // the vertex colours alone do the tinting. Without a texture, SDL takes the blend mode from
    // the renderer's draw state instead.
    if (t) {
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        SDL_SetTextureBlendMode(t, ToSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(m_renderer, ToSdl(blend));
    }
    ++m_stats.drawCalls;
    SDL_RenderGeometry(m_renderer, t, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlRenderDevice::Present() {
    SDL_RenderPresent(m_renderer);
}

// Copies the current target into a new RGBA surface owned by the caller, or returns null on
// failure. For a window, read before Present, since SDL does not keep the back buffer's contents
// after it. Clipping is left off, so a caller that goes on drawing must set its clip again.
SurfacePtr SdlRenderDevice::ReadPixels() {
    Vector2Int size = OutputSize();
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) return nullptr;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        Log::Error(std::string("Reading the frame failed: ") + SDL_GetError());
        return nullptr;
    }
    return s;
}

} // namespace Engine
