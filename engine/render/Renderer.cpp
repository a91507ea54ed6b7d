#include "engine/render/Renderer.h"

#include "engine/render/SortingLayer.h"

namespace Engine {

void Renderer::SetSortingLayerName(std::string name) {
    m_sortingLayerName = std::move(name);
    m_sortingLayerValue = -1;
}

int Renderer::SortingLayerValue() const {
    // Looked up each frame; the cached value is refreshed when the layer order is redefined.
    int v = SortingLayer::Value(m_sortingLayerName);
    m_sortingLayerValue = v;
    return v;
}

} // namespace Engine
