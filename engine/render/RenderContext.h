#pragma once
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderDevice.h"

namespace Engine {

class Camera;
class Sprite;
class Texture;

// A vertex of world-space geometry handed to RenderContext::DrawMesh.
struct MeshVertex {
    Vector3 position;
    Color color;
    Vector2 uv;
};

// What a renderer or canvas draws through during one camera's pass (or the screen overlay pass, which
// has no camera and whose world coordinates are screen pixels). It maps world points to the target,
// keeps a clip stack, and turns textured quads into the cheapest device call that draws them.
class RenderContext {
public:
    RenderContext(RenderDevice& device, const Camera* camera, RectInt viewport);

    RenderDevice& Device() const { return m_device; }
    const Camera* GetCamera() const { return m_camera; }
    // Target pixels (origin top-left) of a world point.
    Vector2 WorldToTarget(Vector3 world) const;
    // Target pixels per world unit along the screen's vertical (1 for screen overlays).
    float PixelsPerUnit() const;

    // `corners`: bottom-left, top-left, top-right, bottom-right in world space; `source` in texture
    // pixels (origin top-left).
    void DrawQuad(const Texture& texture, const RectInt& source, const Vector3 corners[4], Color tint,
                  BlendMode blend = BlendMode::Alpha);
    void DrawSprite(const Sprite& sprite, const Matrix4x4& localToWorld, Color tint, bool flipX = false,
                    bool flipY = false, BlendMode blend = BlendMode::Alpha);
    void DrawMesh(const Texture* texture, std::span<const MeshVertex> vertices, std::span<const int> indices,
                  BlendMode blend = BlendMode::Alpha);

    // Target-pixel bounds of world corners (for clip rectangles).
    RectInt TargetBounds(const Vector3* corners, int count) const;
    // Intersects with the current clip; pop restores the previous one.
    void PushClip(const RectInt& clip);
    void PopClip();
    const RectInt& CurrentClip() const { return m_clips.back(); }
    bool ClipIsEmpty() const { return m_clips.back().Empty(); }

private:
    void ApplyClip();
    RenderDevice& m_device;
    const Camera* m_camera;
    Matrix4x4 m_worldToCamera;
    Vector2 m_scale{1, 1}; // target pixels per camera-space unit
    Vector2 m_origin{};    // target pixel of the camera centre
    float m_targetHeight = 0;
    std::vector<RectInt> m_clips;
};

} // namespace Engine
