/*
 * Reads the pointer and passes it to the level rule or to slot click listeners, according to the
 * current mode. The awake step must run first, since it installs the functions that read the press
 * and the board point. The control routine then alternates between two loops: one waits until play
 * has lasted long enough without a break, the other feeds input until play stops. Click handling
 * turns the board point into a slot through a physics query.
 */
#include "src/rules/ControlAssistant.h"

#include <vector>

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DRaycaster.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"
#include "src/rules/LevelRule.h"
#include "src/rules/SessionInfo.h"

LV_REGISTER_COMPONENT(Match3::ControlAssistant)

namespace Match3 {

void ControlAssistant::Awake() {
    main = this;
    onClick.AddListener([](Slot*) {});
    // Desktop builds read the mouse; the touch variant stands ready for phones.
    isMobilePlatform = false;
    if (isMobilePlatform) {
        isBegan = [] {
            return Engine::Input::TouchCount() > 0 &&
                   Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began;
        };
        isPress = [] { return Engine::Input::TouchCount() > 0; };
    } else {
        isBegan = [] { return Engine::Input::GetMouseButtonDown(0); };
        isPress = [] { return Engine::Input::GetMouseButton(0); };
    }
    getPoint = [this]() -> Engine::Vector2 {
        Engine::Camera* camera = BoardCamera();
        if (!camera) return {0, 0};
        const Engine::Ray ray = camera->ScreenPointToRay(PointerScreenPosition());
        return {ray.origin.x, ray.origin.y};
    };
}

Engine::Camera* ControlAssistant::BoardCamera() const {
    if (Engine::Camera* camera = controlCamera.Get()) return camera;
    return Engine::Camera::Main();
}

Engine::Vector2 ControlAssistant::PointerScreenPosition() const {
    if (isMobilePlatform && Engine::Input::TouchCount() > 0) return Engine::Input::GetTouch(0).position;
    return Engine::Input::MousePosition();
}

bool ControlAssistant::IsControl() const {
    return Engine::Time::TimeScale() != 0 && SessionInfo::current && SessionInfo::current->isPlaying;
}

bool ControlAssistant::IsOverUI() const {
    // Mouse and touch are both tested, whatever the platform flag says. While a press is held the
    // answer is false, so a caller that cares where the press began must remember it from the
    // first frame.
    const bool pressStarted =
        Engine::Input::GetMouseButtonDown(0) ||
        (Engine::Input::TouchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began);
    if (!pressStarted) return false;
    Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
    if (!events) return false;
    Engine::UI::PointerEventData data;
    data.position = PointerScreenPosition();
    std::vector<Engine::UI::RaycastResult> results;
    events->RaycastAll(data, results);
    // The board's own colliders (seen by a physics raycaster on the board camera) are not interface.
    for (const Engine::UI::RaycastResult& r : results)
        if (r.IsValid() && !dynamic_cast<Engine::Physics2DRaycaster*>(r.module)) return true;
    return false;
}

Slot* ControlAssistant::SlotAt(Engine::Vector2 point) {
    // A zero direction asks about the point itself. The result stays in the hit field, which a
    // miss overwrites too.
    hit = Engine::Physics2D::Raycast(point, {0, 0});
    if (!hit.collider) return nullptr;
    return hit.collider->gameObject()->GetComponent<Slot>();
}

void ControlAssistant::ClickControl() {
    if (!isBegan() || IsOverUI()) return;
    if (Slot* slot = SlotAt(getPoint())) onClick.Invoke(slot);
}

Slot* ControlAssistant::GetSlotFromTouch() {
    if (isMobilePlatform && Engine::Input::TouchCount() == 0) return nullptr;
    return SlotAt(getPoint());
}

Engine::Routine ControlAssistant::ControlRoutine(LevelRule* rulePtr) {
    // Handles are used because either object may be destroyed while the routine is suspended; both
    // are tested after each wait.
    Engine::Handle<LevelRule> rule = rulePtr;
    Engine::Handle<ControlAssistant> self = this;
    while (SessionInfo::current) {
        // Input reaches the rule only after the game has run without a break for a moment.
        std::optional<double> lastTrue;
        while (true) {
            if (!self || !rule) co_return;
            if (!IsControl()) {
                lastTrue.reset();
            } else {
                if (!lastTrue) lastTrue = Engine::Time::GameTime();
                // The wait counts from the first playable frame: starting at 10.0, a frame at 10.1
                // still waits and one at 10.25 breaks out. A pause in between clears the start,
                // and the full wait begins anew.
                if (*lastTrue + kResumeDelay < Engine::Time::GameTime()) break;
            }
            co_await Engine::NextFrame{};
        }
        while (self && rule && IsControl()) {
            switch (currentMode) {
            case ControlMode::Regular: {
                const bool began = isBegan();
                const bool pressed = isPress();
                const bool overUi = IsOverUI();
                // The point is (0, 0) when nothing is pressed, so the rule must go by the pressed
                // flag and not by the point.
                const Engine::Vector2 point = isPress() ? getPoint() : Engine::Vector2{0, 0};
                rule->Control(began, pressed, overUi, point);
                break;
            }
            case ControlMode::Click:
                ClickControl();
                break;
            case ControlMode::Autopilot:
                co_await Engine::WaitForSeconds(kAutopilotInterval);
                // Time has passed in the wait, so the rule, this component and play itself are
                // checked anew.
                if (rule && self && IsControl()) rule->Control();
                break;
            }
            // Gives the frame back to the engine; without it the Regular and Click modes would
            // spin within one frame.
            co_await Engine::NextFrame{};
        }
        if (!self || !rule) co_return;
    }
}

} // namespace Match3
