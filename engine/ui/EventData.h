#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class BaseRaycaster;

// One hit of a pointer ray: what was hit, by which raycaster, and how to order it against other hits.
struct RaycastResult {
    Handle<GameObject> gameObject;
    BaseRaycaster* module = nullptr;
    float distance = 0;
    int index = 0;        // order of the hit in its raycaster's own list
    int depth = 0;        // draw order inside a canvas (higher is on top)
    int sortingLayer = 0; // sorting layer value
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;
    bool IsValid() const { return gameObject && module; }
    void Clear() { *this = {}; }
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// What a handler is told about the pointer. One instance follows the pointer from press to release.
class PointerEventData {
public:
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    int clickCount = 0;
    double clickTime = -1;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool used = false;

    Handle<GameObject> pointerEnter;
    Handle<GameObject> pointerPress;    // the object that received the press (or would get the click)
    Handle<GameObject> rawPointerPress; // the object under the pointer at the press
    Handle<GameObject> lastPress;
    Handle<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Handle<GameObject>> hovered;

    Camera* EnterEventCamera() const;
    Camera* PressEventCamera() const;
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0; }
    void Use() { used = true; }
    void Reset() { used = false; }
};

} // namespace Engine::UI
