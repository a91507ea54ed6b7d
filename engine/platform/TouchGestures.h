#pragma once
#include <functional>

#include "engine/core/Delegate.h"
#include "engine/core/Vector.h"

namespace Engine::Touch {

// One finger's gesture as handlers receive it.
struct Gesture {
    int fingerIndex = 0;
    Vector2 position;      // screen pixels
    Vector2 startPosition; // where the touch began
    Vector2 deltaPosition; // movement since the previous frame
    float actionTime = 0;  // seconds since the touch began (unscaled)

    // The world point under the finger, at the depth along the camera's view of `depthPoint`.
    Vector3 GetTouchToWorldPoint(Vector3 depthPoint) const;
};

enum class GestureType { TouchStart, TouchDown, TouchUp, SimpleTap, Drag };

// The touch gesture component: turns one pointer's down/move/up into the global gestures
// (touch start, touch held down, touch up, simple tap, drag) and hands them to every handler
// registered for that gesture, wherever on the screen the touch is.
//
// The input layer feeds it: PointerDown/PointerMove/PointerUp as the events arrive and Frame()
// once per frame after them. Until the engine's pointer events are wired here, whoever owns the
// input (or a test) calls these directly.
class Gestures {
public:
    using Handler = Delegate<void(const Gesture&)>;

    // A finger moved this far (pixels) from its start is dragging; a touch shorter than the tap
    // time that never dragged is a simple tap.
    static constexpr float kDragThreshold = 10.0f;
    static constexpr float kTapMaxSeconds = 0.5f;

    static void Add(GestureType type, Handler handler);
    static void Remove(GestureType type, const Handler& handler);
    static int HandlerCount(GestureType type);

    static void PointerDown(Vector2 screen);
    static void PointerMove(Vector2 screen);
    static void PointerUp(Vector2 screen);
    // Raises the held-finger gesture and, when the finger moved since the last frame while
    // dragging, the drag with that movement.
    static void Frame();

    // Converts a screen point plus a depth point to the world; the render layer installs the main
    // camera's conversion. Without one, the screen point maps onto the plane of the depth point.
    static void SetWorldConversion(std::function<Vector3(Vector2 screen, Vector3 depthPoint)> conversion);
    static Vector3 ScreenToWorld(Vector2 screen, Vector3 depthPoint);

    // Drops every handler and any touch in progress (tests, a fresh run).
    static void internal_Reset();
};

} // namespace Engine::Touch
