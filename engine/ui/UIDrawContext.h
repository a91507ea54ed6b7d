#pragma once
#include "engine/render/RenderContext.h"

namespace Engine::UI {

class Canvas;

// The state a canvas pass hands to each graphic: the render context, the alpha of the canvas groups
// above it and the canvas's scale (canvas pixels per canvas unit, for crisp text).
class UIDrawContext {
public:
    UIDrawContext(RenderContext& render, Canvas& canvas, float canvasScale)
        : m_render(render), m_canvas(canvas), m_canvasScale(canvasScale) {}
    RenderContext& Render() const { return m_render; }
    Canvas& GetCanvas() const { return m_canvas; }
    float GroupAlpha() const { return m_groupAlpha; }
    void SetGroupAlpha(float a) { m_groupAlpha = a; }
    float CanvasScale() const { return m_canvasScale; }

private:
    RenderContext& m_render;
    Canvas& m_canvas;
    float m_groupAlpha = 1.0f;
    float m_canvasScale = 1.0f;
};

} // namespace Engine::UI
