#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Sprite;

// Draws the SkeletonAnimation on the same object as the sprite of its current skin and frame.
// Sprites are found by name through `resolver` (the resource layer sets it) and kept.
class SkeletonRenderer : public Renderer {
public:
    std::function<std::shared_ptr<Sprite>(const std::string&)> resolver;
    Color color = Color::White();
    void Render(RenderContext& context) override;
    // The sprite drawn for the current frame (null when none resolves).
    std::shared_ptr<Sprite> CurrentSprite();
    static void DescribeFields(FieldSet<SkeletonRenderer>& f);

private:
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> m_cache;
};

} // namespace Engine
