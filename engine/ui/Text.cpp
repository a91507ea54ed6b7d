/*
 * Lays out a string at canvas resolution and draws the result as one textured quad. Layout gathers
 * the current properties into a settings record and rebuilds the block when that record differs
 * from the last one. Measuring and drawing share this cache, and sizes are divided by the canvas
 * scale on the way back to canvas units.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace Engine::UI {

void Text::Changed() {
    // Asks for a new layout pass only; the cached block is left in place and Layout finds it
    // outdated by comparing settings.
    SetLayoutDirty();
}

void Text::SetText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    Changed();
}
void Text::SetFontSize(int size) {
    if (size == m_fontSize) return;
    m_fontSize = size;
    Changed();
}
void Text::SetFont(std::string file) {
    m_font = std::move(file);
    Changed();
}
void Text::SetFontStyle(Engine::FontStyle s) {
    m_fontStyle = s;
    Changed();
}
void Text::SetAlignment(TextAnchor a) {
    m_alignment = a;
}
void Text::SetLineSpacing(float s) {
    m_lineSpacing = s;
    Changed();
}
void Text::SetSupportRichText(bool on) {
    m_richText = on;
    Changed();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    m_horizontalOverflow = m;
    Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
    m_verticalOverflow = m;
    Changed();
}
void Text::SetResizeTextForBestFit(bool on) {
    m_bestFit = on;
    Changed();
}
void Text::SetResizeTextMinSize(int s) {
    m_bestFitMin = s;
    Changed();
}
void Text::SetResizeTextMaxSize(int s) {
    m_bestFitMax = s;
    Changed();
}

float Text::LayoutScale() const {
    Canvas* canvas = GetCanvas();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

TextSettings Text::Settings(float scale) const {
    TextSettings s;
    s.text = m_text;
    s.font = m_font;
    // Rounded to whole pixels: 15 at scale 1.5 is 22.5, which becomes 23. The lower bound keeps a
    // tiny scale from giving size 0.
    s.fontSize = std::max(1, static_cast<int>(std::lround(m_fontSize * scale)));
    s.fontStyle = m_fontStyle;
    s.lineSpacing = m_lineSpacing;
    s.richText = m_richText;
    s.alignment = m_alignment;
    s.horizontalOverflow = m_horizontalOverflow;
    s.verticalOverflow = m_verticalOverflow;
    s.bestFit = m_bestFit;
    s.bestFitMinSize = std::max(1, static_cast<int>(std::lround(m_bestFitMin * scale)));
    s.bestFitMaxSize = std::max(1, static_cast<int>(std::lround(m_bestFitMax * scale)));
    RectTransform* rt = GetRectTransform();
    Vector2 size = rt ? rt->GetRect().Size() : Vector2{};
    // Whole pixels, so tiny changes of the rectangle that round to the same size don't force a
    // rebuild.
    s.extents = {std::round(size.x * scale), std::round(size.y * scale)};
    s.characterSpacing = m_characterSpacing * scale;
    Engine::Color c = Color();
    // Alpha is held at 1 so that fading a text doesn't change the settings; the real alpha is
    // applied in Draw.
    s.color = {c.r, c.g, c.b, 1};
    return s;
}

std::shared_ptr<const TextBlock> Text::Layout(bool render) const {
    TextSettings s = Settings(LayoutScale());
    // A rendered block also serves for measuring, but one built for measuring can't be drawn, so
    // that case rebuilds.
    if (m_block && s == m_blockSettings && (m_blockRendered || !render)) return m_block;
    m_block = TextLayout::Build(s, render);
    m_blockSettings = std::move(s);
    m_blockRendered = m_block->rendered;
    return m_block;
}

float Text::PreferredWidth() const {
    return Layout(false)->preferredWidth / LayoutScale();
}
float Text::PreferredHeight() const {
    return Layout(false)->preferredHeight / LayoutScale();
}

void Text::Draw(UIDrawContext& ctx) {
    RectTransform* rt = GetRectTransform();
    if (!rt || m_text.empty()) return;
    auto block = Layout(true);
    // A layout can come without a texture, and then there is nothing to draw.
    if (!block->texture) return;
    const float scale = LayoutScale();
    Engine::Rect r = rt->GetRect();
    const Texture& tex = *block->texture;
    // The block's origin counts pixels from the rectangle's top left, downwards. At scale 2, an
    // origin of (10, 6) starts the quad 5 units right of the left edge and 3 below the top.
    float x0 = r.XMin() + block->origin.x / scale;
    float y1 = r.YMax() - block->origin.y / scale;
    float x1 = x0 + tex.Width() / scale, y0 = y1 - tex.Height() / scale;
    Matrix4x4 m = transform()->LocalToWorldMatrix();
    // Corners run from bottom left through top left and top right to bottom right.
    Vector3 c[4] = {m.MultiplyPoint({x0, y0, 0}), m.MultiplyPoint({x0, y1, 0}), m.MultiplyPoint({x1, y1, 0}),
                    m.MultiplyPoint({x1, y0, 0})};
    Engine::Color tint = DrawColor();
    // Tagged texts carry their colours in the pixels; only the alpha is applied when drawing.
    if (block->hasColorTags) tint = {1, 1, 1, tint.a};
    tint.a *= ctx.GroupAlpha();
    ctx.Render().DrawQuad(tex, {0, 0, tex.Width(), tex.Height()}, c, tint);
}

} // namespace Engine::UI
