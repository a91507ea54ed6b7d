#pragma once
#include <memory>
#include <unordered_map>

#include "engine/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

// Render device over SDL_Renderer: a window's renderer (accelerated when available) or the software
// renderer drawing into its own surface, which is what headless screenshots and golden images use.
class SdlRenderDevice : public RenderDevice {
public:
    // Renderer for a window; `software` forces SDL's software renderer. Null (and a log line) on failure.
    static std::unique_ptr<SdlRenderDevice> ForWindow(SDL_Window* window, bool vsync, bool software = false);
    // Software renderer into an offscreen RGBA surface of the given size; needs no video driver.
    static std::unique_ptr<SdlRenderDevice> Offscreen(int width, int height);
    ~SdlRenderDevice() override;

    Vector2Int OutputSize() const override;
    void SetClip(const RectInt* clip) override;
    void Clear(Color color, const RectInt& area) override;
    void DrawTexture(const Texture& texture, const RectInt& source, const DrawQuad& dest, Color tint,
                     BlendMode blend) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex2D> vertices,
                      std::span<const int> indices, BlendMode blend) override;
    void BeginFrame() override;
    void Present() override;
    SurfacePtr ReadPixels() override;
    const char* Name() const override { return m_name; }
    SDL_Renderer* Native() const { return m_renderer; }
    bool IsSoftware() const { return m_software; }

private:
    SdlRenderDevice(SDL_Renderer* renderer, SurfacePtr target, bool software);
    SDL_Texture* Upload(const Texture& texture);
    void PurgeDeadTextures();

    struct Uploaded {
        std::weak_ptr<const Texture> source;
        SDL_Texture* native = nullptr;
    };
    SDL_Renderer* m_renderer = nullptr;
    SurfacePtr m_target; // offscreen pixels, when there is no window
    bool m_software = false;
    const char* m_name = "sdl";
    std::unordered_map<uint64_t, Uploaded> m_textures;
    int m_framesSincePurge = 0;
};

} // namespace Engine
