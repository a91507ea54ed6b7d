#pragma once
#include "engine/io/Json.h"
#include "engine/routine/Routine.h"

// Fetches a replacement of the game constants from the server ("ConstUpdate") and puts it in the
// constants table's place. Debug builds keep the shipped constants.
class ConstUpdate {
public:
    static Engine::Routine Update();
    // A reply whose "data" is a non-empty text replaces the constants with the table it holds; a
    // text the table cannot read leaves the constants as they were (and says so).
    static void ParseConstUpdateResponse(const Engine::Json& jsonNode);
};
