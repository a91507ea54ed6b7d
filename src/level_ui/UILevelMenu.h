#pragma once
#include "engine/core/Component.h"

// The level scene's menu: when it comes up it starts the session of the levels manager's current
// design (the board is built and play begins).
class UILevelMenu : public Engine::Component {
public:
    void Start() override;
};
