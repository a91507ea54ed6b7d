#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonData.h"

namespace Engine {

// One figure made from skeleton data: which skin it wears.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *m_data; }
    const SkinData* Skin() const { return m_skin; }
    const std::string& SkinName() const;
    // Throws std::invalid_argument ("Skin not found: name") for a skin the data lacks; an empty
    // name takes the skin off.
    void SetSkin(std::string_view skinName);
    void SetToSetupPose() {}
    void SetSlotsToSetupPose() {}

private:
    std::shared_ptr<const SkeletonData> m_data;
    const SkinData* m_skin = nullptr;
};

} // namespace Engine
