#pragma once
#include "engine/core/Vector.h"

namespace Engine {

// Size in pixels of what the game draws into: the window's drawable area, the offscreen target of a
// headless screenshot, or the virtual 1280 x 720 screen of a plain headless run.
class Screen {
public:
    static int Width();
    static int Height();
    static Vector2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    // Drivers call this when the target is created or resized; tests call it to simulate windows.
    static void SetResolution(int width, int height);
    // Bumped on every size change, so canvases notice a resize without polling each field.
    static int Generation();

    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
};

} // namespace Engine
