#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/templates/FieldsFwd.h"

namespace Engine {

// How a sprite renderer meets the sprite masks of the world.
enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

// A world area given by a sprite's bounds that draws nothing itself: renderers that ask for it are
// drawn only inside or only outside it (a dark shadow with a hole over what is to be tapped). The area
// is the sprite's axis-aligned bounds in the world.
class SpriteMask : public Component {
public:
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) { m_sprite = std::move(sprite); }
    Engine::Rect Bounds() const;

    // The areas of every enabled mask on an active object, in the order they were enabled.
    static std::vector<Engine::Rect> ActiveAreas();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void DescribeFields(FieldSet<SpriteMask>& f);

private:
    std::shared_ptr<Engine::Sprite> m_sprite;
};

// The parts of `r` outside `hole` (none to four rectangles: the bands below and above, then the parts
// left and right of the hole between them).
std::vector<Rect> RectOutside(const Rect& r, const Rect& hole);
// The part of `r` inside `area` (empty width or height when they do not meet).
Rect RectInside(const Rect& r, const Rect& area);

} // namespace Engine
