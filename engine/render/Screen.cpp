/*
 * Keeps one process-wide drawing size, 1280 x 720 until a driver sets another, with a counter of
 * its changes.
 */
#include "engine/render/Screen.h"

namespace Engine {
namespace {
struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    int generation = 0;
};
ScreenState& State() {
    static ScreenState s;
    return s;
}
} // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}
int Screen::Generation() {
    return State().generation;
}

void Screen::SetResolution(int width, int height) {
    auto& s = State();
    // Clamping comes before the comparison, so asking for 0 x 0 twice bumps the generation once at
    // most.
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    if (s.width == width && s.height == height) return;
    s.width = width;
    s.height = height;
    ++s.generation;
}

} // namespace Engine
