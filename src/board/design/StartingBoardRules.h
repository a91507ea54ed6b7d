#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "src/board/design/LevelDesign.h"

namespace Match3 {

// What the shipped levels promise beyond a readable file, so a first tap always finds a full board:
// every cell of the board holds a piece of the chip layer or a block, or is covered by a 2x2 piece
// (`bigPieces`: their element ids; the piece's cell is its top-left one), every column has one
// generator at its top slot naming a group whose "keys" and "values" cover the level's colours, and
// the extension quota is written out. `file` is the parsed text the design was read from. Returns
// one line per broken promise.
std::vector<std::string> CheckStartingBoard(const Engine::Json& file, const LevelDesign& design,
                                            const std::set<int>& bigPieces = {});

// The element ids the element table sizes "2x2"; empty before the tables are read.
std::set<int> BigSizedElements();

} // namespace Match3
