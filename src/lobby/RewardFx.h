#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/AnimatorPlus.h"

// Small shared pieces of the reward widgets: child lookup by path, fly targets,
// effect durations and the wait on animation events that cannot hang.
namespace RewardFx {

template <class T> T* Find(Engine::GameObject* root, const char* path) {
    Engine::GameObject* go = root ? root->FindChild(path) : nullptr;
    return go ? go->GetComponent<T>() : nullptr;
}

// The world position of a published fly target; none while nobody has published it.
std::optional<Engine::Vector3> TargetOf(const Engine::Handle<Engine::UI::RectTransform>& target);

// How long the effect under `go` plays (its particles' longest one-shot time; 0 without any).
float EffectDuration(const Engine::GameObject* go);

void SetActive(Engine::GameObject* go, bool active);

// Plays `state` on `animator` and runs every handler exactly once: on its animation event, or, when
// the state has played its length without raising it, then (with a warning). `done` runs after the
// state has played, after any late handler. Without an animator every handler and `done` run on the
// spot (warned).
using EventHandlers = std::vector<std::pair<std::string, std::function<void()>>>;
void PlayAwaiting(Tavrin::Scripts::Animation::AnimatorPlus* animator, const std::string& state,
                  EventHandlers handlers, std::function<void()> done = nullptr);

} // namespace RewardFx
