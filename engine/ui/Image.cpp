/*
 * Draws a sprite, or a white texture when there is none, over a UI rectangle, and answers sizing
 * and hit queries about it. Draw takes its area from DrawingRect and hands it to one of three
 * routines chosen by the image type. Those routines pair a region of the texture with a part of
 * the rectangle, move the corners to world space, and tint them with the draw colour times the
 * group alpha. Rectangle coordinates grow upwards while texture rows run downwards, so each
 * mapping between the two flips the vertical direction.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIDrawContext.h"

namespace Engine::UI {
namespace {
constexpr float kDegToRad = 0.017453292519943295f;

struct P2 {
    float u, v;
};

// Keeps the part of a convex polygon where a*u + b*v + c >= 0.
std::vector<P2> ClipHalfPlane(const std::vector<P2>& poly, float a, float b, float c) {
    // Walks the edges p to q in order, keeping corners on the inner side and adding a point
    // wherever an edge crosses the line. Corner order is preserved and an empty polygon stays
    // empty.
    std::vector<P2> out;
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        P2 p = poly[i], q = poly[(i + 1) % n];
        float fp = a * p.u + b * p.v + c, fq = a * q.u + b * q.v + c;
        if (fp >= 0) out.push_back(p);
        if ((fp >= 0) != (fq >= 0)) {
            // The two signs differ here, so the divisor cannot be zero. With fp = 1 and fq = -3, t
            // is 0.25: the crossing lies a quarter of the way from p to q.
            float t = fp / (fp - fq);
            out.push_back({p.u + (q.u - p.u) * t, p.v + (q.v - p.v) * t});
        }
    }
    return out;
}

// The unit square cut to the wedge from angle `from` turning counter-clockwise by `sweep` degrees
// (0 < sweep <= 180) around `center`.
std::vector<P2> Wedge(P2 center, float from, float sweep) {
    std::vector<P2> poly{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // The wedge is the overlap of two half planes, one per bounding ray. That overlap never spans
    // more than 180 degrees, which is why larger sweeps must be split by the caller.
    float a0 = from * kDegToRad, a1 = (from + sweep) * kDegToRad;
    // Left of the start ray: cross(d0, p - c) >= 0.
    float d0u = std::cos(a0), d0v = std::sin(a0);
    poly = ClipHalfPlane(poly, -d0v, d0u, d0v * center.u - d0u * center.v);
    // Right of the end ray: cross(p - c, d1) >= 0.
    float d1u = std::cos(a1), d1v = std::sin(a1);
    poly = ClipHalfPlane(poly, d1v, -d1u, -d1v * center.u + d1u * center.v);
    return poly;
}
} // namespace

void Image::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (sprite == m_sprite) return;
    m_sprite = std::move(sprite);
    // The preferred size comes from the sprite, so a new sprite calls for a new layout; setting
    // the same one again costs nothing.
    SetLayoutDirty();
}

void Image::SetFillAmount(float amount) {
    m_fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

// Converts sprite pixels to canvas units, with 100 standing in for a missing sprite or canvas. A
// sprite at 200 on a canvas at 100 gives 2, so 64 pixels become 32 units.
float Image::PixelsPerUnit() const {
    float spritePpu = m_sprite ? m_sprite->PixelsPerUnit() : 100.0f;
    Canvas* canvas = GetCanvas();
    float reference = canvas ? canvas->ReferencePixelsPerUnit() : 100.0f;
    return spritePpu / reference;
}

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!m_sprite || !rt) return;
    Vector2 size = m_sprite->PixelSize() / PixelsPerUnit();
    // Both anchors must meet in one point first; with anchors apart, the size delta would be added
    // to the stretched span instead of being the size itself.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(size);
}

float Image::PreferredWidth() const {
    return m_sprite ? m_sprite->PixelSize().x / PixelsPerUnit() : 0;
}
float Image::PreferredHeight() const {
    return m_sprite ? m_sprite->PixelSize().y / PixelsPerUnit() : 0;
}

Engine::Rect Image::DrawingRect() const {
    RectTransform* rt = GetRectTransform();
    Engine::Rect r = rt ? rt->GetRect() : Engine::Rect{};
    if (!m_preserveAspect || !m_sprite || (m_type != Type::Simple && m_type != Type::Filled)) return r;
    Vector2 s = m_sprite->PixelSize();
    // Rules out the zero divisors in the ratios below.
    if (s.x <= 0 || s.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteRatio = s.x / s.y, rectRatio = r.width / r.height;
    Vector2 pivot = rt->Pivot();
    // The longer side of the sprite decides which dimension shrinks, and the pivot splits the
    // freed space. A 200x100 sprite in a 100x100 rectangle has ratio 2 against 1, so the height
    // drops to 50 and, with pivot 0.5, y moves up by 25.
    if (spriteRatio > rectRatio) {
        float old = r.height;
        r.height = r.width / spriteRatio;
        r.y += (old - r.height) * pivot.y;
    } else {
        float old = r.width;
        r.width = r.height * spriteRatio;
        r.x += (old - r.width) * pivot.x;
    }
    return r;
}

void Image::Draw(UIDrawContext& ctx) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Engine::Rect rect = DrawingRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    switch (m_type) {
    case Type::Sliced:
    case Type::Tiled:
        DrawSliced(ctx, rect);
        break;
    case Type::Filled:
        DrawFilled(ctx, rect);
        break;
    default:
        DrawSimple(ctx, rect);
        break;
    }
}

namespace {
// A texture with the pixel region to read from it. The pointer does not own the texture, so a
// Source must not outlive the sprite it was taken from.
struct Source {
    const Texture* texture;
    RectInt rect;
};
// Falls back to the whole white texture when the sprite or its texture is absent, so the tint
// alone decides the colour and callers need no null check.
Source SourceOf(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (sprite && sprite->GetTexture()) return {sprite->GetTexture().get(), sprite->TextureRect()};
    const auto& white = Texture::White();
    return {white.get(), {0, 0, white->Width(), white->Height()}};
}
Color Tinted(Color c, float alpha) {
    c.a *= alpha;
    return c;
}
void DrawPart(UIDrawContext& ctx, const Matrix4x4& m, const Texture& tex, RectInt src, float x0, float y0,
              float x1, float y1, Color color) {
    // Empty pieces are dropped here, which lets callers pass zero-width borders or fills without
    // testing them first.
    if (x1 <= x0 || y1 <= y0 || src.width <= 0 || src.height <= 0) return;
    // Corners go bottom-left, top-left, top-right, bottom-right.
    Vector3 c[4] = {m.MultiplyPoint({x0, y0, 0}), m.MultiplyPoint({x0, y1, 0}), m.MultiplyPoint({x1, y1, 0}),
                    m.MultiplyPoint({x1, y0, 0})};
    ctx.Render().DrawQuad(tex, src, c, color);
}
} // namespace

void Image::DrawSimple(UIDrawContext& ctx, Engine::Rect r) {
    Source s = SourceOf(ActiveSprite());
    DrawPart(ctx, transform()->LocalToWorldMatrix(), *s.texture, s.rect, r.XMin(), r.YMin(), r.XMax(),
             r.YMax(), Tinted(DrawColor(), ctx.GroupAlpha()));
}

void Image::DrawSliced(UIDrawContext& ctx, Engine::Rect r) {
    const auto& sprite = ActiveSprite();
    if (!sprite || sprite->Border().IsZero()) {
        DrawSimple(ctx, r);
        return;
    }
    Source s = SourceOf(ActiveSprite());
    const SpriteBorder& b = sprite->Border();
    float ppu = PixelsPerUnit();
    // Borders are stored in sprite pixels; dividing by the pixels per unit gives their thickness
    // on the canvas.
    float L = b.left / ppu, R = b.right / ppu, B = b.bottom / ppu, T = b.top / ppu;
    // Borders wider than the rectangle shrink together so the corners still meet.
    if (L + R > r.width && L + R > 0) {
        // With left and right borders of 20 in a width of 30, k is 0.75 and both become 15. Only
        // the drawn bands shrink; the texture bands below keep their full pixels, so the corners
        // are squeezed rather than cropped.
        float k = r.width / (L + R);
        L *= k;
        R *= k;
    }
    if (B + T > r.height && B + T > 0) {
        float k = r.height / (B + T);
        B *= k;
        T *= k;
    }
    const float xs[4] = {r.XMin(), r.XMin() + L, r.XMax() - R, r.XMax()};
    const float ys[4] = {r.YMin(), r.YMin() + B, r.YMax() - T, r.YMax()};
    const RectInt& tr = s.rect;
    const int sx[4] = {tr.x, tr.x + static_cast<int>(b.left), tr.x + tr.width - static_cast<int>(b.right),
                       tr.x + tr.width};
    // Texture rows run top-down: the bottom band of the rectangle is the last band of the image.
    const int syTop[4] = {tr.y, tr.y + static_cast<int>(b.top), tr.y + tr.height - static_cast<int>(b.bottom),
                          tr.y + tr.height};
    Matrix4x4 m = transform()->LocalToWorldMatrix();
    Engine::Color color = Tinted(DrawColor(), ctx.GroupAlpha());
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !m_fillCenter) continue;
            // Row 0 is the bottom band on screen, so it reads from syTop[2] to syTop[3], the last
            // rows of the region; row 2 reads the first ones.
            RectInt src{sx[col], syTop[2 - row], sx[col + 1] - sx[col], syTop[3 - row] - syTop[2 - row]};
            DrawPart(ctx, m, *s.texture, src, xs[col], ys[row], xs[col + 1], ys[row + 1], color);
        }
}

void Image::DrawFilled(UIDrawContext& ctx, Engine::Rect r) {
    if (m_fillAmount <= 0) return;
    Source s = SourceOf(ActiveSprite());
    Matrix4x4 m = transform()->LocalToWorldMatrix();
    Engine::Color color = Tinted(DrawColor(), ctx.GroupAlpha());
    const RectInt& tr = s.rect;
    const float f = m_fillAmount;
    if (m_fillMethod == FillMethod::Horizontal) {
        // The texture part is rounded to whole pixels while the drawn width stays exact. For a
        // region 10 pixels wide, a fill of 0.04 rounds to 0 pixels and DrawPart then draws
        // nothing.
        int w = static_cast<int>(std::round(tr.width * f));
        float fw = r.width * f;
        if (m_fillOrigin == 1)
            DrawPart(ctx, m, *s.texture, {tr.x + tr.width - w, tr.y, w, tr.height}, r.XMax() - fw, r.YMin(),
                     r.XMax(), r.YMax(), color);
        else
            DrawPart(ctx, m, *s.texture, {tr.x, tr.y, w, tr.height}, r.XMin(), r.YMin(), r.XMin() + fw,
                     r.YMax(), color);
        return;
    }
    if (m_fillMethod == FillMethod::Vertical) {
        // The bottom origin reads the last h rows of the region and the top origin the first h,
        // because texture rows run downwards.
        int h = static_cast<int>(std::round(tr.height * f));
        float fh = r.height * f;
        if (m_fillOrigin == 1)
            DrawPart(ctx, m, *s.texture, {tr.x, tr.y, tr.width, h}, r.XMin(), r.YMax() - fh, r.XMax(),
                     r.YMax(), color);
        else
            DrawPart(ctx, m, *s.texture, {tr.x, tr.y + tr.height - h, tr.width, h}, r.XMin(), r.YMin(),
                     r.XMax(), r.YMin() + fh, color);
        return;
    }
    // A complete radial fill is the whole rectangle, so a single quad replaces the wedge mesh.
    if (f >= 1) {
        DrawPart(ctx, m, *s.texture, tr, r.XMin(), r.YMin(), r.XMax(), r.YMax(), color);
        return;
    }
    // Radial fills sweep from the origin edge or corner; angles are in the rectangle's normalised space.
    P2 center{0.5f, 0.5f};
    float start = 0, total = 360;
    // The setter stores any integer, and the value indexes four-entry tables below.
    const int o = std::clamp(m_fillOrigin, 0, 3);
    if (m_fillMethod == FillMethod::Radial360) {
        // Angles are counter-clockwise from the right: origin 0 gives -90 (down), 1 gives 0, 2
        // gives 90 (up), 3 gives 180.
        start = -90.0f + 90.0f * o;
    } else if (m_fillMethod == FillMethod::Radial180) {
        static const P2 centers[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        center = centers[o];
        total = 180;
        // This is the edge where a clockwise fill begins. From the bottom centre it starts at 180
        // (left) and turns over the top to 0; a counter-clockwise fill begins at that other end,
        // hence the 180 taken off.
        start = 180.0f - 90.0f * o;
        if (!m_fillClockwise) start -= 180.0f;
    } else {
        static const P2 centers[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        center = centers[o];
        total = 90;
        // From the bottom-left corner a clockwise fill starts at 90 (up) and closes at 0 (right);
        // the counter-clockwise one runs back from 0.
        start = 90.0f - 90.0f * o;
        if (!m_fillClockwise) start -= 90.0f;
    }
    float sweep = total * f;
    // Clockwise fills turn the other way: the same wedge, described counter-clockwise from its far end.
    float from = m_fillClockwise ? start - sweep : start;
    std::vector<std::vector<P2>> parts;
    // Wedge handles at most 180 degrees. A sweep of 270 becomes one of 180 and one of 90 that
    // share the ray at from + 180.
    if (sweep > 180) {
        parts.push_back(Wedge(center, from, 180));
        parts.push_back(Wedge(center, from + 180, sweep - 180));
    } else {
        parts.push_back(Wedge(center, from, sweep));
    }
    const float tw = static_cast<float>(s.texture->Width()), th = static_cast<float>(s.texture->Height());
    std::vector<MeshVertex> verts;
    std::vector<int> idx;
    for (const auto& poly : parts) {
        // Clipping can leave nothing or a mere sliver of points, which forms no triangle.
        if (poly.size() < 3) continue;
        int base = static_cast<int>(verts.size());
        for (const P2& p : poly) {
            Vector3 local{r.x + p.u * r.width, r.y + p.v * r.height, 0};
            Vector2 uv{(tr.x + p.u * tr.width) / tw, (tr.y + (1 - p.v) * tr.height) / th};
            verts.push_back({m.MultiplyPoint(local), color, uv});
        }
        // The clipped part is convex, so a fan from its first corner covers it: four points give
        // triangles 0-1-2 and 0-2-3, offset by base for the second part.
        for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i) {
            idx.push_back(base);
            idx.push_back(base + i);
            idx.push_back(base + i + 1);
        }
    }
    ctx.Render().DrawMesh(s.texture, verts, idx);
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
    // Without a threshold or a sprite there is no alpha to test, so the hit stands.
    if (m_alphaHitThreshold <= 0 || !m_sprite) return true;
    RectTransform* rt = GetRectTransform();
    Vector2 local;
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local))
        return false;
    Engine::Rect r = DrawingRect();
    if (r.width <= 0 || r.height <= 0) return false;
    float u = (local.x - r.x) / r.width, v = (local.y - r.y) / r.height;
    const RectInt& tr = m_sprite->TextureRect();
    // The vertical fraction is flipped to find the texture row: v = 0.25 in a region 100 pixels
    // high reads 75 rows below its top.
    int px = tr.x + static_cast<int>(u * tr.width), py = tr.y + static_cast<int>((1 - v) * tr.height);
    return m_sprite->GetTexture()->GetPixel(px, py).a >= m_alphaHitThreshold;
}

} // namespace Engine::UI
