#pragma once
#include "engine/core/Component.h"

// The level scene's controller: starts the level music and hides the start picture.
class GameScene : public Engine::Component {
public:
    void Start() override;
};
