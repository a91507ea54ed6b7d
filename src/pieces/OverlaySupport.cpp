/*
 * Switches a piece's drawings on or off by index and reads their states back. Empty handles are
 * skipped when switching.
 */
#include "src/pieces/OverlaySupport.h"

namespace Match3::Overlays {

void ShowOnly(const std::vector<Engine::Handle<Engine::GameObject>>& drawings, int index) {
    for (size_t i = 0; i < drawings.size(); ++i)
        if (Engine::GameObject* o = drawings[i].Get()) o->SetActive(static_cast<int>(i) == index);
}

// With three drawings, a count of 2 shows 0 and 1; zero or less hides all.
void ShowBelow(const std::vector<Engine::Handle<Engine::GameObject>>& drawings, int count) {
    for (size_t i = 0; i < drawings.size(); ++i)
        if (Engine::GameObject* o = drawings[i].Get()) o->SetActive(static_cast<int>(i) < count);
}

std::vector<bool> Shown(const std::vector<Engine::Handle<Engine::GameObject>>& drawings) {
    std::vector<bool> shown;
    for (const auto& o : drawings) shown.push_back(o && o->ActiveSelf());
    return shown;
}

} // namespace Match3::Overlays
