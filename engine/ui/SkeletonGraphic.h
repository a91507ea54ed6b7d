#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/ui/Image.h"

namespace Engine::UI {

// A skeletal figure inside a canvas: an image that draws the current frame of the SkeletonAnimation on
// its object (sized and placed as the image's rectangle), and its own sprite when there is none.
// Frame sprites are found by name through `resolver` (the asset source when empty) and kept.
class SkeletonGraphic : public Image {
public:
    std::function<std::shared_ptr<Engine::Sprite>(const std::string&)> resolver;

    // The sprite of the figure's current frame; null when the figure has none or it does not resolve.
    std::shared_ptr<Engine::Sprite> FrameSprite();
    void Draw(UIDrawContext& context) override;

    static void DescribeFields(FieldSet<SkeletonGraphic>& f);

private:
    std::map<std::string, std::shared_ptr<Engine::Sprite>, std::less<>> m_cache;
};

} // namespace Engine::UI
