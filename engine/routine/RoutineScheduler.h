#pragma once
#include <memory>
#include <vector>

#include "engine/routine/Coroutine.h"
#include "engine/routine/Routine.h"

namespace Engine {

class Component;
class RoutineTask;

// Steps every started routine once per frame, in start order, so runs are reproducible.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    Coroutine Start(Component* host, Routine routine);
    void StopAll(Component* host);
    void StopAllNow();
    // The routine pass after Update, and the pass after rendering.
    void StepUpdate();
    void StepEndOfFrame();
    int Count() const;

    // A routine that ended hands its waiters here so they go on in the same pass.
    void NotifyFinished(RoutineTask* task);
    // Set when a routine waits for the end of the frame, so the end pass is skipped when none does.
    void NoteEndOfFrameWaiter() { m_endOfFrameWaiters = true; }

private:
    void Step(bool endOfFrame);
    void Compact();

    std::vector<std::shared_ptr<RoutineTask>> m_tasks;
    std::vector<std::weak_ptr<RoutineTask>> m_readyNow;
    bool m_inPass = false;
    bool m_endOfFrameWaiters = false;
    bool m_anyFinished = false;
};

} // namespace Engine
