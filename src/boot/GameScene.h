#pragma once
#include "engine/core/Component.h"

// The level scene's controller: starts the level music, hides the start picture and shows the level.
class GameScene : public Engine::Component {
public:
    void Start() override;
};
