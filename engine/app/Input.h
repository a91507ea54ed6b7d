#pragma once
#include <string>
#include <vector>

#include "engine/core/Vector.h"

namespace Engine {

enum class KeyCode {
    None,
    Escape,
    Return,
    Backspace,
    Delete,
    Tab,
    Space,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Home,
    End,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen (the mouse stands in for the single finger of a phone).
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// A pointer happening in arrival order; the event system replays them so a press and release inside one
// frame still make a click.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Scroll };
    Kind kind = Kind::Move;
    Vector2 position; // screen pixels, origin bottom-left
    int button = 0;   // 0 primary, 1 secondary, 2 middle
    Vector2 scroll;
};

// Input of the current frame. The driver (or a test) reports what the platform delivered before the
// frame runs; everything reported is seen during the next frame. Screen points are pixels with the
// origin at the bottom-left. The Escape key is the back key.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    static Vector2 MouseScrollDelta();
    static bool MousePresent() { return true; }
    static int TouchCount();
    static Touch GetTouch(int index);
    // Text typed during the frame (UTF-8).
    static std::string InputString();
    static std::vector<PointerEvent> PointerEvents();

    // Text entry (on-screen keyboards and IME on platforms that have them).
    static void StartTextInput();
    static void StopTextInput();
    static bool IsTextInputActive();

    // Platform side.
    static void SimulateMouseDown(Vector2 position, int button = 0);
    static void SimulateMouseUp(Vector2 position, int button = 0);
    static void SimulateMouseMove(Vector2 position);
    static void SimulateScroll(Vector2 delta);
    static void SimulateKeyDown(KeyCode key);
    static void SimulateKeyUp(KeyCode key);
    static void SimulateText(const std::string& utf8);
    // A press and release at one point, reported together (a tap).
    static void SimulateClick(Vector2 position, int button = 0);
    static void Reset();
    // Where the platform's text-input switch goes (the window driver hooks SDL's here).
    static void SetTextInputHandler(void (*start)(), void (*stop)());
};

} // namespace Engine
