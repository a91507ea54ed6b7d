#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/RectTransform.h"
#include "src/app/S_MonoSingleton.h"

// One transition animation playing: which skeleton, which entry, what to call at its end.
struct TransitionSpinData {
    Engine::TrackEntryRef m_TrackEntry;
    std::string m_AniName;
    std::function<void()> m_Callback;
    Engine::Handle<Engine::SkeletonAnimation> m_Skeleton;
    bool m_AutoHide = true;

    TransitionSpinData(Engine::SkeletonAnimation* skeleton, Engine::TrackEntryRef entry, std::string aniName,
                       std::function<void()> callback, bool autoHide = true)
        : m_TrackEntry(std::move(entry)), m_AniName(std::move(aniName)), m_Callback(std::move(callback)),
          m_Skeleton(skeleton), m_AutoHide(autoHide) {}
};

// Plays one-shot skeletal transition animations from "Prefab/Spine/<name>" templates, one kept
// instance per template, and calls back when each has played.
class TransitionManager : public S_MonoSingleton<TransitionManager> {
public:
    std::map<const Engine::TrackEntry*, TransitionSpinData> SpineDataDic;
    std::map<std::string, Engine::Handle<Engine::SkeletonAnimation>> SpineAniDic;
    Engine::Handle<Engine::UI::RectTransform> m_Parent;

    Engine::TrackEntryRef PlayTransition(const std::string& prefabName, const std::string& aniName,
                                         std::function<void()> callback, bool isAutoHide = true,
                                         const std::string& skiName = {});
    void SpineAniComplete(Engine::TrackEntry& entry);

    LV_FIELDS(TransitionManager, m_Parent)
};
