/*
 * Turns pointer calls into gestures held in one shared State. PointerDown begins a touch,
 * PointerMove only records the position and whether the finger is dragging, Frame raises the held
 * and drag gestures, and PointerUp ends the touch. Frame has to follow the moves of its frame,
 * because it also resets the point from which the next movement is measured.
 */
#include "engine/platform/TouchGestures.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Time.h"

namespace Engine::Touch {
namespace {

struct State {
    // One list per GestureType, indexed by the enumerator's value, so a new gesture type needs a
    // larger array.
    std::array<std::vector<Gestures::Handler>, 5> handlers;
    std::function<Vector3(Vector2, Vector3)> toWorld;
    bool down = false;
    // Stays set until the next PointerDown, so a finger that drags away and returns to its start
    // is no tap.
    bool dragging = false;
    double startTime = 0;
    Vector2 start;
    Vector2 position;
    Vector2 lastFramePosition;
};

State& S() {
    static State state;
    return state;
}

Gesture Current() {
    const State& s = S();
    Gesture g;
    g.position = s.position;
    g.startPosition = s.start;
    g.deltaPosition = s.position - s.lastFramePosition;
    g.actionTime = static_cast<float>(Time::UnscaledTime() - s.startTime);
    return g;
}

void Raise(GestureType type, const Gesture& g) {
    // A snapshot: handlers that add or remove handlers change the next gesture, not this one.
    const auto handlers = S().handlers[static_cast<size_t>(type)];
    for (const auto& h : handlers)
        h(g);
}

} // namespace

Vector3 Gesture::GetTouchToWorldPoint(Vector3 depthPoint) const {
    return Gestures::ScreenToWorld(position, depthPoint);
}

void Gestures::Add(GestureType type, Handler handler) {
    if (handler) S().handlers[static_cast<size_t>(type)].push_back(std::move(handler));
}

void Gestures::Remove(GestureType type, const Handler& handler) {
    auto& list = S().handlers[static_cast<size_t>(type)];
    list.erase(std::remove(list.begin(), list.end(), handler), list.end());
}

int Gestures::HandlerCount(GestureType type) {
    return static_cast<int>(S().handlers[static_cast<size_t>(type)].size());
}

void Gestures::PointerDown(Vector2 screen) {
    State& s = S();
    s.down = true;
    s.dragging = false;
    s.startTime = Time::UnscaledTime();
    // All three points start equal, so TouchStart reports no movement.
    s.start = s.position = s.lastFramePosition = screen;
    Raise(GestureType::TouchStart, Current());
}

void Gestures::PointerMove(Vector2 screen) {
    State& s = S();
    if (!s.down) return;
    s.position = screen;
    const Vector2 moved = screen - s.start;
    // Compares squares, which spares a root: a move of (6, 8) gives 36 + 64 = 100 and reaches the
    // threshold of 10.
    if (moved.x * moved.x + moved.y * moved.y >= kDragThreshold * kDragThreshold) s.dragging = true;
}

void Gestures::PointerUp(Vector2 screen) {
    State& s = S();
    if (!s.down) return;
    s.position = screen;
    const Gesture g = Current();
    s.down = false;
    Raise(GestureType::TouchUp, g);
    if (!s.dragging && g.actionTime <= kTapMaxSeconds) Raise(GestureType::SimpleTap, g);
}

void Gestures::Frame() {
    State& s = S();
    if (!s.down) return;
    // Moves between two frames merge into one delta: x going 100, 104, 109 is reported as 9.
    const Gesture g = Current();
    Raise(GestureType::TouchDown, g);
    if (s.dragging && (g.deltaPosition.x != 0 || g.deltaPosition.y != 0)) Raise(GestureType::Drag, g);
    s.lastFramePosition = s.position;
}

void Gestures::SetWorldConversion(std::function<Vector3(Vector2, Vector3)> conversion) {
    S().toWorld = std::move(conversion);
}

Vector3 Gestures::ScreenToWorld(Vector2 screen, Vector3 depthPoint) {
    if (const auto& f = S().toWorld) return f(screen, depthPoint);
    return {screen.x, screen.y, depthPoint.z};
}

void Gestures::internal_Reset() {
    S() = State{};
}

} // namespace Engine::Touch
