#pragma once
#include <deque>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/Renderer.h"

namespace Engine {

// The trail an object leaves as it moves: a point every `minVertexDistance`, each fading out
// `time` seconds after it was laid; drawn as a strip that narrows and fades towards its tail.
// Flows wait `time` for a trail to fade.
class TrailRenderer : public Renderer, public Animated {
public:
    TrailRenderer() { RegisterAnimated(this); }

    struct Point {
        Vector3 position;
        float age = 0;
    };

    float time = 5;
    float minVertexDistance = 0.1f;
    float startWidth = 1;
    float endWidth = 0;
    Color startColor = Color::White();
    Color endColor = Color{1, 1, 1, 0};
    bool emitting = true;

    void Clear() { m_points.clear(); }
    int PositionCount() const { return static_cast<int>(m_points.size()); }
    Vector3 GetPosition(int index) const { return m_points[static_cast<size_t>(index)].position; }
    const std::deque<Point>& Points() const { return m_points; }
    // Colour and width along the trail: 0 at the newest point, 1 at a point `time` old.
    Color ColorAt(float t) const { return Color::Lerp(startColor, endColor, t); }
    float WidthAt(float t) const { return startWidth + (endWidth - startWidth) * t; }

    void AdvanceAnimation(float scaledDt, float unscaledDt) override;
    void Render(RenderContext& context) override;

private:
    std::deque<Point> m_points;
};

} // namespace Engine
