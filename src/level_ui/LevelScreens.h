#pragma once

// Hands the level rule what it needs of the level screens: the camera, the goals panel, the animation
// state machine, the skip tip and bars, the end panels, and the way home once a session is over.
namespace LevelScreens {
void Install();
}
