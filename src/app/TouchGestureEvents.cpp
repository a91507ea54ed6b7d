/*
 * Awake registers a handler for each switched-on gesture kind with the global Gestures, and every
 * handler passes its gesture on through the matching event. Touch start, down and up carry a world
 * position, drag carries the gesture's movement and simple tap a fixed zero vector. Unhooking runs
 * from the destruction hook and from the destructor, because the registrations hold a pointer to
 * this object.
 */
#include "src/app/TouchGestureEvents.h"

namespace Engine::Touch {

TouchGestureEvents::TouchGestureEvents(const Switches& s)
    : isTouchStartOn(s.isTouchStartOn), isTouchDownOn(s.isTouchDownOn), isTouchUpOn(s.isTouchUpOn),
      isDragOn(s.isDragOn), isSimpleTapOn(s.isSimpleTapOn) {}

TouchGestureEvents::~TouchGestureEvents() {
    OnDestroy();
}

void TouchGestureEvents::Awake() {
    if (isTouchStartOn) Gestures::Add(GestureType::TouchStart, {this, &TouchGestureEvents::On_TouchStart});
    if (isTouchDownOn) Gestures::Add(GestureType::TouchDown, {this, &TouchGestureEvents::On_TouchDown});
    if (isTouchUpOn) Gestures::Add(GestureType::TouchUp, {this, &TouchGestureEvents::On_TouchUp});
    if (isDragOn) Gestures::Add(GestureType::Drag, {this, &TouchGestureEvents::On_Drag});
    if (isSimpleTapOn) Gestures::Add(GestureType::SimpleTap, {this, &TouchGestureEvents::On_SimpleTap});
}

void TouchGestureEvents::OnDestroy() {
    // Removes all five whatever the switches say: they are public fields and may have changed
    // since Awake. The destructor repeats this after a normal destruction, so removal must
    // tolerate handlers that are already gone.
    Gestures::Remove(GestureType::TouchStart, {this, &TouchGestureEvents::On_TouchStart});
    Gestures::Remove(GestureType::TouchDown, {this, &TouchGestureEvents::On_TouchDown});
    Gestures::Remove(GestureType::TouchUp, {this, &TouchGestureEvents::On_TouchUp});
    Gestures::Remove(GestureType::Drag, {this, &TouchGestureEvents::On_Drag});
    Gestures::Remove(GestureType::SimpleTap, {this, &TouchGestureEvents::On_SimpleTap});
}

void TouchGestureEvents::On_TouchStart(const Gesture& g) {
    onTouchStart.Invoke(GetWorldPosition(g));
}
void TouchGestureEvents::On_TouchDown(const Gesture& g) {
    onTouchDown.Invoke(GetWorldPosition(g));
}
void TouchGestureEvents::On_TouchUp(const Gesture& g) {
    onTouchUp.Invoke(GetWorldPosition(g));
}
void TouchGestureEvents::On_SimpleTap(const Gesture&) {
    onSimpleTap.Invoke(Engine::Vector3(0, 0, 0));
}
void TouchGestureEvents::On_Drag(const Gesture& g) {
    // The delta goes out as the gesture reports it, without the world conversion the touch events
    // get.
    onDrag.Invoke(g.deltaPosition);
}

Engine::Vector3 TouchGestureEvents::GetWorldPosition(const Gesture& g) {
    return g.GetTouchToWorldPoint(Engine::Vector3(g.position.x, g.position.y, 0));
}

} // namespace Engine::Touch
