#pragma once
#include <cstddef>

namespace Engine {

// How much a template may ask for. Templates can come from downloaded bundles, so what one of them
// would make is bounded before anything is built: a handful of small files that include each other can
// describe millions of objects.
class TemplateLimits {
public:
    // Objects one instantiation may make, nested templates included.
    static constexpr std::size_t kDefaultNodeBudget = 200000;
    // Templates inside templates inside templates...
    static constexpr int kMaxNesting = 16;
    // Levels of objects, in one template file and in all that one instantiation builds (trees are read,
    // built and walked recursively).
    static constexpr int kMaxTreeDepth = 256;

    static std::size_t NodeBudget();
    // 0 restores the default.
    static void SetNodeBudget(std::size_t nodes);
};

} // namespace Engine
