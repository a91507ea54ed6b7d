/*
 * Turns one texture into a list of named sprites, either from a JSON description or by cutting
 * equal cells. FromJson reads the top-level settings first and uses them as the starting values
 * for each named sprite. Both builders return an atlas even on failure, so callers find problems
 * as missing sprites rather than a null atlas. The sprites share the texture, and the order in
 * which they are added decides what Main returns.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/io/Json.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Accepts only an array of exactly n numbers. On failure the first elements of `out` may already
// be overwritten, so callers use it only after true.
bool ReadFloats(const Json& j, float* out, size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

struct SpriteDefaults {
    float ppu = 100;
    Vector2 pivot{0.5f, 0.5f};
    SpriteBorder border;
};

// Overwrites just the settings that are present and well formed; the others keep what the caller
// put in `d`. That lets one function read both the file's defaults and a sprite's overrides.
void ReadDefaults(const Json& j, SpriteDefaults& d, const std::string& where) {
    if (j.contains("pixelsPerUnit") && j["pixelsPerUnit"].is_number())
        d.ppu = j["pixelsPerUnit"].get<float>();
    float v[4];
    if (j.contains("pivot")) {
        if (ReadFloats(j["pivot"], v, 2))
            d.pivot = {v[0], v[1]};
        else
            Log::Error(where + ": \"pivot\" must be [x, y]");
    }
    if (j.contains("border")) {
        if (ReadFloats(j["border"], v, 4))
            d.border = {v[0], v[1], v[2], v[3]};
        else
            Log::Error(where + ": \"border\" must be [left, bottom, right, top]");
    }
}
} // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromJson(std::shared_ptr<Texture> texture, std::string_view text,
                                                   const std::string& sourceName) {
    auto atlas = std::make_shared<SpriteAtlas>();
    if (!texture) return atlas;
    JsonParseResult parsed = ParseJson(text);
    Json& j = parsed.Value;
    if (!parsed || !j.is_object()) {
        Log::Error(sourceName + ": sprite description is not a JSON object" +
                   (parsed ? std::string() : ": " + parsed.Error));
        // An unreadable description still yields the whole image as one sprite, so the picture
        // remains usable.
        atlas->Add(Sprite::Create(texture));
        return atlas;
    }
    SpriteDefaults defaults;
    ReadDefaults(j, defaults, sourceName);
    if (!j.contains("sprites")) {
        atlas->Add(Sprite::Create(texture, {}, defaults.pivot, defaults.ppu, defaults.border));
        return atlas;
    }
    if (!j["sprites"].is_object()) {
        Log::Error(sourceName + ": \"sprites\" must be an object of named sprites");
        return atlas;
    }
    for (const auto& [name, def] : j["sprites"].items()) {
        // A fresh copy for each sprite keeps one sprite's pivot or border from carrying over to
        // the next.
        SpriteDefaults d = defaults;
        std::string where = sourceName + " sprite '" + name + "'";
        ReadDefaults(def, d, where);
        float r[4];
        if (!def.contains("rect") || !ReadFloats(def["rect"], r, 4)) {
            Log::Error(where + ": \"rect\" must be [x, y, width, height]");
            // One bad rectangle drops only its own sprite.
            continue;
        }
        // Fractions are cut off, so an x of 10.9 becomes 10.
        RectInt rect{static_cast<int>(r[0]), static_cast<int>(r[1]), static_cast<int>(r[2]),
                     static_cast<int>(r[3])};
        atlas->Add(Sprite::Create(texture, rect, d.pivot, d.ppu, d.border, name));
    }
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Grid(std::shared_ptr<Texture> texture, int columns, int rows,
                                               const std::string& prefix, float pixelsPerUnit) {
    auto atlas = std::make_shared<SpriteAtlas>();
    if (!texture || columns < 1 || rows < 1) return atlas;
    // Whole-pixel cells: a width of 100 in 3 columns gives cells of 33 and leaves the last pixel
    // column unused. Numbering runs along rows, so with 4 columns, row 1, column 2 gets index 6.
    int w = texture->Width() / columns, h = texture->Height() / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            atlas->Add(Sprite::Create(texture, {c * w, r * h, w, h}, {0.5f, 0.5f}, pixelsPerUnit, {},
                                      prefix + std::to_string(r * columns + c)));
    return atlas;
}

// Linear search; when names repeat, the sprite added first is returned.
std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    for (const auto& s : m_sprites)
        if (s && s->Name() == name) return s;
    return nullptr;
}

std::shared_ptr<Sprite> SpriteAtlas::Main() const {
    return m_sprites.empty() ? nullptr : m_sprites.front();
}

} // namespace Engine
