#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Delegate.h"

namespace Match3 {

// A multicast board event: listeners are called in the order they were added; a listener added or
// removed while the event is raised takes effect from the next raise. Listeners compare by identity
// (the same object and method), so a piece removes exactly what it added.
template <class... Args> class BoardEvent {
public:
    using Listener = Engine::Delegate<void(Args...)>;

    void Add(Listener listener) { m_listeners.push_back(std::move(listener)); }
    BoardEvent& operator+=(Listener listener) {
        Add(std::move(listener));
        return *this;
    }
    // Removes the last listener equal to `listener`, as a delegate list does.
    void Remove(const Listener& listener) {
        for (auto it = m_listeners.rbegin(); it != m_listeners.rend(); ++it)
            if (*it == listener) {
                m_listeners.erase(std::next(it).base());
                return;
            }
    }
    BoardEvent& operator-=(const Listener& listener) {
        Remove(listener);
        return *this;
    }
    void Invoke(Args... args) const {
        const std::vector<Listener> snapshot = m_listeners;
        for (const Listener& l : snapshot)
            if (l) l(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }
    void Clear() { m_listeners.clear(); }
    size_t Count() const { return m_listeners.size(); }

private:
    std::vector<Listener> m_listeners;
};

} // namespace Match3
