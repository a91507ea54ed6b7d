#pragma once
#include "engine/core/Component.h"

class GrandTaskBar;

// A reward flight the lobby replays after a level (the coins and stars won, the grand-task targets
// collected). The lobby loads its template, sets it up hidden, shows and plays it, and waits for its
// duration; a template without such a component is skipped.
class LobbyFlight : public Engine::Component {
public:
    // Coins won (the level reward) or targets collected (the grand-task flight, with its bar).
    virtual void InitFlight(int amount, GrandTaskBar* bar) = 0;
    virtual void PlayFlight() = 0;
    virtual float Duration() const = 0;
};
