/*
 * Places root canvases on the screen or in front of their camera and draws UI trees batch by
 * batch. A canvas with no enabled canvas above it is a root; a root or a canvas that overrides
 * sorting starts its own batch, and other canvases are drawn within the batch around them. Camera,
 * render mode and scale factor are taken from the root. Placement runs before the pending
 * rebuilds, so layouts work from the current size. A static list, kept by the constructor and
 * destructor, lets ForceUpdateCanvases find the canvases.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SceneWalk.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicOverlay.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace Engine::UI {
namespace {
Canvas* EnabledCanvas(const GameObject* go) {
    for (Canvas* c : go->GetComponents<Canvas>())
        if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

// Draws a parent before its children and siblings in order, so later ones land on top. `depth` is
// one counter for the whole batch, passed by reference. Group alpha and clip are put back before
// returning, so a sibling starts from the state its parent left.
void DrawTree(GameObject* go, Canvas& owner, UIDrawContext& ctx, int& depth) {
    if (!go->ActiveInHierarchy()) return;
    if (go != owner.gameObject()) {
        Canvas* nested = EnabledCanvas(go);
        if (nested && nested->IsBatchRoot()) return; // drawn as its own batch
    }
    // Groups on one object apply in component order. With 0.5 inherited, a group of alpha 0.8
    // gives 0.4, or 0.8 if it ignores the groups above.
    const float parentAlpha = ctx.GroupAlpha();
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
        if (!g->IsActiveAndEnabled()) continue;
        ctx.SetGroupAlpha(g->IgnoreParentGroups() ? g->Alpha() : ctx.GroupAlpha() * g->Alpha());
    }
    bool clipped = false;
    bool hideOwnGraphic = false;
    for (const auto& c : go->Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        auto* rect = dynamic_cast<RectMask2D*>(c.get());
        auto* mask = dynamic_cast<Mask*>(c.get());
        if (!rect && !mask) continue;
        if (mask && !mask->ShowMaskGraphic()) hideOwnGraphic = true;
        // One clip per object is enough, as its masks share the same rectangle. The loop goes on
        // so that a later Mask can still hide the graphic, and PopClip below runs once.
        if (clipped) continue;
        if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
            Vector3 corners[4];
            rt->GetWorldCorners(corners);
            ctx.Render().PushClip(ctx.Render().TargetBounds(corners, 4));
            clipped = true;
        }
    }
    for (Graphic* g : go->GetComponents<Graphic>()) {
        if (!g->IsActiveAndEnabled()) continue;
        // Numbered before the visibility test, so a faded, hidden or clipped graphic keeps its
        // place and the numbers after it do not shift.
        g->internal_SetDepth(depth++);
        if (hideOwnGraphic || ctx.GroupAlpha() <= 0 || ctx.Render().ClipIsEmpty()) continue;
        g->Draw(ctx);
        for (const auto& c : go->Components())
            if (auto* overlay = dynamic_cast<IGraphicOverlay*>(c.get()); overlay && c->IsActiveAndEnabled())
                overlay->DrawOverlay(ctx, *g);
    }
    for (int i = 0; i < go->ChildCount(); ++i)
        DrawTree(go->GetChild(i), owner, ctx, depth);
    if (clipped) ctx.Render().PopClip();
    ctx.SetGroupAlpha(parentAlpha);
}
} // namespace

RectTransform* Canvas::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

void Canvas::OnEnable() {
    RectTransform::Ensure(gameObject());
}

int Canvas::SortingLayerValue() const {
    return SortingLayer::Value(m_sortingLayerName);
}

bool Canvas::IsRootCanvas() const {
    for (GameObject* p = gameObject() ? gameObject()->Parent() : nullptr; p; p = p->Parent())
        if (EnabledCanvas(p)) return false;
    return true;
}

// Climbs to the top without stopping early, so the outermost enabled canvas wins. Without one
// above, the result is this canvas, even when it is disabled.
Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (GameObject* p = gameObject() ? gameObject()->Parent() : nullptr; p; p = p->Parent())
        if (Canvas* c = EnabledCanvas(p)) root = c;
    return root;
}

// Starts at this canvas's own object and passes over disabled canvases. The last return is reached
// when no enabled canvas is found at all.
Canvas* Canvas::SortingCanvas() const {
    for (const GameObject* go = gameObject(); go; go = go->Parent()) {
        Canvas* c = EnabledCanvas(go);
        if (c && (c->m_overrideSorting || c->IsRootCanvas())) return c;
    }
    return const_cast<Canvas*>(this);
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    // The root's root is itself, so the recursion goes one step at most.
    return root == this ? m_scaleFactor : root->ScaleFactor();
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = RootCanvas();
    switch (root->m_renderMode) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera: {
        Camera* cam = root->m_worldCamera.Get();
        return cam && cam->IsActiveAndEnabled() ? cam : nullptr;
    }
    case RenderMode::WorldSpace: {
        Camera* cam = root->m_worldCamera.Get();
        // World space falls back to the main camera. Camera mode returns null instead, which makes
        // internal_UpdateRootPlacement place the canvas like an overlay.
        return cam && cam->IsActiveAndEnabled() ? cam : Camera::Main();
    }
    }
    return nullptr;
}

bool Canvas::IsBatchRoot() const {
    return m_overrideSorting || IsRootCanvas();
}

Camera* Canvas::BatchCamera() const {
    return EventCamera();
}

void Canvas::internal_UpdateRootPlacement() {
    if (m_renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = RectTransform::Ensure(gameObject());
    if (!rt) return;
    Vector2 screen = Screen::Size();
    Camera* cam = EventCamera();
    Vector2 px = screen;
    Vector2 pxOrigin{};
    // With a camera, the canvas fits that camera's pixel area, which may be smaller than the
    // screen and start away from its origin.
    if (cam) {
        Engine::Rect r = cam->PixelRect();
        px = r.Size();
        pxOrigin = r.Position();
    }
    // Has to run before the size is worked out. Without an active scaler the factor set earlier
    // stays in use.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled())
        m_scaleFactor = scaler->ComputeScaleFactor(px);
    const float scale = m_scaleFactor;
    // 1920 x 1080 pixels at scale 1.5 make a canvas of 1280 x 720 units; the local scale set below
    // multiplies it back to pixels.
    Vector2 size{px.x / scale, px.y / scale};
    // Written only on a difference, like the position, rotation and scale below, so a canvas that
    // stays put gets no setter calls.
    if (rt->AnchorMin() != Vector2{} || rt->AnchorMax() != Vector2{} || rt->Pivot() != Vector2{0.5f, 0.5f} ||
        rt->SizeDelta() != size)
        rt->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, rt->AnchoredPosition(), size);
    Vector3 position, localScale;
    Quaternion rotation;
    if (!cam) {
        position = {pxOrigin.x + px.x * 0.5f, pxOrigin.y + px.y * 0.5f, 0};
        localScale = {scale, scale, 1};
    } else {
        const Transform* ct = cam->transform();
        rotation = ct->Rotation();
        // The canvas fills the camera's view at the plane distance.
        Vector3 center =
            cam->ScreenToWorldPoint({pxOrigin.x + px.x * 0.5f, pxOrigin.y + px.y * 0.5f, m_planeDistance});
        position = center;
        // One canvas unit covers `scale` pixels: at scale 1.5 and 0.01 world units per pixel, a
        // unit is 0.015 world units wide.
        float s = scale * cam->WorldUnitsPerPixel();
        localScale = {s, s, s};
    }
    if (rt->Position() != position) rt->SetPosition(position);
    if (!(rt->Rotation() == rotation)) rt->SetRotation(rotation);
    if (rt->LocalScale() != localScale) rt->SetLocalScale(localScale);
}

namespace {

// Every canvas alive, in creation order. The event system sizes the root canvases every frame, and
// walking the whole scene for them cost more than the rest of a board frame.
std::vector<Canvas*>& LiveCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

} // namespace

Canvas::Canvas() { LiveCanvases().push_back(this); }

Canvas::~Canvas() {
    auto& canvases = LiveCanvases();
    canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
}

void Canvas::ForceUpdateCanvases() {
    // By index: a canvas made or destroyed meanwhile never leaves the loop on a stale entry.
    const auto& canvases = LiveCanvases();
    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas* c = canvases[i];
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) c->internal_UpdateRootPlacement();
    }
    CanvasUpdateRegistry::PerformUpdate();
}

void Canvas::PrepareForRender() {
    if (IsRootCanvas()) internal_UpdateRootPlacement();
    CanvasUpdateRegistry::PerformUpdate();
}

void Canvas::DrawBatch(RenderContext& context) {
    UIDrawContext ctx(context, *this, ScaleFactor());
    // Canvas groups above a nested batch still fade it.
    float alpha = 1;
    // Starts at the parent because DrawTree applies the groups on this object itself. When a group
    // ignores its parents, the other groups on its object still count before the climb ends.
    for (GameObject* p = gameObject()->Parent(); p; p = p->Parent()) {
        bool stop = false;
        for (CanvasGroup* g : p->GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            alpha *= g->Alpha();
            if (g->IgnoreParentGroups()) stop = true;
        }
        if (stop) break;
    }
    ctx.SetGroupAlpha(alpha);
    int depth = 0;
    DrawTree(gameObject(), *this, ctx, depth);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (m_scaleMode == ScaleMode::ConstantPixelSize) return m_scaleFactor > 0 ? m_scaleFactor : 1.0f;
    // A size of zero or less would break the divisions and logarithms below, so the factor is then
    // 1.
    if (m_referenceResolution.x <= 0 || m_referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    float rw = screen.x / m_referenceResolution.x, rh = screen.y / m_referenceResolution.y;
    // For a 1920 x 720 screen against 1280 x 720 the ratios are 1.5 and 1. Expand takes 1, so the
    // whole reference area fits; Shrink takes 1.5, so the canvas is no larger than the reference
    // on either axis.
    switch (m_matchMode) {
    case ScreenMatchMode::Expand:
        return std::min(rw, rh);
    case ScreenMatchMode::Shrink:
        return std::max(rw, rh);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
        // Blending in log space keeps halving the width and doubling the height neutral.
        float lw = std::log2(rw), lh = std::log2(rh);
        // A match of 0 gives the width ratio and 1 the height ratio. Ratios 2 and 0.5 have
        // logarithms 1 and -1, which at 0.5 blend to 0, a factor of 1.
        return std::exp2(lw + (lh - lw) * m_match);
    }
    }
}

} // namespace Engine::UI
