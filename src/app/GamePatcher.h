#pragma once

// The place a hot patch would be applied before sign-in; this build ships none, so the start scene's
// call does nothing.
class GamePatcher {
public:
    static void Patcher() {}
};
