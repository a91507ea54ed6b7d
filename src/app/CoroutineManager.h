#pragma once
#include <functional>

#include "engine/routine/Coroutine.h"
#include "engine/routine/Routine.h"
#include "src/app/D_MonoSingleton.h"

// The persistent host of routines for code that is not a component: its object survives scene
// loads, so what runs on it does too.
class CoroutineManager : public D_MonoSingleton<CoroutineManager> {
public:
    // Calls `action` once after `delay` scaled seconds; always in a later frame, never inside the call.
    Engine::Coroutine DelayCall(std::function<void()> action, float delay);

    using Engine::Component::StartCoroutine;
    // Runs the routine on another component instead; it ends with that component.
    Engine::Coroutine StartCoroutine(Engine::Routine routine, Engine::Component* behaviour);
};
