#pragma once

namespace Engine {
struct LaunchOptions;
}

// Connects the start-up routine, the scene switch and the scene controllers to the subsystems above
// the application layer, registers the built-in scenes and reads the start-up test switches
// ("--fail-startup-step N", honoured only with "--debug"). Called once, before the first scene loads.
void InstallStartupWiring(const Engine::LaunchOptions& options);
