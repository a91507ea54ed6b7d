/*
 * Steps a parsed script as a state machine driven by one AfterFrame call per frame. AfterFrame
 * stamps a new step's start times, Advance hands it to the method for its kind, and Next moves on
 * once that returns true; false means look again next frame. Steps that span frames keep their
 * place in m_phase, and taps compare each frame's target with m_lastTarget and m_lastPoint. Fail
 * marks the run failed and puts m_index past the last step, so no later step runs.
 */
#include "engine/app/InputScriptRunner.h"

#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Driver.h"
#include "engine/app/TapTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneWalk.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", s);
    return buf;
}

std::string Quoted(const std::string& s) {
    return "'" + s + "'";
}

// Every active object whose path ends with `path`, in walk order.
std::vector<GameObject*> ActiveMatches(const std::string& path) {
    std::vector<GameObject*> found;
    ForEachActiveObject([&](GameObject* go) {
        if (PathMatches(go, path)) found.push_back(go);
        return true;
    });
    return found;
}

// What the object shows: its own text, an input field's content, or the first text below it.
std::optional<std::string> ShownText(GameObject* go) {
    if (auto* text = go->GetComponent<UI::Text>()) return text->GetText();
    // The field is asked before the search through its children, so a text below it is not
    // reported in place of its content.
    if (auto* field = go->GetComponent<UI::InputField>()) return field->GetText();
    if (auto* text = go->GetComponentInChildren<UI::Text>()) return text->GetText();
    return std::nullopt;
}

} // namespace

// Compares names from the last segment up, climbing one parent per segment. For "bg/baba" on
// Canvas/bg/baba, "baba" matches the object and "bg" its parent; no slash is left, so the answer
// is true without looking at Canvas. A path longer than the chain of parents reaches null and
// fails, and one that is empty or only slashes matches nothing.
bool PathMatches(const GameObject* object, std::string_view path) {
    while (!path.empty() && path.back() == '/')
        path.remove_suffix(1);
    if (path.empty()) return false;
    const GameObject* go = object;
    while (true) {
        size_t slash = path.rfind('/');
        std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!go || go->Name() != last) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        go = go->Parent();
    }
}

std::optional<Vector2> ScreenCentre(const GameObject* object) {
    if (auto* rect = dynamic_cast<const UI::RectTransform*>(object->transform())) {
        auto* canvas = object->GetComponentInParent<UI::Canvas>();
        if (!canvas) return std::nullopt;
        Vector3 corners[4];
        rect->GetWorldCorners(corners);
        Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        if (canvas->RootCanvas()->RenderMode() == UI::RenderMode::ScreenSpaceOverlay)
            return Vector2{centre.x, centre.y};
        Camera* cam = canvas->EventCamera();
        if (!cam) cam = Camera::Main();
        if (!cam) return std::nullopt;
        Vector3 s = cam->WorldToScreenPoint(centre);
        return Vector2{s.x, s.y};
    }
    Camera* cam = Camera::Main();
    if (!cam) return std::nullopt;
    // The bounds' centre gives only x and y, so the depth stays that of the transform. A collider
    // wins over a sprite when the object has both.
    Vector3 world = object->transform()->Position();
    if (auto* collider = object->GetComponent<Collider2D>()) {
        Vector2 c = collider->Bounds().Center();
        world = {c.x, c.y, world.z};
    } else if (auto* sprite = object->GetComponent<SpriteRenderer>()) {
        Vector2 c = sprite->Bounds().Center();
        world = {c.x, c.y, world.z};
    }
    Vector3 s = cam->WorldToScreenPoint(world);
    return Vector2{s.x, s.y};
}

InputScriptRunner::InputScriptRunner(InputScript script, Driver& driver, bool headless)
    : m_script(std::move(script)), m_driver(driver), m_headless(headless) {}

void InputScriptRunner::Fail(const std::string& message) {
    m_failed = true;
    // Step() is read before m_index moves to the end, since it indexes the step list and would be
    // out of range afterwards.
    Log::Error("input script: line " + std::to_string(Step().line) + ": " + message);
    m_index = m_script.steps.size();
    Application::Quit();
}

// The next step does not start here: clearing m_started makes the following AfterFrame stamp its
// clocks, so at most one step completes per frame. Clearing m_lastTarget makes a new tap on the
// same object prove again that it stands still.
void InputScriptRunner::Next() {
    ++m_index;
    m_started = false;
    m_phase = 0;
    m_lastTarget = nullptr;
    // Nothing else drives a headless run: it ends with its script. A window stays with the player.
    if (Finished()) {
        Log::Info("input script: done");
        if (m_headless) Application::Quit();
    }
}

// The small margin absorbs rounding in summed frame times: a clock that has reached
// 0.0999999999999 still ends a wait of 0.1. With a wait of 0 this is true in the step's first
// frame.
bool InputScriptRunner::TimedOut(const InputStep& step) const {
    return m_driver.Now() - m_startedAt + 1e-9 >= step.seconds;
}

void InputScriptRunner::AfterFrame() {
    if (m_ended || Finished()) return;
    const InputStep& step = Step();
    if (!m_started) {
        m_started = true;
        m_startedAt = m_driver.Now();
        m_startedWall = std::chrono::steady_clock::now();
        m_phase = 0;
    }
    // RunScreenshot returns true even when it has failed. Without the m_failed test, Next would
    // then run as well and log "done" for a failed script.
    if (Advance(step) && !m_failed) Next();
}

// A quit that is the script's last step has passed, because Next has already moved beyond it. A
// step still current fails the run, and m_ended makes a second call do nothing.
void InputScriptRunner::RunEnded() {
    if (m_ended) return;
    m_ended = true;
    if (!m_failed && !Finished()) {
        m_failed = true;
        Log::Error("input script: line " + std::to_string(Step().line) +
                   ": the run ended before the step finished");
    }
}

bool InputScriptRunner::Advance(const InputStep& step) {
    using K = InputStep::Kind;
    switch (step.kind) {
    case K::Wait:
        return TimedOut(step);
    case K::WaitFor:
        if (!ActiveMatches(step.path).empty()) return true;
        if (TimedOut(step))
            Fail("no active object " + Quoted(step.path) + " within " + Seconds(step.seconds) + " s");
        return false;
    case K::Tap:
        return RunTap(step, false);
    case K::TapIf:
        return RunTap(step, true);
    case K::Key:
        return RunKey(step, false);
    case K::KeyIf:
        return RunKey(step, true);
    case K::Type:
        return RunType(step);
    case K::ExpectText:
        return RunExpectText(step);
    case K::WaitFile:
        return RunWaitFile(step);
    case K::Screenshot:
        return RunScreenshot(step);
    case K::Quit:
        Log::Info("input script: line " + std::to_string(step.line) + ": quit");
        Application::Quit();
        return true;
    }
    return true;
}

InputScriptRunner::Target InputScriptRunner::FindTappable(const std::string& path) const {
    Target best;
    auto matches = ActiveMatches(path);
    if (matches.empty()) {
        best.why = "no active object " + Quoted(path);
        return best;
    }
    const TapTarget tap = FirstTappable(matches);
    best.object = tap.object;
    best.point = tap.point;
    best.why = tap.why;
    return best;
}

// Needs two frames in a row: m_lastTarget is null when a step begins, so a first sighting never
// counts as still. With a limit of 2 pixels, a centre going from (100, 50) to (101, 51) has moved
// about 1.4 and passes, while one going to (103, 50) does not. m_lastPoint is replaced on each
// call, so movement per frame matters, not total drift.
bool InputScriptRunner::Settled(Target& t) {
    // A player taps what stands still: a panel still flying or zooming in would move away under the
    // press before the release, and the click would be lost.
    const bool still =
        t.object && m_lastTarget.Get() == t.object && (t.point - m_lastPoint).Magnitude() <= kStillPixels;
    m_lastTarget = t.object;
    m_lastPoint = t.point;
    if (t.object && !still) {
        t.why = Quoted(t.object->Path()) + " is still moving";
        t.object = nullptr;
    }
    return t.object != nullptr;
}

bool InputScriptRunner::RunTap(const InputStep& step, bool optional) {
    if (m_phase == 0) {
        Target t = FindTappable(step.path);
        if (!Settled(t)) {
            if (!TimedOut(step)) return false;
            if (optional) {
                Log::Info("input script: line " + std::to_string(step.line) + ": " + Quoted(step.path) +
                          " not there to tap; skipped");
                return true;
            }
            Fail("tap " + Quoted(step.path) + " within " + Seconds(step.seconds) + " s: " + t.why);
            return false;
        }
        // The point is kept so that the release lands where the press did; the second phase does
        // not look for the object again, even if it has moved or gone.
        m_point = t.point;
        Input::SimulateMouseDown(m_point);
        m_phase = 1;
        return false;
    }
    // The release comes a frame after the press, as from a hand.
    Input::SimulateMouseUp(m_point);
    return true;
}

bool InputScriptRunner::RunKey(const InputStep& step, bool whenPresent) {
    if (m_phase == 0) {
        // The path is only a condition here: the object has to be active, but need not be
        // uncovered or still, and the key is not addressed to it.
        if (whenPresent && ActiveMatches(step.path).empty()) {
            if (!TimedOut(step)) return false;
            Log::Info("input script: line " + std::to_string(step.line) + ": " + Quoted(step.path) +
                      " not there; key " + step.keyName + " skipped");
            return true;
        }
        Input::SimulateKeyDown(step.key);
        m_phase = 1;
        return false;
    }
    Input::SimulateKeyUp(step.key);
    return true;
}

bool InputScriptRunner::RunType(const InputStep& step) {
    switch (m_phase) {
    case 0: {
        Target t = FindTappable(step.path);
        // This comes before Settled because that may clear t.object. A wrong kind of object fails
        // at once rather than at the timeout.
        if (t.object && !t.object->GetComponent<UI::InputField>()) {
            Fail(Quoted(t.object->Path()) + " is not an input field");
            return false;
        }
        if (!Settled(t)) {
            if (TimedOut(step))
                Fail("type into " + Quoted(step.path) + " within " + Seconds(step.seconds) + " s: " + t.why);
            return false;
        }
        m_point = t.point;
        Input::SimulateMouseDown(m_point);
        m_phase = 1;
        return false;
    }
    case 1:
        Input::SimulateMouseUp(m_point);
        m_phase = 2;
        return false;
    default: {
        // The tap has been handled: the field must have the focus now.
        UI::InputField* focused = nullptr;
        // SimulateText takes no target, so the text is sent only once a field matching the path is
        // known to hold the focus. There is no waiting: a single look, two frames after the press,
        // decides.
        for (GameObject* go : ActiveMatches(step.path))
            if (auto* field = go->GetComponent<UI::InputField>(); field && field->IsFocused())
                focused = field;
        if (!focused) {
            Fail(Quoted(step.path) + " did not take the focus when tapped");
            return false;
        }
        Input::SimulateText(step.text);
        return true;
    }
    }
}

bool InputScriptRunner::RunExpectText(const InputStep& step) {
    std::optional<std::string> seen;
    bool anyObject = false;
    // One match showing exactly the expected text is enough, whatever the others show; otherwise
    // the first text found is kept for the failure message. The search precedes the timeout test,
    // so a text that appears in the last frame still passes.
    for (GameObject* go : ActiveMatches(step.path)) {
        anyObject = true;
        auto shown = ShownText(go);
        if (shown && *shown == step.text) return true;
        if (shown && !seen) seen = shown;
    }
    if (!TimedOut(step)) return false;
    std::string what = !anyObject ? "no active object " + Quoted(step.path)
                       : seen     ? Quoted(step.path) + " shows \"" + *seen + "\""
                                  : Quoted(step.path) + " shows no text";
    Fail("expected \"" + step.text + "\" within " + Seconds(step.seconds) + " s; " + what);
    return false;
}

bool InputScriptRunner::RunWaitFile(const InputStep& step) {
    std::error_code ec;
    // With the error_code form, a path that cannot be examined counts as not there yet instead of
    // throwing. A file that already exists passes even with a wait of 0.
    if (std::filesystem::exists(step.path, ec)) return true;
    // The file comes from outside the run, in real time: counted on the wall clock, and a virtual clock
    // is held back to about real speed meanwhile instead of racing through the wait.
    const double waited =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - m_startedWall).count();
    if (waited >= step.seconds) {
        Fail("no file " + Quoted(step.path) + " within " + Seconds(step.seconds) + " s");
        return false;
    }
    // Sleeping 16 ms a frame holds a headless run to about 60 looks a second at most; a windowed
    // run is not slowed here.
    if (m_headless) std::this_thread::sleep_for(std::chrono::milliseconds(16));
    return false;
}

bool InputScriptRunner::RunScreenshot(const InputStep& step) {
    RenderDevice* device = m_driver.Device();
    if (!device) {
        Fail("screenshot " + Quoted(step.path) + ": nothing is drawn");
        return false;
    }
    if (!device->SaveScreenshot(step.path)) Fail("screenshot " + Quoted(step.path) + " could not be written");
    return true;
}

} // namespace Engine
