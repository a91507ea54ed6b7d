#pragma once
#include <optional>

#include "engine/core/Vector.h"

// Hands the level rule what it needs of the level screens: the camera, the goals panel, the animation
// state machine, the skip tip and bars, the end panels, the flights to the HUD, and the way home once
// a session is over.
namespace LevelScreens {
void Install();

// A board position as a point in the level screen's plane (field camera to screen, screen into the UI
// canvas), and back; empty without the cameras or the canvas.
std::optional<Engine::Vector3> BoardToScreenPlane(Engine::Vector3 board);
std::optional<Engine::Vector3> ScreenPlaneToBoard(Engine::Vector3 ui);
} // namespace LevelScreens
