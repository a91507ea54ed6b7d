#pragma once
#include <atomic>
#include <cstring>
#include <functional>
#include <typeinfo>
#include <utility>

namespace Engine {

namespace detail {
inline uint64_t NextDelegateId() {
    static uint64_t next = 1;
    return next++;
}
} // namespace detail

// A callable that compares by identity: the same target object and method (or free function)
// compare equal, so a listener added with (this, &T::OnX) can be removed with the same pair.
// A lambda gets a fresh identity; copies of that delegate compare equal to it.
template <class Sig>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // Member function of a target object.
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    Delegate(T* target, M method)
        : m_fn([target, method](Args... args) -> R { return (target->*method)(std::forward<Args>(args)...); }),
          m_target(target), m_kind(&typeid(M)) {
        static_assert(sizeof(M) <= sizeof(m_method));
        std::memcpy(m_method, &method, sizeof(M));
    }

    // Free or static function.
    Delegate(R (*fn)(Args...)) : m_fn(fn), m_kind(&typeid(fn)) {
        static_assert(sizeof(fn) <= sizeof(m_method));
        std::memcpy(m_method, &fn, sizeof(fn));
    }

    // Any other callable (lambda, bound function): a new identity.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_pointer_v<std::decay_t<F>> &&
                 std::is_invocable_r_v<R, F&, Args...>)
    Delegate(F&& f) : m_fn(std::forward<F>(f)), m_id(detail::NextDelegateId()) {}

    // A callable with an explicit identity key (e.g. a lambda standing for a (target, name) pair).
    template <class F>
    static Delegate WithKey(const void* target, uint64_t key, F&& f) {
        Delegate d;
        d.m_fn = std::forward<F>(f);
        d.m_target = target;
        d.m_id = key;
        return d;
    }

    R operator()(Args... args) const { return m_fn(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(m_fn); }
    const void* Target() const { return m_target; }

    bool operator==(const Delegate& o) const {
        if (!m_fn || !o.m_fn) return !m_fn && !o.m_fn;
        if (m_id || o.m_id) return m_id == o.m_id && m_target == o.m_target;
        return m_target == o.m_target && m_kind && o.m_kind && *m_kind == *o.m_kind &&
               std::memcmp(m_method, o.m_method, sizeof(m_method)) == 0;
    }

private:
    std::function<R(Args...)> m_fn;
    const void* m_target = nullptr;
    const std::type_info* m_kind = nullptr;
    alignas(void*) unsigned char m_method[16] = {};
    uint64_t m_id = 0;
};

} // namespace Engine
