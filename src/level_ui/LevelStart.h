#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/GameObject.h"

// The level screen: the bonus-skip tip and the top and bottom bars, which the rule shows and hides.
class LevelUI {
public:
    Engine::Handle<Engine::GameObject> SkipTip;
    Engine::Handle<Engine::GameObject> levelTop;
    Engine::Handle<Engine::GameObject> levelBottom;
};

// The level screen's holder in the level scene.
class LevelStart : public Engine::Component {
public:
    static inline Engine::Handle<LevelStart> main;
    LevelUI levelUI;

    void Awake() override { main = this; }
};
