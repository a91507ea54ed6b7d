#pragma once
#include <string>
#include <vector>

#include "engine/core/Vector.h"

namespace Engine {

class GameObject;

// Where a player's tap on an object would land, and whether it would reach the object.
struct TapTarget {
    GameObject* object = nullptr; // null when none of the candidates can be tapped
    Vector2 point;                // the object's centre on screen
    std::string why;              // what keeps the best candidate from being tapped
};

// The first of `candidates` (active objects) that a player could tap now: interactable, shown by a
// camera and on the screen, and with nothing else of the interface over the point tapped (a panel
// fading over it would take the tap). A rectangle of the interface is tapped at the centre of its part
// on the screen, anything else at its centre.
TapTarget FirstTappable(const std::vector<GameObject*>& candidates);

} // namespace Engine
