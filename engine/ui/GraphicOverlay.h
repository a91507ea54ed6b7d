#pragma once

namespace Engine::UI {

class Graphic;
class UIDrawContext;

// A component that draws over the graphic of its own object, right after it and under anything drawn
// later (light sweeps, highlights). The canvas calls it only when that graphic was drawn.
class IGraphicOverlay {
public:
    virtual ~IGraphicOverlay() = default;
    virtual void DrawOverlay(UIDrawContext& context, Graphic& graphic) = 0;
};

} // namespace Engine::UI
