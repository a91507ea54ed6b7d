#pragma once
#include <functional>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {
class Component;
}

namespace Engine::UI {

class RectTransform;

enum class CanvasUpdate { Prelayout = 0, Layout = 1, PostLayout = 2, PreRender = 3 };

// Something rebuilt by the canvas update pass (layout roots, scroll views after layout).
class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate stage) = 0;
    virtual void LayoutComplete() {}
    // The component that owns the element; its end ends the element.
    virtual Component* ElementComponent() = 0;
};

// The rebuild pass that runs before drawing and before input hits: layout roots marked dirty are laid
// out (parents before children), then elements that asked for a post-layout step get it. Registering
// twice is harmless; elements whose component has ended are dropped.
class CanvasUpdateRegistry {
public:
    static void RegisterForLayoutRebuild(ICanvasElement* element);
    static void RegisterForGraphicRebuild(ICanvasElement* element);
    static void Unregister(ICanvasElement* element);
    static bool IsRebuildingLayout();
    // Runs the pending rebuilds; called by Canvas::ForceUpdateCanvases.
    static void PerformUpdate();

    static void internal_QueueLayoutRoot(RectTransform* root);
    // Runs `f` with marks ignored (a forced rebuild sets rectangles that would queue themselves again).
    static void internal_RunGuarded(const std::function<void()>& f);
};

} // namespace Engine::UI
