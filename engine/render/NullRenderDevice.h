#pragma once
#include "engine/render/RenderDevice.h"

namespace Engine {

// Draws nothing: headless runs still run the whole render pipeline (layout, culling, text caches)
// without pixels.
class NullRenderDevice : public RenderDevice {
public:
    explicit NullRenderDevice(Vector2Int size = {1280, 720}) : m_size(size) {}
    Vector2Int OutputSize() const override { return m_size; }
    void Resize(Vector2Int size) { m_size = size; }
    void SetClip(const RectInt*) override {}
    void Clear(Color, const RectInt&) override {}
    void DrawTexture(const Texture&, const RectInt&, const DrawQuad&, Color, BlendMode) override {
        ++m_stats.drawCalls;
    }
    void DrawGeometry(const Texture*, std::span<const Vertex2D>, std::span<const int>, BlendMode) override {
        ++m_stats.drawCalls;
    }
    SurfacePtr ReadPixels() override { return nullptr; }
    const char* Name() const override { return "null"; }

private:
    Vector2Int m_size;
};

} // namespace Engine
