#pragma once
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "src/board/design/LevelDesign.h"

namespace Match3 {

// What the shipped levels promise beyond a readable file, so a first tap always finds a full board:
// every cell of the board holds a chip, every column has one generator at its top slot naming a group
// whose "keys" and "values" cover the level's colours, and the extension quota is written out.
// `file` is the parsed text the design was read from. Returns one line per broken promise.
std::vector<std::string> CheckStartingBoard(const Engine::Json& file, const LevelDesign& design);

} // namespace Match3
