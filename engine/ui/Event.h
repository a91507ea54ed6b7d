#pragma once
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"

namespace Engine::UI {

// A list of listeners a widget raises (a button's click, a slider's value change). Listeners compare
// by identity, so the pair used to add one removes it; raising calls a snapshot of the list in the
// order added, and a listener that throws is logged without stopping the others.
template <class... Args> class Event {
public:
    using Listener = Delegate<void(Args...)>;

    void AddListener(Listener l) {
        if (l) m_listeners.push_back(std::move(l));
    }
    void RemoveListener(const Listener& l) {
        for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it)
            if (*it == l) {
                m_listeners.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(m_listeners.size()); }
    void Invoke(Args... args) const {
        auto snapshot = m_listeners;
        for (const auto& l : snapshot) {
            try {
                l(args...);
            } catch (const std::exception& e) {
                Log::Exception(std::string("UI event listener: ") + e.what());
            }
        }
    }

private:
    std::vector<Listener> m_listeners;
};

} // namespace Engine::UI
