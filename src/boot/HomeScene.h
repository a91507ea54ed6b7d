#pragma once
#include "engine/core/Component.h"

// The home scene's controller: hides the start picture, enters play-time tracking and either plays
// the first story and then level 1 (a player whose second tutorial step is still open) or opens the
// lobby.
class HomeScene : public Engine::Component {
public:
    void Start() override;
};
