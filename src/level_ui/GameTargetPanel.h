#pragma once

// The goals panel at the start of a level; `End` says it has gone, and the rule clears it when a level
// starts.
class GameTargetPanel {
public:
    static inline bool End = false;
};
