/*
 * Stores handlers per event key on the singleton and calls them in turn when that key is fired.
 * The static calls look the instance up first; without one they log an error and do nothing, and
 * Check answers false. A key stays in the map only while it has handlers.
 */
#include "src/app/EventManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {
EventManager* Instance() {
    EventManager* inst = EventManager::Inst();
    if (!inst) Engine::Log::Error("EventManager did not init");
    return inst;
}
} // namespace

void EventManager::OnAwake() {
    // Handlers present before this point are dropped, so subscribe after the manager has awoken.
    m_EventHandlers.clear();
}

void EventManager::Subscribe(EventManagerType key, Handler handler) {
    EventManager* inst = Instance();
    // An empty handler is ignored without a log line.
    if (!inst || !handler) return;
    auto& list = inst->m_EventHandlers[key];
    if (std::find(list.begin(), list.end(), handler) != list.end()) {
        Engine::Log::Error("Subscribe same handler by key : " + ToString(key));
        return;
    }
    list.push_back(std::move(handler));
}

void EventManager::Unsubscribe(EventManagerType key, const Handler& handler) {
    EventManager* inst = Instance();
    if (!inst) return;
    auto it = inst->m_EventHandlers.find(key);
    if (it == inst->m_EventHandlers.end()) return;
    auto& list = it->second;
    const size_t before = list.size();
    // Going backwards keeps the indexes still to be visited valid after an erase.
    for (size_t i = list.size(); i-- > 0;)
        if (list[i] == handler) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    const bool removed = list.size() != before;
    // Erasing the entry destroys the vector that list refers to, so the result is worked out
    // beforehand.
    if (list.empty()) inst->m_EventHandlers.erase(it);
    if (!removed) Engine::Log::Error("Unsubscribe found no such handler by key : " + ToString(key));
}

void EventManager::Unsubscribe(EventManagerType key) {
    if (EventManager* inst = Instance()) inst->m_EventHandlers.erase(key);
}

void EventManager::Fire(EventManagerType key, const std::any& arg) {
    EventManager* inst = Instance();
    if (!inst) return;
    if (inst->ShowEventLog) Engine::Log::Info("EventManager Fire Event : " + ToString(key));
    auto it = inst->m_EventHandlers.find(key);
    if (it == inst->m_EventHandlers.end()) return;
    // The delivery works on its own copy: (un)subscribing during it changes the next one.
    const std::vector<Handler> handlers = it->second;
    // If handler A unsubscribes B here, B still runs this time, so whatever B uses must outlive
    // the delivery.
    for (const auto& h : handlers)
        h(arg);
}

bool EventManager::Check(EventManagerType key, const Handler& handler) {
    EventManager* inst = Instance();
    if (!inst) return false;
    auto it = inst->m_EventHandlers.find(key);
    return it != inst->m_EventHandlers.end() &&
           std::find(it->second.begin(), it->second.end(), handler) != it->second.end();
}
