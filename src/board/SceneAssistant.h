#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Match3 {

// Base of the board managers placed in a scene (Project, the field builder, the session, the
// booster assistant, the movement tweens, the editor tools): `main()` is the most recently created
// instance of T. Nothing clears it; it reads empty once that instance is destroyed.
template <class T> class SceneAssistant : public Engine::Component {
public:
    // Kept as the base and cast when read: while this constructor runs the object is not yet a T.
    SceneAssistant() { s_main = static_cast<Engine::Component*>(this); }
    static T* main() { return static_cast<T*>(s_main.Get()); }

private:
    static inline Engine::Handle<Engine::Component> s_main;
};

// The same with a writable `main`, set when the component's creation hook runs.
template <class T> class SceneHookAssistant : public Engine::Component {
public:
    static T* main() { return s_main.Get(); }
    static void setMain(T* instance) { s_main = instance; }
    void Awake() override { s_main = static_cast<T*>(this); }

private:
    static inline Engine::Handle<T> s_main;
};

} // namespace Match3
