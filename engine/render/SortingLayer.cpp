/*
 * Maps layer names to numbers for two separate uses: drawing order and object masks. Sorting
 * layers live in a growing list where the position is the value, with two fixed front layers
 * numbered far above it. Object layers live in a table of 32 slots where the index is the bit in a
 * mask. Both tables are process-wide statics built on first use.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {
std::vector<std::string>& SortingLayers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}
// The layers drawn above every other, whatever is declared or first used later: the guides' layer and
// the one above it.
constexpr int kFrontBase = 1 << 20;
const std::array<std::string, 2>& FrontLayers() {
    static const std::array<std::string, 2> front{"Guide2", "Top"};
    return front;
}
// Gives 1048576 for "Guide2" and 1048577 for "Top", or -1 for a name that belongs in the ordinary
// list.
int FrontValue(std::string_view name) {
    const auto& front = FrontLayers();
    for (size_t i = 0; i < front.size(); ++i)
        if (front[i] == name) return kFrontBase + static_cast<int>(i);
    return -1;
}
std::array<std::string, 32>& LayerNames() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
} // namespace

int SortingLayer::Value(std::string_view name) {
    auto& layers = SortingLayers();
    if (name.empty()) return 0;
    if (const int front = FrontValue(name); front >= 0) return front;
    auto it = std::find(layers.begin(), layers.end(), name);
    if (it != layers.end()) return static_cast<int>(it - layers.begin());
    // With "Default" and one other layer declared, a new name becomes value 2. Looking up a name
    // can therefore change the list, and growth invalidates references that Name returned.
    layers.emplace_back(name);
    return static_cast<int>(layers.size()) - 1;
}

const std::string& SortingLayer::Name(int value) {
    static const std::string none;
    if (value >= kFrontBase && value < kFrontBase + static_cast<int>(FrontLayers().size()))
        return FrontLayers()[value - kFrontBase];
    auto& layers = SortingLayers();
    return value >= 0 && value < static_cast<int>(layers.size()) ? layers[value] : none;
}

void SortingLayer::SetLayers(const std::vector<std::string>& names) {
    auto& layers = SortingLayers();
    // Values are positions, so numbers obtained before this call may stand for other layers
    // afterwards.
    layers.clear();
    if (std::find(names.begin(), names.end(), "Default") == names.end()) layers.push_back("Default");
    // Front layers are left out because their values are fixed, and a repeated name keeps its
    // first position.
    for (const auto& n : names)
        if (FrontValue(n) < 0 && std::find(layers.begin(), layers.end(), n) == layers.end()) layers.push_back(n);
}

const std::vector<std::string>& SortingLayer::Layers() {
    return SortingLayers();
}

int LayerMask::NameToLayer(std::string_view name) {
    auto& names = LayerNames();
    // Unnamed slots are skipped, so an empty name gives -1; if two slots share a name, the lower
    // index wins.
    for (int i = 0; i < 32; ++i)
        if (!names[i].empty() && names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? LayerNames()[layer] : std::string();
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) LayerNames()[layer] = std::move(name);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // Unknown names add no bit. "Water" and "UI" give 1 << 4 | 1 << 5, which is 48.
    for (auto n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1 << l;
    return mask;
}

} // namespace Engine
