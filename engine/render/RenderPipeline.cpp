/*
 * Draws a frame in stages: one walk collects active cameras, renderers and batches, then every
 * batch prepares, each camera draws its sorted items, and overlays come last. A renderer is drawn
 * by each camera whose culling mask includes its object, while a root batch belongs to one camera
 * or to the overlay pass. The walk numbers the drawables, and that number settles ties in both
 * sorts. The screen resolution is set before the walk, so preparation and drawing work with the
 * current output size.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneWalk.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"

namespace Engine {
namespace {
// Exactly one of renderer and batch is set, and the drawing loop tells them apart by testing
// renderer.
struct Drawable {
    Renderer* renderer = nullptr;
    RenderBatch* batch = nullptr;
    GameObject* object = nullptr;
    int index = 0;
};

struct SortKey {
    int layer, order;
    float distance;
    int index;
};

// Converts the camera's y-up pixel rectangle to a top-left origin. On a 720 pixel target, a camera
// covering y 360 to 720 gets top row 720 - 720 = 0 and height 360. Rounding edges instead of sizes
// lets cameras that meet at a fractional edge share one pixel boundary.
RectInt ViewportPixels(const Camera& cam, int targetHeight) {
    Rect px = cam.PixelRect();
    int x0 = static_cast<int>(std::round(px.x)), x1 = static_cast<int>(std::round(px.XMax()));
    int y0 = static_cast<int>(std::round(px.y)), y1 = static_cast<int>(std::round(px.YMax()));
    return {x0, targetHeight - y1, x1 - x0, y1 - y0};
}
} // namespace

void RenderPipeline::Render(RenderDevice& device) {
    device.BeginFrame();
    Vector2Int out = device.OutputSize();
    Screen::SetResolution(out.x, out.y);

    std::vector<Camera*> cameras;
    std::vector<Drawable> drawables;
    std::vector<RenderBatch*> batches;
    int index = 0;
    ForEachActiveObject([&](GameObject* go) {
        for (const auto& c : go->Components()) {
            Component* comp = c.get();
            if (!comp->IsActiveAndEnabled()) continue;
            if (auto* cam = dynamic_cast<Camera*>(comp)) {
                cameras.push_back(cam);
            } else if (auto* r = dynamic_cast<Renderer*>(comp)) {
                drawables.push_back({r, nullptr, go, index++});
            } else if (auto* b = dynamic_cast<RenderBatch*>(comp)) {
                batches.push_back(b);
                drawables.push_back({nullptr, b, go, index++});
            }
        }
        return true;
    });
    // Layout and canvas placement happen before anything reads positions for drawing.
    for (RenderBatch* b : batches)
        b->PrepareForRender();
    // A stable sort keeps cameras of equal depth in walk order, so the later one draws on top.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });

    const RectInt full{0, 0, out.x, out.y};
    // With no camera nothing else clears the target, and overlays would be drawn over old
    // contents.
    if (cameras.empty()) device.Clear(Color::Black(), full);

    std::vector<std::pair<SortKey, const Drawable*>> items;
    for (Camera* cam : cameras) {
        RectInt vp = RectInt::Intersect(ViewportPixels(*cam, out.y), full);
        if (vp.Empty()) continue;
        // Under any other flag the area is left alone, so what lower-depth cameras drew stays
        // beneath this one.
        if (cam->ClearFlags() == CameraClearFlags::SolidColor) device.Clear(cam->BackgroundColor(), vp);
        RenderContext ctx(device, cam, vp);
        Vector3 camPos = cam->transform()->Position(), fwd = cam->Forward();
        items.clear();
        for (const Drawable& d : drawables) {
            if (!LayerMask::Contains(cam->CullingMask(), d.object->Layer())) continue;
            SortKey key{};
            if (d.renderer) {
                key.layer = d.renderer->SortingLayerValue();
                key.order = d.renderer->SortingOrder();
            } else {
                if (!d.batch->IsBatchRoot() || d.batch->BatchCamera() != cam) continue;
                key.layer = d.batch->BatchSortingLayerValue();
                key.order = d.batch->BatchSortingOrder();
            }
            // Depth along the view direction, not straight-line distance, so moving sideways does
            // not change the order. For a camera at z -10 facing +z, objects at z 0 and z 5 get 10
            // and 15, and the second is drawn first.
            key.distance = Vector3::Dot(d.object->transform()->Position() - camPos, fwd);
            key.index = d.index;
            // Points into drawables, which must not grow once the walk is over.
            items.push_back({key, &d});
        }
        // The unique index leaves no two items equal, so the order is repeatable even though
        // std::sort is not stable.
        std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
            const SortKey &x = a.first, &y = b.first;
            if (x.layer != y.layer) return x.layer < y.layer;
            if (x.order != y.order) return x.order < y.order;
            if (x.distance != y.distance) return x.distance > y.distance;
            return x.index < y.index;
        });
        for (auto& [key, d] : items) {
            if (d->renderer)
                d->renderer->Render(ctx);
            else
                d->batch->DrawBatch(ctx);
        }
    }

    // Screen overlays: over every camera, by sorting order.
    std::vector<std::pair<SortKey, RenderBatch*>> overlays;
    // The sorting layer is ignored here: the key holds 0 for it and the comparison looks only at
    // order and index.
    for (const Drawable& d : drawables)
        if (d.batch && d.batch->IsBatchRoot() && !d.batch->BatchCamera())
            overlays.push_back({{0, d.batch->BatchSortingOrder(), 0, d.index}, d.batch});
    std::stable_sort(overlays.begin(), overlays.end(), [](const auto& a, const auto& b) {
        if (a.first.order != b.first.order) return a.first.order < b.first.order;
        return a.first.index < b.first.index;
    });
    if (!overlays.empty()) {
        RenderContext ctx(device, nullptr, full);
        for (auto& [key, b] : overlays)
            b->DrawBatch(ctx);
    }
    // The contexts leave their last clip set on the device; lifting it opens the whole target
    // again to whatever draws next.
    device.SetClip(nullptr);
}

} // namespace Engine
