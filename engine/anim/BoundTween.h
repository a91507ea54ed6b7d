#pragma once
#include <string>
#include <type_traits>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/TweenerCore.h"
#include "engine/core/Log.h"

namespace Engine {

// Makes a tween bound to `target` (for the tween shortcuts). The getter and setter take the raw
// target: the tween checks that its target is alive before every use, so they never see a
// destroyed one. A null target gives an empty tween and an error naming `what`.
template <class T, class Get, class Set>
Tween MakeBoundTween(T* target, TweenValueKind kind, TweenValue end, float duration, Get get, Set set,
                     const char* what) {
    if (!target) {
        Log::Error(std::string(what) + ": the target is null");
        return {};
    }
    TweenManager* m = TweenManager::Instance();
    if (!m) return {};
    TweenerCore* c = m->CreateTweener(kind);
    c->getter = [target, get] { return get(target); };
    if constexpr (std::is_empty_v<Set> && std::is_default_constructible_v<Set>)
        // A stateless setter is made again at each call, so the tween keeps one word: the target.
        c->setter = [target](const TweenValue& v) { Set()(target, v); };
    else
        c->setter = [target, set](const TweenValue& v) { set(target, v); };
    c->end = end;
    c->duration = duration > 0 ? duration : 0;
    c->BindTarget(target);
    return Tween(c);
}

} // namespace Engine
