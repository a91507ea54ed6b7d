/*
 * Keeps a list of enabled masks and turns them into world rectangles, with helpers that split a
 * rectangle by such an area. The enable and disable callbacks maintain the list, and ActiveAreas
 * computes bounds afresh from the current transforms on each call.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

std::vector<Handle<SpriteMask>>& Masks() {
    static std::vector<Handle<SpriteMask>> masks;
    return masks;
}

// Also sweeps out handles whose mask no longer exists.
void Forget(const SpriteMask* mask) {
    auto& masks = Masks();
    masks.erase(std::remove_if(masks.begin(), masks.end(),
                               [mask](const Handle<SpriteMask>& h) { return !h || h.Get() == mask; }),
                masks.end());
}

} // namespace

Rect SpriteMask::Bounds() const {
    if (!m_sprite) return {};
    const Rect local = m_sprite->LocalBounds();
    const Matrix4x4 m = transform()->LocalToWorldMatrix();
    // All four corners are transformed because rotation can make any of them the extreme: a 2 x 2
    // sprite turned 45 degrees has bounds about 2.83 wide.
    const Vector3 c[4] = {m.MultiplyPoint({local.XMin(), local.YMin(), 0}), m.MultiplyPoint({local.XMin(), local.YMax(), 0}),
                          m.MultiplyPoint({local.XMax(), local.YMax(), 0}), m.MultiplyPoint({local.XMax(), local.YMin(), 0})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

std::vector<Rect> SpriteMask::ActiveAreas() {
    std::vector<Rect> areas;
    for (const auto& h : Masks())
        if (const SpriteMask* mask = h.Get(); mask && mask->m_sprite && mask->IsActiveAndEnabled())
            areas.push_back(mask->Bounds());
    return areas;
}

void SpriteMask::OnEnable() {
    // Removing first prevents a double entry and moves a re-enabled mask to the end.
    Forget(this);
    Masks().emplace_back(this);
}

void SpriteMask::OnDisable() {
    Forget(this);
}

void SpriteMask::OnDestroy() {
    Forget(this);
}

std::vector<Rect> RectOutside(const Rect& r, const Rect& hole) {
    const Rect in = RectInside(r, hole);
    // A hole that misses or merely touches `r` leaves it whole.
    if (in.width <= 0 || in.height <= 0) return {r};
    std::vector<Rect> parts;
    auto add = [&](float x0, float y0, float x1, float y1) {
        // Strips without area are dropped, so a hole covering `r` gives an empty list.
        if (x1 > x0 && y1 > y0) parts.push_back(Rect::MinMax(x0, y0, x1, y1));
    };
    // For `r` from (0, 0) to (10, 10) and a hole from (4, 4) to (6, 6), the bands are 10 x 4 each
    // and the side pieces 4 x 2, with no overlap.
    add(r.XMin(), r.YMin(), r.XMax(), in.YMin());
    add(r.XMin(), in.YMax(), r.XMax(), r.YMax());
    add(r.XMin(), in.YMin(), in.XMin(), in.YMax());
    add(in.XMax(), in.YMin(), r.XMax(), in.YMax());
    return parts;
}

Rect RectInside(const Rect& r, const Rect& area) {
    const float x0 = std::max(r.XMin(), area.XMin()), y0 = std::max(r.YMin(), area.YMin());
    const float x1 = std::min(r.XMax(), area.XMax()), y1 = std::min(r.YMax(), area.YMax());
    // Spans 0 to 2 and 5 to 6 give x0 = 5 and x1 = 2; raising the end to 5 makes the width zero
    // instead of negative.
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

} // namespace Engine
