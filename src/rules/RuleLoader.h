#pragma once
#include <functional>

namespace Match3 {

class LevelRule;

// Where a session takes its rule object from and where it hands it back: the rule resource through
// the asset layer, unless a test installs its own.
class RuleLoader {
public:
    static inline std::function<LevelRule*()> load;
    static inline std::function<void(LevelRule*)> recycle;

    static LevelRule* Load();
    static void Recycle(LevelRule* rule);
};

} // namespace Match3
