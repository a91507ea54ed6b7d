#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "src/tutorial/GuideType.h"

class GuideView;

// Where guide views come from and where they go: the template by guide id and step, the container by
// kind (UI views under the UI container, world views under the world one), and the world container's
// fit to the field.
namespace GuideViewHost {

constexpr const char* Folder = "Match3Submodule/Export/guide/";
constexpr const char* Prefix = "Guide";

// "Match3Submodule/Export/guide/GuideInGame1_0".
std::string TemplatePath(GuideType type, int guideId, int step, const std::string& prefix = Prefix);

// A copy of the view's template placed under its container; none (and nothing made) when the template
// does not exist or carries no guide view.
GuideView* Create(GuideType type, int guideId, int step, Engine::GameObject* elementContainer,
                  Engine::GameObject* uiContainer, const std::string& prefix = Prefix);

// The world container's offsets fitted to the active field: camera half-height `s`, container width
// and height, field width and height in cells and the cell spacing `d`.
struct Offsets {
    Engine::Vector2 min; // lower left
    Engine::Vector2 max; // upper right
};
Offsets AdjustContainer(float s, float w, float h, int fw, int fh, float d);

// The scale a world view takes: the container's width over 680.
inline float Scale(float containerWidth) {
    return containerWidth / 680.f;
}

} // namespace GuideViewHost
