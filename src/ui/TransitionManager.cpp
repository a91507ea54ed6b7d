/*
 * Plays a skeletal animation once on a cached instance of its template and reports its end.
 * PlayTransition finds or loads the skeleton, starts the animation and files a record under its
 * track entry; SpineAniComplete looks that record up, runs the callback and may hide the skeleton.
 */
#include "src/ui/TransitionManager.h"

#include "engine/anim/SkeletonAnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(TransitionManager)

Engine::TrackEntryRef TransitionManager::PlayTransition(const std::string& prefabName,
                                                        const std::string& aniName,
                                                        std::function<void()> callback, bool isAutoHide,
                                                        const std::string& skiName) {
    const std::string path = "Prefab/Spine/" + prefabName;
    Engine::SkeletonAnimation* skeleton = nullptr;
    if (auto it = SpineAniDic.find(path); it != SpineAniDic.end()) skeleton = it->second.Get();
    // True for a first use and also for a cached instance that has since been destroyed; both load
    // a new one.
    if (!skeleton) {
        Engine::GameObject* go = UIRes::LoadObject(path);
        if (!go) return nullptr;
        Engine::UI::RectTransform* parent = m_Parent.Get();
        go->SetParent(parent ? parent->gameObject() : gameObject(), true);
        go->transform()->SetLocalScale({1, 1, 1});
        go->transform()->SetLocalPosition({0, 0, 0});
        skeleton = go->GetComponent<Engine::SkeletonAnimation>();
        // Without a skeleton the loaded object is of no use, so it is given back before failing.
        if (!skeleton) {
            UIRes::Recycle(go);
            return nullptr;
        }
    }
    // The skin is applied by initializing again, which must come before the animation state is
    // fetched and started below.
    if (!skiName.empty() && skiName != skeleton->initialSkinName) {
        skeleton->initialSkinName = skiName;
        skeleton->Initialize(true);
    }
    skeleton->gameObject()->SetActive(true);
    Engine::SkeletonAnimationState* state = skeleton->AnimationState();
    if (!state) return nullptr;
    Engine::TrackEntryRef entry = state->SetAnimation(0, aniName, false);
    // Removing first keeps one subscription per skeleton; adding on every play would call the
    // handler several times for one completion.
    state->Complete.Remove({this, &TransitionManager::SpineAniComplete});
    state->Complete.Add({this, &TransitionManager::SpineAniComplete});
    SpineDataDic.insert_or_assign(
        entry.get(), TransitionSpinData(skeleton, entry, aniName, std::move(callback), isAutoHide));
    SpineAniDic[path] = skeleton;
    return entry;
}

void TransitionManager::SpineAniComplete(Engine::TrackEntry& entry) {
    auto it = SpineDataDic.find(&entry);
    if (it == SpineDataDic.end()) return;
    // The record is moved out and erased before the callback, which may start another transition
    // and so change the map.
    TransitionSpinData data = std::move(it->second);
    SpineDataDic.erase(it);
    if (entry.AnimationName() == data.m_AniName && data.m_Callback) data.m_Callback();
    if (Engine::SkeletonAnimation* skeleton = data.m_Skeleton.Get()) {
        bool stillPlaying = false;
        // If the callback started a new animation on this skeleton, its record is found here and
        // the listener must stay for it.
        for (const auto& [key, other] : SpineDataDic)
            stillPlaying |= other.m_Skeleton.Get() == skeleton;
        if (Engine::SkeletonAnimationState* state = skeleton->AnimationState(); state && !stillPlaying)
            state->Complete.Remove({this, &TransitionManager::SpineAniComplete});
        if (data.m_AutoHide) skeleton->gameObject()->SetActive(false);
    }
}
