#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Delegate.h"

// An event a component holds and a template or code wires handlers to (zero to four arguments):
// the stand-in for the engine's serialisable events until the UI layer brings its own. Invoke
// walks a copy of the listeners, so a listener that adds or removes listeners affects only the
// next invocation.
template <class... Args>
class Event {
public:
    using Listener = Engine::Delegate<void(Args...)>;

    void AddListener(Listener listener) {
        if (listener) m_listeners.push_back(std::move(listener));
    }
    // Removes every registration equal to the listener.
    void RemoveListener(const Listener& listener) {
        m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(m_listeners.size()); }

    void Invoke(Args... args) const {
        const auto snapshot = m_listeners;
        for (const auto& l : snapshot) l(args...);
    }

private:
    std::vector<Listener> m_listeners;
};
