#pragma once

// The meta tutorial steps the lobby reads and completes, kept in the player's record and told to the
// server.
namespace LobbyTutorial {
constexpr int StepTask2 = 3;

bool IsCompleted(int step);
void Complete(int step);
} // namespace LobbyTutorial
