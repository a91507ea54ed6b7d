#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

// Named sprites cut from one texture by rectangles (a sprite sheet). Sheets are described by a JSON
// sidecar next to the image:
//   {"pixelsPerUnit": 100, "pivot": [0.5, 0.5], "border": [l, b, r, t],
//    "sprites": {"name": {"rect": [x, y, w, h], "pivot": [...], "border": [...]}, ...}}
// Rectangles are in image pixels, origin top-left. Without "sprites" the sidecar describes the single
// sprite covering the whole image.
class SpriteAtlas {
public:
    // Parses a sidecar; errors are logged and leave the atlas with what could be read.
    static std::shared_ptr<SpriteAtlas> FromJson(std::shared_ptr<Texture> texture, std::string_view json,
                                                 const std::string& sourceName);
    // Cuts a grid of equal cells named "<prefix><index>" row by row from the top-left.
    static std::shared_ptr<SpriteAtlas> Grid(std::shared_ptr<Texture> texture, int columns, int rows,
                                             const std::string& prefix, float pixelsPerUnit = 100.0f);

    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return m_sprites; }
    // The sprite a plain path without a name selects: the one whole-image sprite, or the first.
    std::shared_ptr<Sprite> Main() const;
    void Add(std::shared_ptr<Sprite> sprite) { m_sprites.push_back(std::move(sprite)); }

private:
    std::vector<std::shared_ptr<Sprite>> m_sprites;
};

} // namespace Engine
