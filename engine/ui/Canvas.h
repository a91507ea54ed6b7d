#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBatch.h"
#include "engine/templates/FieldsFwd.h"

namespace Engine::UI {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. A screen-space canvas sizes its rectangle to the screen divided by its scale
// factor (set by a CanvasScaler) and is drawn over all cameras (overlay) or by its camera at
// `PlaneDistance` in front of it, sorted with that camera's renderers by sorting layer and order. A
// nested canvas draws as part of its parent unless it overrides sorting, in which case it is drawn
// (and hit) as its own unit with its own layer and order.
class Canvas : public Component, public RenderBatch {
public:
    Canvas();
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Engine::UI::RenderMode RenderMode() const { return m_renderMode; }
    void SetRenderMode(Engine::UI::RenderMode m) { m_renderMode = m; }
    Camera* WorldCamera() const { return m_worldCamera.Get(); }
    void SetWorldCamera(Camera* c) { m_worldCamera = c; }
    float PlaneDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float d) { m_planeDistance = d; }
    bool OverrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool on) { m_overrideSorting = on; }
    const std::string& SortingLayerName() const { return m_sortingLayerName; }
    void SetSortingLayerName(std::string name) { m_sortingLayerName = std::move(name); }
    int SortingLayerValue() const;
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    float ScaleFactor() const;
    void SetScaleFactor(float s) { m_scaleFactor = s > 0 ? s : 1.0f; }
    float ReferencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float v) { m_referencePixelsPerUnit = v; }

    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    // The canvas that draws and hits this one's graphics: itself when it is a root or overrides sorting.
    Canvas* SortingCanvas() const;
    // Camera used to map this canvas to the screen; null for overlays (and camera mode without one).
    Camera* EventCamera() const;
    RectTransform* GetRectTransform() const;

    // Sizes the screen-space canvases and runs the pending layout rebuilds.
    static void ForceUpdateCanvases();

    // RenderBatch
    void PrepareForRender() override;
    bool IsBatchRoot() const override;
    Camera* BatchCamera() const override;
    int BatchSortingLayerValue() const override { return SortingCanvas()->SortingLayerValue(); }
    int BatchSortingOrder() const override { return SortingCanvas()->SortingOrder(); }
    void DrawBatch(RenderContext& context) override;

    void OnEnable() override;

    static void DescribeFields(FieldSet<Canvas>& f);

    // Places a root screen-space canvas for the current screen and camera.
    void internal_UpdateRootPlacement();

private:
    Engine::UI::RenderMode m_renderMode = Engine::UI::RenderMode::ScreenSpaceOverlay;
    Handle<Camera> m_worldCamera;
    float m_planeDistance = 100.0f;
    bool m_overrideSorting = false;
    std::string m_sortingLayerName = "Default";
    int m_sortingOrder = 0;
    float m_scaleFactor = 1.0f;
    float m_referencePixelsPerUnit = 100.0f;
};

// Sets its canvas's scale factor each update: constant, or from the screen against a reference
// resolution (by default 1280 x 720), matching width, height or a log-space blend of the two.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode UiScaleMode() const { return m_scaleMode; }
    void SetUiScaleMode(ScaleMode m) { m_scaleMode = m; }
    Vector2 ReferenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vector2 r) { m_referenceResolution = r; }
    ScreenMatchMode GetScreenMatchMode() const { return m_matchMode; }
    void SetScreenMatchMode(ScreenMatchMode m) { m_matchMode = m; }
    float MatchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float m) { m_match = m; }
    float ScaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float s) { m_scaleFactor = s; }

    // The scale factor for a screen of this size.
    float ComputeScaleFactor(Vector2 screen) const;

    static void DescribeFields(FieldSet<CanvasScaler>& f);

private:
    ScaleMode m_scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 m_referenceResolution{1280, 720};
    ScreenMatchMode m_matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_match = 0.5f;
    float m_scaleFactor = 1.0f;
};

} // namespace Engine::UI
