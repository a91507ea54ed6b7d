#pragma once
#include <functional>

// What entering the home scene does while the introduction is open: a player who has not finished
// tutorial step 2 sees its story and then starts the first level (the step is completed when the
// story ends); everyone else gets the lobby. The scene passes how to start a level and open the lobby.
class HomeEntry {
public:
    static constexpr int FirstLevel = 1;

    static void Run(std::function<void(int level)> startLevel, std::function<void()> openLobby);
};
