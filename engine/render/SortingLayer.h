#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The named drawing layers renderers and canvases sort by, in drawing order ("Default" first).
// A name nobody declared is appended at the end on first use, so content never fails to draw for want
// of a layer; the game declares its order once at start-up. "Guide2" and then "Top" are always drawn
// after every other layer (the guides darken the board and point at it from above everything);
// Layers() lists the others.
class SortingLayer {
public:
    // Position of the layer in the drawing order.
    static int Value(std::string_view name);
    static const std::string& Name(int value);
    // Replaces the order; "Default" is kept first when the list does not name it.
    static void SetLayers(const std::vector<std::string>& names);
    static const std::vector<std::string>& Layers();
};

// The 32 object layers (GameObject::Layer) by name, and masks of them for camera culling and ray casts.
class LayerMask {
public:
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;
    static constexpr int kEverything = ~0;

    static int NameToLayer(std::string_view name); // -1 when unknown
    static std::string LayerToName(int layer);     // "" when unnamed
    static void SetLayerName(int layer, std::string name);
    static int GetMask(std::initializer_list<std::string_view> names);
    static constexpr bool Contains(int mask, int layer) {
        return layer >= 0 && layer < 32 && ((mask >> layer) & 1);
    }
};

} // namespace Engine
