#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/platform/TouchGestures.h"
#include "src/app/Event.h"

namespace Engine::Touch {

// Re-publishes the global touch gestures as events a scene or template wires to its own handlers:
// touch start, touch held down, touch up, simple tap and drag, each switched on per instance.
// The switches are read once, at creation; every gesture anywhere on the screen is relayed, over
// this object or not.
class TouchGestureEvents : public Engine::Component {
public:
    struct Switches {
        bool isTouchStartOn = false;
        bool isTouchDownOn = false;
        bool isTouchUpOn = false;
        bool isDragOn = false;
        bool isSimpleTapOn = false;
    };

    TouchGestureEvents() = default;
    explicit TouchGestureEvents(const Switches& switches);
    // Also unhooks when the object ends without its destruction hook (it never woke).
    ~TouchGestureEvents() override;

    bool isTouchStartOn = false;
    bool isTouchDownOn = false;
    bool isTouchUpOn = false;
    bool isDragOn = false;
    bool isSimpleTapOn = false;

    ::Event<Engine::Vector3> onTouchStart;
    ::Event<Engine::Vector3> onTouchDown;
    ::Event<Engine::Vector3> onTouchUp;
    ::Event<Engine::Vector2> onDrag;
    ::Event<Engine::Vector3> onSimpleTap;

    void On_TouchStart(const Gesture& gesture);
    void On_TouchDown(const Gesture& gesture);
    void On_TouchUp(const Gesture& gesture);
    void On_SimpleTap(const Gesture& gesture);
    void On_Drag(const Gesture& gesture);
    static Engine::Vector3 GetWorldPosition(const Gesture& gesture);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Engine::Touch
