#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// The level camera. Its framing of the board and the way it brings the built field into view come
// with the level screens; here both are empty.
class GameCamera : public Engine::Component {
public:
    static inline Engine::Handle<GameCamera> main;

    void Awake() override { main = this; }
    void ResetRank() {}
    void ShowField() {}
};
