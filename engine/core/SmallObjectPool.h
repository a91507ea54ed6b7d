#pragma once
#include <cstddef>

namespace Engine {

// Size-class pool for components: objects of one size class sit side by side, so the per-frame
// walks over thousands of components touch memory in order instead of all over the heap.
// Main thread only. Sanitizer builds use the global heap so that use-after-free stays visible.
class SmallObjectPool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* p, std::size_t size);
    static constexpr std::size_t kMaxPooledSize = 512;
};

} // namespace Engine
