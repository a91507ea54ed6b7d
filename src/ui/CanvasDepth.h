#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/BaseRaycaster.h"

// Puts a UI object at a depth of its own: a canvas that overrides sorting (with the raycaster that
// lets it take taps), on the given sorting layer and order. Returns the raycaster.
inline Engine::UI::GraphicRaycaster* ApplyCanvasDepth(Engine::GameObject* go, const std::string& sortLayerName,
                                                      int depth) {
    auto* canvas = go->GetComponent<Engine::UI::Canvas>();
    if (!canvas) canvas = go->AddComponent<Engine::UI::Canvas>();
    auto* ray = go->GetComponent<Engine::UI::GraphicRaycaster>();
    if (!ray) ray = go->AddComponent<Engine::UI::GraphicRaycaster>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(sortLayerName);
    canvas->SetSortingOrder(depth);
    return ray;
}
