#pragma once
#include "src/board/extensions/ILevelExtension.h"

namespace Match3 {

// Redefines where pieces fall: each cell falls only towards the straight sides its record sets
// ("Right", "Top", "Left", "Bottom" at 1); a cell without a record passes nothing on.
class AntiGravitation : public ILevelExtension {
public:
    void Setup(LevelExtensionInfo& info) override;
};

} // namespace Match3
