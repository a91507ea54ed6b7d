#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Event.h"
#include "src/board/Slot.h"

namespace Match3 {

class LevelRule;

// The board's one input router: reads the pointer (touch on a phone, the mouse elsewhere), turns it
// into board coordinates through the board camera and feeds the level rule once per frame while a
// level is playing. Targeted boosters take over taps in Click mode; the autopilot plays in its own.
class ControlAssistant : public Engine::Component {
public:
    enum class ControlMode { Regular = 0, Click = 1, Autopilot = 2 };

    static inline Engine::Handle<ControlAssistant> main;

    Engine::RaycastHit2D hit;
    // The board camera; the scene's main camera when none is assigned.
    Engine::Handle<Engine::Camera> controlCamera;
    bool isMobilePlatform = false;
    std::function<bool()> isBegan;
    std::function<bool()> isPress;
    std::function<Engine::Vector2()> getPoint;
    ControlMode currentMode = ControlMode::Regular;
    // Taps on slots in Click mode; starts with one listener that does nothing.
    Engine::UI::Event<Slot*> onClick;

    LV_FIELDS(ControlAssistant, controlCamera)

    void Awake() override;

    void ChangeMode(ControlMode mode) { currentMode = mode; }
    ControlMode GetMode() const { return currentMode; }

    // The game runs (time scale not 0) and the current session is playing.
    bool IsControl() const;
    // Only in the frame a press starts, and only when the interface has something under the pointer.
    bool IsOverUI() const;
    // Click mode: a tap on a slot goes to every onClick listener.
    void ClickControl();
    Slot* GetSlotFromTouch();

    // Feeds `rule` for as long as a session is current (started by the rule's Run).
    Engine::Routine ControlRoutine(LevelRule* rule);

    // How long the game must run without a break before input reaches the rule again.
    static constexpr double kResumeDelay = 0.2;
    static constexpr double kAutopilotInterval = 1.5;

private:
    Engine::Camera* BoardCamera() const;
    Engine::Vector2 PointerScreenPosition() const;
    Slot* SlotAt(Engine::Vector2 point);
};

} // namespace Match3
