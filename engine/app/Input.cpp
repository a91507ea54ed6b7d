/*
 * Keeps the state of keys, mouse buttons, pointer, scroll and typed text, and answers what
 * happened in the current frame. The Simulate calls stamp each happening with the number of the
 * coming frame; the queries compare those stamps with the frame now running, so nothing has to be
 * cleared between frames. All of it sits in one static state shared by the whole process. Because
 * a new runtime can start with smaller frame numbers, stamps left by an earlier one are detected
 * and wiped.
 */
#include "engine/app/Input.h"

#include <array>

#include "engine/core/Time.h"

namespace Engine {
namespace {
constexpr int kNever = -1;
constexpr int kButtons = 3;

// The frames of the last press and last release, plus whether it is down now. Pressed and released
// during frame 10, a key has down = 11, up = 11 and held = false, so frame 11 sees both the press
// and the release.
struct Stamped {
    int down = kNever, up = kNever;
    bool held = false;
};

struct InputState {
    std::array<Stamped, static_cast<int>(KeyCode::Count)> keys;
    std::array<Stamped, kButtons> buttons;
    Vector2 mouse;
    Vector2 mouseAtFrameStart;
    // The frame for which mouseAtFrameStart was taken; for other frames the touch delta is zero.
    int mouseFrame = kNever;
    std::vector<std::pair<int, PointerEvent>> pointer;
    std::vector<std::pair<int, std::string>> text;
    std::vector<std::pair<int, Vector2>> scroll;
    bool textInput = false;
    void (*startText)() = nullptr;
    void (*stopText)() = nullptr;
    // The stamps were found not stale at this frame, and no key, button or pointer stamp has been
    // written since: they are not stale at any later frame either (only a new runtime's smaller
    // frame numbers can make them so).
    int freshSince = kNever;
    // Set by each key, button or pointer stamp; it makes DropStale scan again instead of returning
    // early.
    bool stamped = false;
};

InputState& S() {
    static InputState s;
    return s;
}

// Things reported between frames belong to the next frame.
int Stamp() {
    return Time::FrameCount() + 1;
}
int Now() {
    return Time::FrameCount();
}

// A stamp from the future means a new runtime started since it was made: forget everything.
void DropStale() {
    auto& s = S();
    if (!s.stamped && Now() >= s.freshSince) return;
    // Stamps for the coming frame are legitimate, hence the 1. At frame 3 a key stamped 501 is
    // over the limit of 4, so everything is reset. Scroll needs no scan of its own, since each
    // scroll also pushes a pointer event.
    const int limit = Now() + 1;
    bool stale = false;
    for (const auto& k : s.keys)
        stale |= k.down > limit || k.up > limit;
    for (const auto& b : s.buttons)
        stale |= b.down > limit || b.up > limit;
    for (const auto& p : s.pointer)
        stale |= p.first > limit;
    if (stale) {
        Input::Reset();
        return;
    }
    s.freshSince = Now();
    s.stamped = false;
}

void Press(Stamped& s) {
    s.down = Stamp();
    s.held = true;
    S().stamped = true;
}
void Release(Stamped& s) {
    s.up = Stamp();
    s.held = false;
    S().stamped = true;
}

// Keeps entries of the current and the coming frame. Queries filter by frame and remove nothing,
// so several readers can see the same events.
void Prune() {
    auto& s = S();
    const int now = Now();
    auto old = [now](const auto& p) { return p.first < now; };
    std::erase_if(s.pointer, old);
    std::erase_if(s.text, old);
    std::erase_if(s.scroll, old);
}

void Push(PointerEvent e) {
    // The stale check has to precede the push, or a reset would throw the new event away too.
    DropStale();
    Prune();
    S().pointer.push_back({Stamp(), e});
    S().stamped = true;
}

// A button outside 0 to 2 counts as the primary one, which keeps the array index in range.
int ButtonIndex(int b) {
    return b >= 0 && b < kButtons ? b : 0;
}
} // namespace

bool Input::GetKey(KeyCode key) {
    DropStale();
    const Stamped& k = S().keys[static_cast<int>(key)];
    // The second test makes a key tapped between two frames read as down for one frame, although
    // held is already false.
    return k.held || k.down == Now();
}
bool Input::GetKeyDown(KeyCode key) {
    DropStale();
    return S().keys[static_cast<int>(key)].down == Now();
}
bool Input::GetKeyUp(KeyCode key) {
    DropStale();
    return S().keys[static_cast<int>(key)].up == Now();
}
bool Input::GetMouseButton(int button) {
    DropStale();
    const Stamped& b = S().buttons[ButtonIndex(button)];
    return b.held || b.down == Now();
}
bool Input::GetMouseButtonDown(int button) {
    DropStale();
    return S().buttons[ButtonIndex(button)].down == Now();
}
bool Input::GetMouseButtonUp(int button) {
    DropStale();
    return S().buttons[ButtonIndex(button)].up == Now();
}
Vector2 Input::MousePosition() {
    return S().mouse;
}

// Adds up the scrolls of this frame; entries for the coming frame may already be queued and are
// left out.
Vector2 Input::MouseScrollDelta() {
    Vector2 d;
    for (const auto& [f, v] : S().scroll)
        if (f == Now()) d += v;
    return d;
}

int Input::TouchCount() {
    DropStale();
    const Stamped& b = S().buttons[0];
    // The release frame still counts as a touch, so callers get to see the Ended phase.
    return (b.held || b.down == Now() || b.up == Now()) ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    const auto& s = S();
    Touch t;
    t.position = s.mouse;
    // Movement since the last frame the mouse was seen at; the first reading of a frame fixes it.
    t.deltaPosition = s.mouseFrame == Now() ? s.mouse - s.mouseAtFrameStart : Vector2{};
    const Stamped& b = s.buttons[0];
    // Began is tested first, so a press and release in the same frame reads as Began.
    if (b.down == Now())
        t.phase = TouchPhase::Began;
    else if (b.up == Now())
        t.phase = TouchPhase::Ended;
    else
        t.phase = t.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    return t;
}

std::string Input::InputString() {
    std::string out;
    for (const auto& [f, t] : S().text)
        if (f == Now()) out += t;
    return out;
}

std::vector<PointerEvent> Input::PointerEvents() {
    DropStale();
    std::vector<PointerEvent> out;
    for (const auto& [f, e] : S().pointer)
        if (f == Now()) out.push_back(e);
    return out;
}

void Input::StartTextInput() {
    // The flag is set even when no platform handler is hooked up, so IsTextInputActive works
    // without a window.
    S().textInput = true;
    if (S().startText) S().startText();
}
void Input::StopTextInput() {
    S().textInput = false;
    if (S().stopText) S().stopText();
}
bool Input::IsTextInputActive() {
    return S().textInput;
}
void Input::SetTextInputHandler(void (*start)(), void (*stop)()) {
    S().startText = start;
    S().stopText = stop;
}

void Input::SimulateMouseMove(Vector2 position) {
    auto& s = S();
    // Deltas of a frame are measured from where the mouse was when the frame's input began.
    if (s.mouseFrame != Stamp()) {
        // Taken once per frame: from x = 10, moves to 15 and then 20 before the same frame give a
        // delta of 10, not 5.
        s.mouseAtFrameStart = s.mouse;
        s.mouseFrame = Stamp();
    }
    s.mouse = position;
    Push({PointerEvent::Kind::Move, position, 0, {}});
}

void Input::SimulateMouseDown(Vector2 position, int button) {
    // The move puts the pointer in place first, and its stale check has run by the time the button
    // is stamped.
    SimulateMouseMove(position);
    Press(S().buttons[ButtonIndex(button)]);
    Push({PointerEvent::Kind::Down, position, ButtonIndex(button), {}});
}

void Input::SimulateMouseUp(Vector2 position, int button) {
    SimulateMouseMove(position);
    Release(S().buttons[ButtonIndex(button)]);
    Push({PointerEvent::Kind::Up, position, ButtonIndex(button), {}});
}

// Queues Move, Down, Move and Up, all for the same frame.
void Input::SimulateClick(Vector2 position, int button) {
    SimulateMouseDown(position, button);
    SimulateMouseUp(position, button);
}

void Input::SimulateScroll(Vector2 delta) {
    DropStale();
    Prune();
    S().scroll.push_back({Stamp(), delta});
    Push({PointerEvent::Kind::Scroll, S().mouse, 0, delta});
}

void Input::SimulateKeyDown(KeyCode key) {
    DropStale();
    Stamped& k = S().keys[static_cast<int>(key)];
    // A repeated down while the key is held is ignored, so keyboard auto-repeat does not show up
    // as new presses.
    if (!k.held) Press(k);
}
void Input::SimulateKeyUp(KeyCode key) {
    DropStale();
    Release(S().keys[static_cast<int>(key)]);
}

void Input::SimulateText(const std::string& utf8) {
    DropStale();
    Prune();
    S().text.push_back({Stamp(), utf8});
}

// The text-input handlers survive because they belong to the platform, not to a run: DropStale
// calls this when a new runtime starts, and the hooks would otherwise be lost.
void Input::Reset() {
    auto& s = S();
    auto start = s.startText;
    auto stop = s.stopText;
    s = InputState{};
    s.startText = start;
    s.stopText = stop;
}

} // namespace Engine
