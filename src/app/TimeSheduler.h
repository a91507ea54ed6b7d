#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Coroutine.h"

// Runs a task once after a delay on a given component; the task dies with that component (it is
// never called when the component is disabled or destroyed first).
class TimeSheduler {
public:
    using Task = std::function<void()>;

    static Engine::Coroutine Schedule(Engine::Component* behaviour, float delay, Task task);

    // The component last passed to Schedule.
    inline static Engine::Handle<Engine::Component> behaviour;
};
