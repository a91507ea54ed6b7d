/*
 * Binds the skeletal animation on its own object and changes its skin by name. Init must be called
 * before SetSkin, because it fills both handles and no lifecycle method of the class does so.
 */
#include "src/ui/SpineInstance.h"

#include <exception>

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/StackTrace.h"
#include "engine/templates/ComponentRegistry.h"

LV_REGISTER_COMPONENT(Framework::Common::SpineInstance)

namespace Framework::Common {

void SpineInstance::Init() {
    m_SpineObj = gameObject();
    m_SpineAnimation = GetComponent<Engine::SkeletonAnimation>();
}

bool SpineInstance::SetSkin(const std::string& skinName) {
    Engine::SkeletonAnimation* anim = m_SpineAnimation.Get();
    Engine::Skeleton* skeleton = anim ? anim->GetSkeleton() : nullptr;
    if (!skeleton) {
        // The object handle serves only to name the culprit in the log, and the name is blank when
        // that handle is empty too.
        Engine::GameObject* obj = m_SpineObj.Get();
        Engine::Log::Error("failed to set skin ,because the spineObje is null::" +
                           (obj ? obj->Name() : std::string()));
        return false;
    }
    try {
        skeleton->SetSkin(skinName);
    } catch (const std::exception& e) {
        // The trace is captured in the handler, so it tells which caller asked for the skin, not
        // where the runtime threw.
        std::string trace;
        for (const std::string& line : Engine::StackTrace::Capture(0))
            trace += (trace.empty() ? "" : "\n") + line;
        Engine::Log::Error(std::string(e.what()) + "\n" + trace);
    }
    return true;
}

} // namespace Framework::Common
