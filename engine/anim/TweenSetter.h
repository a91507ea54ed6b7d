#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/anim/TweenValue.h"

namespace Engine {

// The setter of a value tween: a move-only callable taking the tween's value, in two words so that
// it fits the tween's hot state next to the value range. A callable of one trivially copyable word
// (a captured pointer: every shortcut's setter and most update lambdas) is kept in place and
// called directly; any other lives on the heap behind the second word.
class TweenSetter {
public:
    TweenSetter() = default;
    TweenSetter(std::nullptr_t) {}
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, TweenSetter> &&
                 std::is_invocable_v<std::decay_t<F>&, const TweenValue&>)
    TweenSetter(F&& f) {
        using Fn = std::decay_t<F>;
        if constexpr (kInPlace<Fn>) {
            std::construct_at(reinterpret_cast<Fn*>(m_data), std::forward<F>(f));
            m_invoke = &CallInPlace<Fn>;
        } else {
            // Owned by this setter from here on; Reset gives it back.
            HolderBase* h = std::make_unique<Holder<Fn>>(std::forward<F>(f)).release();
            std::construct_at(reinterpret_cast<HolderBase**>(m_data), h);
            m_invoke = &CallHeld;
        }
    }
    TweenSetter(TweenSetter&& o) noexcept : m_invoke(std::exchange(o.m_invoke, nullptr)) {
        std::copy(o.m_data, o.m_data + sizeof(m_data), m_data);
    }
    TweenSetter& operator=(TweenSetter&& o) noexcept {
        if (this != &o) {
            Reset();
            m_invoke = std::exchange(o.m_invoke, nullptr);
            std::copy(o.m_data, o.m_data + sizeof(m_data), m_data);
        }
        return *this;
    }
    TweenSetter(const TweenSetter&) = delete;
    TweenSetter& operator=(const TweenSetter&) = delete;
    ~TweenSetter() { Reset(); }

    explicit operator bool() const { return m_invoke != nullptr; }
    void operator()(const TweenValue& v) const { m_invoke(m_data, v); }

    void Reset() {
        if (m_invoke == &CallHeld) {
            std::unique_ptr<HolderBase> owned(Held(m_data));
        }
        m_invoke = nullptr;
    }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
        virtual void Call(const TweenValue& v) = 0;
    };
    template <class Fn> struct Holder final : HolderBase {
        template <class F> explicit Holder(F&& f) : fn(std::forward<F>(f)) {}
        void Call(const TweenValue& v) override { fn(v); }
        Fn fn;
    };
    using Invoke = void (*)(unsigned char* data, const TweenValue& v);

    template <class Fn>
    static constexpr bool kInPlace = sizeof(Fn) <= sizeof(void*) && alignof(Fn) <= alignof(void*) &&
                                     std::is_trivially_copyable_v<Fn> && std::is_trivially_destructible_v<Fn>;

    static HolderBase* Held(unsigned char* data) { return *std::launder(reinterpret_cast<HolderBase**>(data)); }
    template <class Fn> static void CallInPlace(unsigned char* data, const TweenValue& v) {
        (*std::launder(reinterpret_cast<Fn*>(data)))(v);
    }
    static void CallHeld(unsigned char* data, const TweenValue& v) { Held(data)->Call(v); }

    Invoke m_invoke = nullptr;
    // Mutable like std::function's target: a mutable lambda may change its captures when called.
    alignas(void*) mutable unsigned char m_data[sizeof(void*)] = {};
};

} // namespace Engine
