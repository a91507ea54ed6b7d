#pragma once
#include "engine/core/Component.h"

// The empty test scene's anchor: it says so in the log and plays the scene's music.
class ShootScene : public Engine::Component {
public:
    static constexpr const char* EnterText = "Enter ShootScene!!!";
    static constexpr const char* Music = "demo-scene-4-ambient-loop";
    void Start() override;
};

// The test scene's ball: nothing but its picture.
class Ball : public Engine::Component {};
