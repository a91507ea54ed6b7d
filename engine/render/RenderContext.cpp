/*
 * Maps world points to target pixels with a scale and origin fixed at construction, and forwards
 * drawing to the device. With a camera, points first pass through the inverse of its transform;
 * without one only y is turned over. Sprites become quads, and DrawQuad picks between a rotated
 * rectangle and two triangles, while meshes always go out as triangles. The clip stack starts with
 * the viewport, and each push or pop sends the new top to the device.
 */
#include "engine/render/RenderContext.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {
constexpr float kRadToDeg = 57.29577951308232f;
} // namespace

RenderContext::RenderContext(RenderDevice& device, const Camera* camera, RectInt viewport)
    : m_device(device), m_camera(camera) {
    m_targetHeight = static_cast<float>(device.OutputSize().y);
    if (camera) {
        const Transform* t = camera->transform();
        // The scale is fixed at one, so scaling the camera's object does not zoom the view.
        m_worldToCamera = Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::One()).Inverse();
        Rect px = camera->PixelRect();
        float halfH = camera->OrthographicSize();
        float halfW = halfH * camera->Aspect();
        m_origin = {px.x + px.width * 0.5f, m_targetHeight - (px.y + px.height * 0.5f)};
        // The y scale is negative because target rows grow downwards. A 1280 by 720 view with
        // orthographic size 5 gets -720 / 10 = -72, so a point one unit above the centre lands at
        // 360 - 72 = 288. A zero extent gives scale 0 instead of a division by zero.
        m_scale = {halfW > 0 ? px.width / (2 * halfW) : 0, halfH > 0 ? -px.height / (2 * halfH) : 0};
    } else {
        m_origin = {0, m_targetHeight};
        m_scale = {1, -1};
    }
    m_clips.push_back(viewport);
    ApplyClip();
}

Vector2 RenderContext::WorldToTarget(Vector3 world) const {
    Vector3 local = m_camera ? m_worldToCamera.MultiplyPoint(world) : world;
    return {m_origin.x + local.x * m_scale.x, m_origin.y + local.y * m_scale.y};
}

float RenderContext::PixelsPerUnit() const {
    return std::fabs(m_scale.y);
}

void RenderContext::DrawQuad(const Texture& texture, const RectInt& source, const Vector3 corners[4],
                             Color tint, BlendMode blend) {
    if (ClipIsEmpty() || tint.a <= 0) return;
    Vector2 p0 = WorldToTarget(corners[0]), p1 = WorldToTarget(corners[1]);
    Vector2 p2 = WorldToTarget(corners[2]), p3 = WorldToTarget(corners[3]);
    Vector2 right = p3 - p0, up = p1 - p0;
    float w = right.Magnitude(), h = up.Magnitude();
    // Quads collapsed to a line or point are dropped here, before the angle and shape tests that
    // need two real edges.
    if (w < 1e-4f || h < 1e-4f) return;
    float dot = Vector2::Dot(right, up);
    Vector2 far = p1 + right;
    // The edges must be perpendicular within a small tolerance relative to their lengths, and the
    // top-right corner must lie within 0.1 pixel of where a parallelogram would put it.
    bool rectangular = std::fabs(dot) <= 1e-3f * w * h && (far - p2).SqrMagnitude() < 0.01f;
    if (rectangular) {
        // Screen y runs down, so an unmirrored quad has "up" turning counter-clockwise from "right".
        float cross = right.x * up.y - right.y * up.x;
        Engine::DrawQuad q;
        // An upright quad has right (10, 0) and up (0, -10), so cross is -100 and nothing flips.
        // Mirrored in x, right is (-10, 0) and cross is 100: flipY is set with an angle of 180,
        // which the half-turn case below turns into flipX alone.
        q.flipY = cross > 0;
        q.angle = std::atan2(right.y, right.x) * kRadToDeg;
        Vector2 c = (p0 + p2) * 0.5f;
        if (std::fabs(std::fabs(q.angle) - 180.0f) < 0.01f) {
            // A half turn is both flips; keeps mirrored sprites on the unrotated fast path.
            q.angle = 0;
            q.flipX = true;
            q.flipY = !q.flipY;
        }
        if (std::fabs(q.angle) < 0.01f) {
            // Axis-aligned: snap to whole pixels so 1:1 textures stay crisp and output is stable.
            float x0 = std::round(c.x - w * 0.5f), x1 = std::round(c.x + w * 0.5f);
            float y0 = std::round(c.y - h * 0.5f), y1 = std::round(c.y + h * 0.5f);
            q.x = x0;
            q.y = y0;
            // Both edges of a thin quad can round to the same pixel; the minimum of one keeps it
            // visible.
            q.w = std::max(1.0f, x1 - x0);
            q.h = std::max(1.0f, y1 - y0);
            q.angle = 0;
        } else {
            q.x = c.x - w * 0.5f;
            q.y = c.y - h * 0.5f;
            q.w = w;
            q.h = h;
        }
        q.center = {q.w * 0.5f, q.h * 0.5f};
        m_device.DrawTexture(texture, source, q, tint, blend);
        return;
    }
    // Skewed (a non-uniform scale under a rotation): two triangles.
    float tw = static_cast<float>(texture.Width()), th = static_cast<float>(texture.Height());
    float u0 = source.x / tw, u1 = (source.x + source.width) / tw;
    float v0 = source.y / th, v1 = (source.y + source.height) / th;
    // The bottom corners take v1, since texture rows run downwards.
    Vertex2D v[4] = {{p0, tint, {u0, v1}}, {p1, tint, {u0, v0}}, {p2, tint, {u1, v0}}, {p3, tint, {u1, v1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    m_device.DrawGeometry(&texture, v, idx, blend);
}

void RenderContext::DrawSprite(const Sprite& sprite, const Matrix4x4& localToWorld, Color tint, bool flipX,
                               bool flipY, BlendMode blend) {
    const Texture* tex = sprite.GetTexture().get();
    if (!tex) return;
    Rect r = sprite.LocalBounds();
    // Flips mirror about the object's origin (where the pivot sits); the mirrored quad carries the flip.
    float lx = flipX ? -r.XMin() : r.XMin(), rx = flipX ? -r.XMax() : r.XMax();
    // With bounds from -1 to 3, a vertical flip puts the bottom corners at 1 and the top ones at
    // -3. DrawQuad then finds the flip from the order of the corners.
    float by = flipY ? -r.YMin() : r.YMin(), ty = flipY ? -r.YMax() : r.YMax();
    Vector3 c[4] = {localToWorld.MultiplyPoint({lx, by, 0}), localToWorld.MultiplyPoint({lx, ty, 0}),
                    localToWorld.MultiplyPoint({rx, ty, 0}), localToWorld.MultiplyPoint({rx, by, 0})};
    DrawQuad(*tex, sprite.TextureRect(), c, tint, blend);
}

void RenderContext::DrawMesh(const Texture* texture, std::span<const MeshVertex> vertices,
                             std::span<const int> indices, BlendMode blend) {
    if (ClipIsEmpty() || vertices.empty() || indices.empty()) return;
    std::vector<Vertex2D> out;
    out.reserve(vertices.size());
    for (const auto& v : vertices)
        out.push_back({WorldToTarget(v.position), v.color, v.uv});
    m_device.DrawGeometry(texture, out, indices, blend);
}

RectInt RenderContext::TargetBounds(const Vector3* corners, int count) const {
    if (count <= 0) return {};
    Vector2 p = WorldToTarget(corners[0]);
    float x0 = p.x, x1 = p.x, y0 = p.y, y1 = p.y;
    for (int i = 1; i < count; ++i) {
        Vector2 q = WorldToTarget(corners[i]);
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    // Edges are rounded before the size is taken: 10.4 to 20.6 becomes 10 to 21, a width of 11.
    int ix0 = static_cast<int>(std::round(x0)), iy0 = static_cast<int>(std::round(y0));
    int ix1 = static_cast<int>(std::round(x1)), iy1 = static_cast<int>(std::round(y1));
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

void RenderContext::PushClip(const RectInt& clip) {
    // Intersecting means a nested clip can only shrink the area. An empty result is still pushed,
    // so each push needs its own pop, and drawing is skipped meanwhile.
    m_clips.push_back(RectInt::Intersect(m_clips.back(), clip));
    ApplyClip();
}

void RenderContext::PopClip() {
    // The viewport entry at the bottom is never popped, because CurrentClip, ClipIsEmpty and
    // ApplyClip read the top without checking for an empty stack.
    if (m_clips.size() > 1) m_clips.pop_back();
    ApplyClip();
}

void RenderContext::ApplyClip() {
    m_device.SetClip(&m_clips.back());
}

} // namespace Engine
