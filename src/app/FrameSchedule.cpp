/*
 * Runs callbacks by counting ticks. A Binder component passes the engine's fixed steps to the four
 * priority lists and its frame updates to the display list. Each tick walks a list in order, and
 * Visit() takes a handle through its delay, its interval, the call and its run limit. Cancelling
 * only sets a flag; a later outermost walk unlinks the handle. Inst() creates the schedule, but
 * nothing ticks until Start() activates its object.
 */
#include "src/app/FrameSchedule.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Orlamo::Common::Game {

std::shared_ptr<IFrameActionIndex> FrameTickList::RegisterAction(std::function<void()> callback,
                                                                 int delayFrame, int callbackTimes,
                                                                 int deltaFrame) {
    auto handle = std::make_shared<ActionHandle>();
    handle->Action = std::move(callback);
    handle->DelayFrame = delayFrame;
    handle->CallbackTimes = callbackTimes;
    handle->DeltaFrame = deltaFrame;
    // A delay of zero or less means no delay, and a run count of zero or less means no limit.
    handle->UseDelay = delayFrame > 0;
    handle->UseCallbackTimes = callbackTimes > 0;
    // Walk numbers begin at 1, so 0 can stand for a registration made outside any walk.
    handle->m_registeredInWalk = m_walkDepth > 0 ? m_walk : 0;
    return LinkedListExtend::AddNode(_handles, std::move(handle));
}

void FrameTickList::Tick() {
    // The successor is taken only after the handle has run, so a handle that the last one appends
    // is reached in this same walk (a delay it has starts counting with the next one). Callbacks cancel by
    // flag and nodes are unlinked only here, by the outermost walk, so the node a walk stands on is never
    // taken from under it.
    struct Depth {
        // The destructor lowers the depth even when a callback throws. Otherwise later walks would
        // count as nested and never unlink anything.
        int& n;
        explicit Depth(int& d) : n(++d) {}
        ~Depth() { --n; }
    } depth(m_walkDepth);
    // A nested walk keeps the outer walk's number, so a delayed handle registered during either
    // one waits for the next outermost walk.
    if (depth.n == 1) ++m_walk;
    for (auto it = _handles.begin(); it != _handles.end();) {
        std::shared_ptr<ActionHandle> handle = *it; // alive through its own run
        if (handle->Deleted) {
            if (depth.n == 1) {
                // The owner may still hold the handle after the erase, so its stored iterator is
                // cleared before it goes stale.
                handle->Node().reset();
                it = _handles.erase(it);
            } else {
                ++it;
            }
            continue;
        }
        Visit(*handle);
        ++it;
    }
}

void FrameTickList::Visit(ActionHandle& handle) {
    if (handle.UseDelay) {
        // A delay counts the ticks after its registration: the walk that registered it is not one of
        // them. (It also keeps a callback that re-registers itself with a delay from running again
        // and again in one walk.)
        if (handle.m_registeredInWalk != 0 && handle.m_registeredInWalk == m_walk) return;
        // With a delay of 3, the first two counted ticks leave 2 and 1 and return; the third
        // reaches 0 and goes on to the call.
        if (--handle.DelayFrame >= 1) return;
        handle.UseDelay = false;
        // Marks the interval as already elapsed, so the first run comes on the tick that ends the
        // delay.
        handle.PastFrame = handle.DeltaFrame;
    }
    // DeltaFrame is the number of ticks skipped between runs: without a delay, 2 runs on ticks 3,
    // 6 and 9, and 0 runs on every tick. A negative value bypasses the counter.
    if (handle.DeltaFrame >= 0) {
        if (handle.PastFrame < handle.DeltaFrame) {
            ++handle.PastFrame;
            return;
        }
        handle.PastFrame = 0;
    }
    if (handle.Action) handle.Action();
    // The run is counted after the call, so a callback that throws does not use one up. At zero
    // the handle is only flagged, since the walk still stands on its node.
    if (handle.UseCallbackTimes && --handle.CallbackTimes <= 0) handle.Deleted = true;
}

namespace {
// Searches the root objects of the runtime's scenes and then the persistent scene, so that Inst()
// makes no second object while a Binder is found.
bool AnyBinderLoaded() {
    Engine::Runtime* rt = Engine::Runtime::Current();
    if (!rt) return false;
    auto has = [](const Engine::Scene* scene) {
        for (auto* root : scene->GetRootGameObjects())
            if (!root->GetComponentsInChildren<FrameSchedule::Binder>(true).empty()) return true;
        return false;
    };
    for (const auto& s : rt->Scenes())
        if (has(s.get())) return true;
    return rt->PersistentScene() && has(rt->PersistentScene());
}
} // namespace

FrameSchedule* FrameSchedule::Inst() {
    // The result can be null: when there is no runtime, or when a Binder is still found although
    // its schedule has already cleared _inst. Callers must check it.
    if (_inst || !Engine::Runtime::Current() || AnyBinderLoaded()) return _inst;
    Engine::GameObject* go = Engine::GameObject::Create("FrameSchedule");
    auto* binder = go->AddComponent<Binder>();
    // The Binder owns the schedule; _inst is a plain pointer that OnDestroy() has to clear.
    binder->Inst = std::make_unique<FrameSchedule>();
    FrameSchedule* schedule = binder->Inst.get();
    schedule->m_fixedDeltaTime = Engine::Time::FixedDeltaTime();
    schedule->_gameObject = go;
    _inst = schedule;
    go->SetActive(false);
    return _inst;
}

void FrameSchedule::Start() {
    if (_gameObject) _gameObject->SetActive(true);
}

void FrameSchedule::OnDestroy() {
    _gameObject = nullptr;
    // The comparison keeps an old schedule that is torn down late from clearing the pointer to a
    // newer one.
    if (_inst == this) _inst = nullptr;
}

FrameTickList& FrameSchedule::List(int priority) {
    if (priority < 0 || priority > 3) throw std::out_of_range("FrameSchedule priority must be 0 to 3");
    return m_tickLst[static_cast<size_t>(priority)];
}

std::shared_ptr<IFrameActionIndex> FrameSchedule::RegisterAction(int priority, std::function<void()> callback,
                                                                 int deltaFrame) {
    // No delay and no run limit: the callback repeats until it is removed.
    return List(priority).RegisterAction(std::move(callback), 0, 0, deltaFrame);
}

std::shared_ptr<IFrameActionIndex> FrameSchedule::RegisterAction(int priority, std::function<void()> callback,
                                                                 int callbackTimes, int deltaFrame) {
    return List(priority).RegisterAction(std::move(callback), 0, callbackTimes, deltaFrame);
}

std::shared_ptr<IFrameActionIndex> FrameSchedule::RegisterDelayAction(int priority,
                                                                      std::function<void()> callback,
                                                                      int delayFrame, int deltaFrame) {
    // Runs once. With a positive delay the interval has no effect, because the end of the delay
    // counts as an elapsed interval.
    return List(priority).RegisterAction(std::move(callback), delayFrame, 1, deltaFrame);
}

std::shared_ptr<IFrameActionIndex> FrameSchedule::RegisterDelayAction(int priority,
                                                                      std::function<void()> callback,
                                                                      int delayFrame, int callbackTimes,
                                                                      int deltaFrame) {
    return List(priority).RegisterAction(std::move(callback), delayFrame, callbackTimes, deltaFrame);
}

std::shared_ptr<IFrameActionIndex> FrameSchedule::RegisterDisplayAction(std::function<void()> callback) {
    // The interval of -1 makes the callback run on every display tick.
    return m_tickDisplayLst.RegisterAction(std::move(callback), 0, 0, -1);
}

void FrameSchedule::RemoveAction(const std::shared_ptr<IFrameActionIndex>& index) {
    if (index) index->Remove();
}

void FrameSchedule::FixedTick() {
    if (!_gameObject || !_gameObject->ActiveInHierarchy()) return;
    // Counted before the lists run, so callbacks see the number of the current step, starting at
    // 1. Steps taken while the object is inactive are not counted.
    ++m_frameCount;
    for (auto& list : m_tickLst)
        list.Tick();
}

void FrameSchedule::FrameTick() {
    if (_gameObject && _gameObject->ActiveInHierarchy()) m_tickDisplayLst.Tick();
}

FrameSchedule::Binder::~Binder() {
    // The destructor body runs before the member Inst is destroyed, so the schedule can still
    // clear _inst. After an earlier OnDestroy() this repeat changes nothing.
    if (Inst) Inst->OnDestroy();
}

void FrameSchedule::Binder::FixedUpdate() {
    if (Inst) Inst->FixedTick();
}

void FrameSchedule::Binder::Update() {
    if (Inst) Inst->FrameTick();
}

void FrameSchedule::Binder::OnDestroy() {
    if (Inst) Inst->OnDestroy();
}

} // namespace Orlamo::Common::Game
