#pragma once
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Framework::Common {

// Chooses the skin of the skeletal figure on its own object.
class SpineInstance : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> m_SpineObj;
    Engine::Handle<Engine::SkeletonAnimation> m_SpineAnimation;

    void Init();
    // True once the skin was asked for (a failure inside the runtime is logged and still answers true);
    // false, with an error, when no skeleton is bound.
    bool SetSkin(const std::string& skinName);
};

} // namespace Framework::Common
