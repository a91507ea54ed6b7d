#pragma once

namespace Engine {

class RenderDevice;

// Draws one frame of the loaded scenes: every enabled camera by ascending depth (clear, then its
// renderers and canvases sorted by sorting layer, order and distance), then the screen-overlay canvases
// by sorting order.
class RenderPipeline {
public:
    static void Render(RenderDevice& device);
};

} // namespace Engine
