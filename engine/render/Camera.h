#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Rect.h"
#include "engine/templates/FieldsFwd.h"

namespace Engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

struct Ray {
    Vector3 origin;
    Vector3 direction;
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// An orthographic camera: looks along its forward axis (+z for an unturned camera), shows
// `OrthographicSize` world units above and below its centre, draws into its viewport (normalised,
// origin bottom-left) in depth order, and shows only objects whose layer is in its culling mask.
// Screen points are pixels with the origin at the bottom-left of the screen.
class Camera : public Component {
public:
    // The enabled camera tagged "MainCamera", else the enabled camera of lowest depth; null when none.
    static Camera* Main();
    // Every enabled camera of the loaded scenes, by ascending depth (ties: scene order).
    static std::vector<Camera*> AllCameras();

    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float s) { m_orthographicSize = s; }
    float Depth() const { return m_depth; }
    void SetDepth(float d) { m_depth = d; }
    int CullingMask() const { return m_cullingMask; }
    void SetCullingMask(int mask) { m_cullingMask = mask; }
    CameraClearFlags ClearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags f) { m_clearFlags = f; }
    Engine::Color BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Engine::Color c) { m_backgroundColor = c; }
    // Normalised viewport (0..1, origin bottom-left).
    Engine::Rect ViewportRect() const { return m_viewport; }
    void SetViewportRect(Engine::Rect r) { m_viewport = r; }

    // Viewport in screen pixels.
    Engine::Rect PixelRect() const;
    float PixelWidth() const { return PixelRect().width; }
    float PixelHeight() const { return PixelRect().height; }
    float Aspect() const;

    Vector3 Forward() const;
    // Screen point (pixels, z = distance in front of the camera) for a world point, and back.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;
    // World units per screen pixel.
    float WorldUnitsPerPixel() const;

    static void DescribeFields(FieldSet<Camera>& f);

private:
    float m_orthographicSize = 5.0f;
    float m_depth = 0.0f;
    int m_cullingMask = ~0;
    CameraClearFlags m_clearFlags = CameraClearFlags::SolidColor;
    Engine::Color m_backgroundColor = Engine::Color::FromBytes(0x19, 0x2a, 0x4a);
    Engine::Rect m_viewport{0, 0, 1, 1};
};

} // namespace Engine
