#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/board/design/LevelDesign.h"

namespace Tools {

// The values of a level file that a piece uses as an index or a colour: a "layer" beyond the layer
// drawings of the piece's template or below the first (a missing one is the piece's default), a
// "color" that is not one of the six piece colours (bombs may leave it Unknown: drawn at random), a
// colour-changing piece without colour rules.
// The game clamps each of these with an error line; a shipped level must not rely on that.
// `layerVisuals(template)` answers how many layer drawings the template has, none when unknown (the
// layer is then not checked). One line per fault: "slot (x, y) <template>: <what is wrong>".
std::vector<std::string> CheckLevelValues(
    const Match3::LevelDesign& design,
    const std::function<std::optional<int>(std::string_view templateName)>& layerVisuals);

// The length of the "layerObjects" list of the first component that has one, in the template file
// `<bundles>/Match3Submodule/Export/Match/LevelPrefabs/Feature/<name>.json`; none when the file is
// missing, unreadable or has no such list.
std::optional<int> TemplateLayerVisuals(const std::string& bundlesFolder, std::string_view templateName);

} // namespace Tools
