#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "src/board/display/CellLayout.h"
#include "src/board/kit/int2.h"

namespace Match3::Display {

// The background of a set of board cells: a full tile under every cell and a corner piece wherever
// the outline bends, each a copy of one skeletal template whose skin picks the shape.
class DisplayCell : public Engine::Component {
public:
    static constexpr const char* kTemplateFolder = "Match3Submodule/Export/Match/LevelPrefabs/Cell/";

    std::vector<int2> slots;
    int width = 0;
    int height = 0;
    CellGrid coors;

    // Builds the tiles under `parent` from the template `spineName` of the cell folder, every copy
    // drawn at `sortingOrder`. Adds objects, removes none.
    void Build(int width, int height, const std::vector<int2>& slots, Engine::GameObject* parent,
               const std::string& spineName, int sortingOrder);
};

} // namespace Match3::Display
