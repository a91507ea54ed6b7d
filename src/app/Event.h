#pragma once
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"

// An event a component holds and a template or code wires handlers to (zero to four arguments).
// It is the engine's serialisable UI event where the engine has one; until then a stand-in with
// the same behaviour: listeners compare by identity, Invoke walks a snapshot in the order added,
// and a listener that throws is logged without stopping the others.
#if __has_include("engine/ui/Event.h")
#include "engine/ui/Event.h"

template <class... Args> class Event : public Engine::UI::Event<Args...> {};

#else

template <class... Args> class Event {
public:
    using Listener = Engine::Delegate<void(Args...)>;

    void AddListener(Listener listener) {
        if (listener) m_listeners.push_back(std::move(listener));
    }
    void RemoveListener(const Listener& listener) {
        for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it)
            if (*it == listener) {
                m_listeners.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(m_listeners.size()); }

    void Invoke(Args... args) const {
        const auto snapshot = m_listeners;
        for (const auto& l : snapshot) {
            try {
                l(args...);
            } catch (const std::exception& e) {
                Engine::Log::Exception(std::string("UI event listener: ") + e.what());
            }
        }
    }

private:
    std::vector<Listener> m_listeners;
};

#endif
