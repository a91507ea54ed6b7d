#pragma once
#include <string>
#include <tuple>
#include <type_traits>

// What the buses need to know of a listener's parameters to file it under the right signature.
namespace CallableTraits {

template <class F> struct Params : Params<decltype(&std::remove_cvref_t<F>::operator())> {};
template <class C, class R, class... P> struct Params<R (C::*)(P...)> { using type = std::tuple<P...>; };
template <class C, class R, class... P> struct Params<R (C::*)(P...) const> {
    using type = std::tuple<P...>;
};
template <class C, class R, class... P> struct Params<R (C::*)(P...) noexcept> {
    using type = std::tuple<P...>;
};
template <class C, class R, class... P> struct Params<R (C::*)(P...) const noexcept> {
    using type = std::tuple<P...>;
};
template <class R, class... P> struct Params<R (*)(P...)> { using type = std::tuple<P...>; };

// The type a bus files an argument under: the plain value type, with C strings as std::string
// (so a literal raises the listeners of a string parameter).
template <class T> struct BusArg { using type = std::remove_cvref_t<std::decay_t<T>>; };
template <class T>
requires std::is_same_v < std::decay_t<T>,
const char* > || std::is_same_v<std::decay_t<T>, char*> struct BusArg<T> { using type = std::string; };
template <class T> using BusArg_t = typename BusArg<T>::type;

} // namespace CallableTraits
