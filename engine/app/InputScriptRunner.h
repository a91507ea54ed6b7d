#pragma once
#include <chrono>
#include <optional>
#include <string>

#include "engine/app/InputScript.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

namespace Engine {

class Driver;
class GameObject;

// Plays an input script against the running game, one step at a time, from the frame loop: the loop
// calls AfterFrame once each frame has run and been drawn (before it is presented), and whatever input
// the step reports is seen by the next frame, as the platform's would be. A tap waits until its object
// is active, interactable, standing still and not covered, then presses and, one frame later, releases
// at the object's centre on screen, fed through the same input queue as the mouse, so raycasts,
// blockers and button listeners behave as for a player. A failed step logs "input script: line N: ..." as an
// error; the run then ends with status 3. A headless run ends when its script does.
class InputScriptRunner {
public:
    static constexpr int kFailureStatus = 3;
    // How far (screen pixels) an object's centre may move from one frame to the next and still count as
    // standing still for a tap.
    static constexpr float kStillPixels = 2;

    InputScriptRunner(InputScript script, Driver& driver, bool headless);

    // Advances the current step; requests the quit when the script fails or says so.
    void AfterFrame();
    // The run is over: a script still in the middle of a step has not passed.
    void RunEnded();

    bool Finished() const { return m_index >= m_script.steps.size(); }
    bool Failed() const { return m_failed; }
    int ExitStatus() const { return m_failed ? kFailureStatus : 0; }

private:
    enum class Look { Absent, Present, Ready };
    struct Target {
        GameObject* object = nullptr;
        Vector2 point;
        std::string why; // what keeps the best candidate from being tapped
    };

    const InputStep& Step() const { return m_script.steps[m_index]; }
    // True when the step is over (done or skipped).
    bool Advance(const InputStep& step);
    bool RunTap(const InputStep& step, bool optional);
    bool RunKey(const InputStep& step, bool whenPresent);
    bool RunType(const InputStep& step);
    bool RunExpectText(const InputStep& step);
    bool RunWaitFile(const InputStep& step);
    bool RunScreenshot(const InputStep& step);
    bool TimedOut(const InputStep& step) const;
    Target FindTappable(const std::string& path) const;
    // True when the target stood still since the previous frame; otherwise clears it and says why.
    bool Settled(Target& t);
    void Fail(const std::string& message);
    void Next();

    InputScript m_script;
    Driver& m_driver;
    bool m_headless;
    size_t m_index = 0;
    bool m_failed = false;
    bool m_ended = false;
    // State of the current step.
    bool m_started = false;
    double m_startedAt = 0;
    std::chrono::steady_clock::time_point m_startedWall;
    int m_phase = 0;
    Vector2 m_point;
    Handle<GameObject> m_lastTarget;
    Vector2 m_lastPoint;
};

// Whether `object`'s path ends with `path` at a name boundary ("bg/baba" matches "Canvas/bg/baba", not
// "Canvas/xbg/baba").
bool PathMatches(const GameObject* object, std::string_view path);

// The object's centre in screen pixels (origin bottom-left): a UI rectangle's centre through its
// canvas's camera, else a collider's or renderer's bounds centre, else its position, through the main
// camera. Nullopt when no camera shows it.
std::optional<Vector2> ScreenCentre(const GameObject* object);

} // namespace Engine
