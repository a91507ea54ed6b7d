#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "src/app/CallableTraits.h"
#include "src/app/D_MonoSingleton.h"
#include "src/app/EventController.h"
#include "src/app/TypeName.h"

namespace EventUtil {

namespace detail {
template <class H> inline constexpr bool IsHandler = false;
template <class... Args> inline constexpr bool IsHandler<EventController::Handler<Args...>> = true;
} // namespace detail

// The static facade of the string-keyed bus that the whole game calls. Every operation forwards
// to one shared router; the singleton instance itself plays no part.
//
// Listeners can be given as (object, &Class::Method), a free function, a lambda or a ready
// Handler; the parameters decide the signature the name is filed under. Removal needs the same
// identity: the same object and method, the same function, or a copy of the same Handler.
class EventDispatcher : public D_MonoSingleton<EventDispatcher> {
public:
    template <class... Args> using Handler = EventController::Handler<Args...>;

    static EventController& Controller();
    // Forgets every listener and permanent name (tests; a fresh run).
    static void internal_Reset();
    static void Init() {}

    template <class... Args>
    static void AddEventListener(std::string_view eventType, Handler<Args...> handler,
                                 std::string_view methodName = {}) {
        Controller().AddEventListener<Args...>(eventType, std::move(handler), methodName);
    }
    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    static void AddEventListener(std::string_view eventType, T* target, M method,
                                 std::string_view methodName = {}) {
        AddHandler(eventType, MakeHandler(target, method),
                   methodName.empty() ? DefaultName<T>() : methodName);
    }
    template <class F>
    requires(
        !std::is_member_function_pointer_v<std::decay_t<F>> &&
        !detail::IsHandler<std::decay_t<F>>) static void AddEventListener(std::string_view eventType, F&& f,
                                                                          std::string_view methodName = {}) {
        AddHandler(eventType, MakeHandler(std::forward<F>(f)), methodName);
    }

    template <class... Args>
    static void RemoveEventListener(std::string_view eventType, const Handler<Args...>& handler) {
        Controller().RemoveEventListener<Args...>(eventType, handler);
    }
    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    static void RemoveEventListener(std::string_view eventType, T* target, M method) {
        RemoveHandler(eventType, MakeHandler(target, method));
    }
    template <class R, class... P>
    static void RemoveEventListener(std::string_view eventType, R (*fn)(P...)) {
        RemoveHandler(eventType, MakeHandler(fn));
    }

    template <class... A> static void TriggerEvent(std::string_view eventType, const A&... args) {
        Controller().TriggerEvent(eventType, args...);
    }

    static void MarkAsPermanent(std::string_view eventType) { Controller().MarkAsPermanent(eventType); }
    static void Cleanup() { Controller().Cleanup(); }
    static std::map<std::string, std::vector<std::string>> GetListenerInfo() {
        return Controller().GetListenerInfo();
    }
    static const EventController::Router& TheRouter() { return Controller().TheRouter(); }

private:
    template <class... Args>
    static void AddHandler(std::string_view eventType, Handler<Args...> h, std::string_view name) {
        Controller().AddEventListener<Args...>(eventType, std::move(h), name);
    }
    template <class... Args>
    static void RemoveHandler(std::string_view eventType, const Handler<Args...>& h) {
        Controller().RemoveEventListener<Args...>(eventType, h);
    }
    template <class T> static std::string DefaultName() { return TypeName::ShortOf<T>(); }

    template <class Tuple> struct HandlerFor;
    template <class... P> struct HandlerFor<std::tuple<P...>> {
        using type = Handler<CallableTraits::BusArg_t<P>...>;
    };

    template <class T, class M> static auto MakeHandler(T* target, M method) {
        using H = typename HandlerFor<typename CallableTraits::Params<M>::type>::type;
        return H(target, method);
    }
    template <class R, class... P> static auto MakeHandler(R (*fn)(P...)) {
        using H = Handler<CallableTraits::BusArg_t<P>...>;
        // A function keeps its identity: its address is its key.
        return H::WithKey(nullptr, reinterpret_cast<std::uintptr_t>(fn),
                          [fn](const CallableTraits::BusArg_t<P>&... a) { fn(a...); });
    }
    template <class F>
    requires(!std::is_pointer_v<std::decay_t<F>>) static auto MakeHandler(F&& f) {
        using H = typename HandlerFor<typename CallableTraits::Params<std::decay_t<F>>::type>::type;
        return H(std::forward<F>(f));
    }
};

} // namespace EventUtil
