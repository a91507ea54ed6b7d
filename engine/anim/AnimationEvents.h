#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace Engine {

class Component;
class GameObject;

// A component that takes every animation event of its object by itself (a relay of events).
// Returns true when it handled the event.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual bool OnAnimationEvent(const AnimationEvent& e) = 0;
};

// The named methods that animation events may call. A component type registers its methods once
// (usually with LV_ANIMATION_EVENT next to the method's definition); an event then runs the method
// of that name on every component of the animated object that has it, in component order.
class AnimationEventMethods {
public:
    using Invoker = std::function<bool(Component&, const AnimationEvent&)>;

    template <class T> static void Register(std::string name, void (T::*method)()) {
        Add(std::move(name), [method](Component& c, const AnimationEvent&) {
            return Call<T>(c, [&](T& t) { (t.*method)(); });
        });
    }
    template <class T> static void Register(std::string name, void (T::*method)(const std::string&)) {
        Add(std::move(name), [method](Component& c, const AnimationEvent& e) {
            return Call<T>(c, [&](T& t) { (t.*method)(e.stringParameter); });
        });
    }
    template <class T> static void Register(std::string name, void (T::*method)(std::string)) {
        Add(std::move(name), [method](Component& c, const AnimationEvent& e) {
            return Call<T>(c, [&](T& t) { (t.*method)(e.stringParameter); });
        });
    }
    template <class T> static void Register(std::string name, void (T::*method)(int)) {
        Add(std::move(name), [method](Component& c, const AnimationEvent& e) {
            return Call<T>(c, [&](T& t) { (t.*method)(e.intParameter); });
        });
    }
    template <class T> static void Register(std::string name, void (T::*method)(float)) {
        Add(std::move(name), [method](Component& c, const AnimationEvent& e) {
            return Call<T>(c, [&](T& t) { (t.*method)(e.floatParameter); });
        });
    }
    template <class T> static void Register(std::string name, void (T::*method)(const AnimationEvent&)) {
        Add(std::move(name), [method](Component& c, const AnimationEvent& e) {
            return Call<T>(c, [&](T& t) { (t.*method)(e); });
        });
    }

    // Runs the event on `go`'s components; returns how many received it.
    static int Dispatch(GameObject& go, const AnimationEvent& e);
    static bool IsRegistered(std::string_view name);

private:
    template <class T, class F> static bool Call(Component& c, F&& f) {
        T* t = dynamic_cast<T*>(&c);
        if (!t) return false;
        f(*t);
        return true;
    }
    static void Add(std::string name, Invoker invoker);
    static std::map<std::string, std::vector<Invoker>, std::less<>>& Table();
};

} // namespace Engine

// Registers Type::Method as the target of animation events named "Method"; place it in the
// component's source file.
#define LV_ANIMATION_EVENT(Type, Method)                                                                     \
    static const bool lv_animation_event_##Type##_##Method = [] {                                            \
        ::Engine::AnimationEventMethods::Register<Type>(#Method, &Type::Method);                             \
        return true;                                                                                         \
    }()
