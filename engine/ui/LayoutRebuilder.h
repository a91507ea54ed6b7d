#pragma once

namespace Engine::UI {

class RectTransform;

// Queues and runs layout passes. Marking a rectangle dirty queues the outermost layout group above it
// (or the rectangle itself when it has a layout controller); the pass computes sizes bottom-up and
// sets rectangles top-down, horizontal first, then vertical.
class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Lays out `root` now (forced rebuild), whatever is queued.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    static void Rebuild(RectTransform* root);
};

// Reads the sizes that the layout elements on an object report (the highest priority wins; among equal
// priorities the largest value).
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
};

} // namespace Engine::UI
