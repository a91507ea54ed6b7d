#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routine/Awaitables.h"
#include "src/level_ui/hud/LevelTop.h"

// The top bar's mascot: a skeletal figure under the bar that plays the moods the level asks for.

void LevelTop::OnDestroy() {
    Clear();
    if (Engine::SkeletonAnimationState* state = m_mascotState) {
        if (Engine::SkeletonAnimation* mascot = skeletonGraphic.Get(); mascot && mascot->AnimationState() == state)
            state->Complete -= {this, &LevelTop::onAnimFinishCallback};
    }
    m_mascotState = nullptr;
    _animFinishCallback.clear();
}

Engine::SkeletonAnimation* LevelTop::Mascot() {
    Engine::SkeletonAnimation* mascot = skeletonGraphic.Get();
    if (!mascot) {
        // The mascot's own node first; other figures the bar may hold come after it.
        const auto figures = gameObject()->GetComponentsInChildren<Engine::SkeletonAnimation>(true);
        for (Engine::SkeletonAnimation* figure : figures)
            if (!mascot && figure->gameObject()->Name().rfind(kMascotName, 0) == 0) mascot = figure;
        if (!mascot && !figures.empty()) mascot = figures.front();
        skeletonGraphic = mascot;
    }
    if (!mascot) return nullptr;
    mascot->Initialize(false);
    Engine::SkeletonAnimationState* state = mascot->AnimationState();
    if (!state) return nullptr;
    // A re-initialised skeleton keeps its state object but drops its listeners: listen again each time
    // (removing first, so the bar listens once).
    state->Complete -= {this, &LevelTop::onAnimFinishCallback};
    state->Complete += {this, &LevelTop::onAnimFinishCallback};
    m_mascotState = state;
    return mascot;
}

void LevelTop::PlayDogAnim(const std::string& animName, bool loop, std::function<void()> finishCallback) {
    Engine::SkeletonAnimation* mascot = Mascot();
    if (!mascot) return;
    _animFinishCallback.clear();
    if (finishCallback) _animFinishCallback.push_back(std::move(finishCallback));
    mascot->AnimationState()->SetAnimation(0, animName, loop);
}

void LevelTop::AddDogAnim(const std::vector<std::string>& animNames, std::function<void()> finishCallback,
                          float duration) {
    if (animNames.empty()) {
        _animFinishCallback.clear();
        return;
    }
    Engine::SkeletonAnimation* mascot = Mascot();
    if (!mascot) return;
    for (const std::string& name : animNames) mascot->AnimationState()->AddAnimation(0, name, false, duration);
    if (finishCallback) _animFinishCallback.push_back(std::move(finishCallback));
}

void LevelTop::onAnimFinishCallback(Engine::TrackEntry&) {
    // Taken before it runs: the callback may start the next animation with a callback of its own.
    std::vector<std::function<void()>> pending = std::move(_animFinishCallback);
    _animFinishCallback.clear();
    for (const auto& callback : pending) callback();
}

Engine::Routine LevelTop::PlayDogAnim_old() {
    Engine::Handle<LevelTop> self(this);
    while (LevelTop* top = self.Get()) {
        Engine::SkeletonAnimation* mascot = top->Mascot();
        std::shared_ptr<const Engine::SkeletonData> data = mascot ? mascot->DataShared() : nullptr;
        if (!data) co_return;
        bool played = false;
        for (const Engine::SkeletonAnimationData& animation : data->animations) {
            if (animation.name.empty()) continue;
            top = self.Get();
            mascot = top ? top->skeletonGraphic.Get() : nullptr;
            if (!mascot || !mascot->AnimationState()) co_return;
            mascot->AnimationState()->SetAnimation(0, animation.name, false);
            played = true;
            // A zero-length animation still takes a frame, so the cycle never spins within one.
            if (animation.duration > 0)
                co_await Engine::WaitForSeconds(animation.duration);
            else
                co_await Engine::NextFrame{};
        }
        // Only unnamed entries: nothing to cycle through.
        if (!played) co_return;
    }
}
