#pragma once
#include <span>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace Engine {

enum class BlendMode { Alpha, Additive };

// Where a textured rectangle lands on the target, in target pixels (origin top-left, y down).
// The rectangle is turned by `angle` degrees (clockwise on screen) about `center`, which is relative
// to (x, y).
struct DrawQuad {
    float x = 0, y = 0, w = 0, h = 0;
    float angle = 0;
    Vector2 center{};
    bool flipX = false, flipY = false;
};

// One corner of drawn geometry: target pixel position, colour and texture coordinate (0..1).
struct Vertex2D {
    Vector2 position;
    Color color;
    Vector2 uv;
};

// Counters of the last frame, for tests and benchmarks.
struct RenderStats {
    int drawCalls = 0;
    int textureUploads = 0;
};

// The drawing backend: an SDL renderer (window or offscreen software target) or a null device.
// Coordinates are absolute target pixels; the render pipeline converts from screen space.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    virtual Vector2Int OutputSize() const = 0;
    virtual void BeginFrame() { m_stats = {}; }
    // Restricts drawing to `clip` (nullptr: the whole target).
    virtual void SetClip(const RectInt* clip) = 0;
    // Fills `area` with `color`, replacing what was there (camera clears).
    virtual void Clear(Color color, const RectInt& area) = 0;
    virtual void DrawTexture(const Texture& texture, const RectInt& source, const DrawQuad& dest, Color tint,
                             BlendMode blend = BlendMode::Alpha) = 0;
    // Triangles; `texture` may be null for untextured colour.
    virtual void DrawGeometry(const Texture* texture, std::span<const Vertex2D> vertices,
                              std::span<const int> indices, BlendMode blend = BlendMode::Alpha) = 0;
    virtual void Present() {}
    // A copy of the target in RGBA, or nullptr when the device keeps no pixels.
    virtual SurfacePtr ReadPixels() = 0;
    virtual const char* Name() const = 0;

    // Writes the current target as a PNG; false (and an error line) when that is not possible.
    bool SaveScreenshot(const std::string& path);
    const RenderStats& Stats() const { return m_stats; }

protected:
    RenderStats m_stats;
};

} // namespace Engine
