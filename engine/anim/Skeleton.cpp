/*
 * Wears a skin as a plain pointer into the shared skeleton data, which m_data keeps alive for as
 * long as the pointer is used.
 */
#include "engine/anim/Skeleton.h"

#include <stdexcept>

namespace Engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {
    if (!m_data->defaultSkin.empty()) m_skin = m_data->FindSkin(m_data->defaultSkin);
}

const std::string& Skeleton::SkinName() const {
    static const std::string none;
    return m_skin ? m_skin->name : none;
}

void Skeleton::SetSkin(std::string_view skinName) {
    if (skinName.empty()) {
        m_skin = nullptr;
        return;
    }
    const SkinData* s = m_data->FindSkin(skinName);
    // Thrown before m_skin is assigned, so a failed call leaves the current skin on.
    if (!s) throw std::invalid_argument("Skin not found: " + std::string(skinName));
    m_skin = s;
}

} // namespace Engine
