#pragma once

namespace Engine {

class Camera;
class RenderContext;

// Something drawn as one unit: among a camera's renderers when it has a camera, or over every camera
// when it has none (screen overlays). UI canvases are batches.
class RenderBatch {
public:
    virtual ~RenderBatch() = default;
    // Runs once per frame for every batch before anything is drawn (layout, sizing).
    virtual void PrepareForRender() {}
    // False for batches drawn as part of another (nested canvases without their own sorting).
    virtual bool IsBatchRoot() const = 0;
    // The camera that draws this batch; null for a screen overlay.
    virtual Camera* BatchCamera() const = 0;
    virtual int BatchSortingLayerValue() const = 0;
    virtual int BatchSortingOrder() const = 0;
    virtual void DrawBatch(RenderContext& context) = 0;
};

} // namespace Engine
