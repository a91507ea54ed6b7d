#pragma once
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"

namespace Engine {

// A list of listeners that can be added and removed by identity (see Delegate) and invoked in
// the order they were added. Listeners added or removed while it runs take effect next time.
template <class... Args> class Multicast {
public:
    using Listener = Delegate<void(Args...)>;

    void Add(Listener l) {
        if (l) m_listeners.push_back(std::move(l));
    }
    // Removes the last listener equal to `l` (as C# events do).
    void Remove(const Listener& l) {
        for (size_t i = m_listeners.size(); i-- > 0;)
            if (m_listeners[i] == l) {
                m_listeners.erase(m_listeners.begin() + static_cast<long>(i));
                return;
            }
    }
    Multicast& operator+=(Listener l) {
        Add(std::move(l));
        return *this;
    }
    Multicast& operator-=(const Listener& l) {
        Remove(l);
        return *this;
    }
    void Clear() { m_listeners.clear(); }
    bool Empty() const { return m_listeners.empty(); }
    int Count() const { return static_cast<int>(m_listeners.size()); }

    void Invoke(Args... args) const {
        const auto snapshot = m_listeners;
        for (const auto& l : snapshot) {
            try {
                l(args...);
            } catch (const std::exception& e) {
                Log::Exception(std::string("Listener: ") + e.what());
            }
        }
    }

private:
    std::vector<Listener> m_listeners;
};

} // namespace Engine
