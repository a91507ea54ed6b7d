#pragma once
#include <memory>

#include "engine/core/Object.h"

namespace Engine {

// Non-owning reference to an engine object or component. It tests empty once the object has
// ended, so stale references are caught instead of dangling.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {
        if (object) {
            m_token = object->Token();
            m_ptr = object;
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return (m_token && m_token->object) ? m_ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    // True for a handle that once pointed at something that has since ended.
    bool WasDestroyed() const { return m_token && !m_token->object; }
    void Reset() {
        m_token.reset();
        m_ptr = nullptr;
    }

    template <class U>
    bool operator==(const Handle<U>& o) const {
        return Get() == o.Get();
    }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    std::shared_ptr<ObjectToken> m_token;
    T* m_ptr = nullptr;
};

// Handle to an object that may or may not be of type T.
template <class T, class U>
Handle<T> HandleCast(const Handle<U>& h) {
    return Handle<T>(dynamic_cast<T*>(h.Get()));
}

} // namespace Engine
