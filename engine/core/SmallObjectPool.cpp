/*
 * Serves small allocations from per-size free lists that are refilled from 64 KB slabs, and passes
 * the rest to operator new. Freed blocks return to the list of their size class and slabs are
 * kept, so memory is reused but not given back.
 */
#include "engine/core/SmallObjectPool.h"

#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// With the address sanitizer each object gets its own heap block, so misuse of freed memory isn't
// hidden by reuse.
#define LV_POOL_DISABLED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LV_POOL_DISABLED 1
#endif
#endif

namespace Engine {
#ifndef LV_POOL_DISABLED
namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = SmallObjectPool::kMaxPooledSize / kGranule;
constexpr std::size_t kSlabBytes = 64 * 1024;

// Lives inside the freed block itself, so free lists need no extra memory.
struct FreeNode {
    FreeNode* next;
};

struct SizeClass {
    FreeNode* free = nullptr;
    std::vector<std::unique_ptr<std::byte[]>> slabs;
    // Starting as full makes the first allocation create a slab.
    std::size_t used = kSlabBytes; // bytes handed out of the newest slab
};

// Never destroyed: components may still be freed while static objects are torn down.
SizeClass* Classes() {
    static SizeClass* classes = new SizeClass[kClasses];
    return classes;
}

} // namespace
#endif

void* SmallObjectPool::Allocate(std::size_t size) {
#ifdef LV_POOL_DISABLED
    return ::operator new(size);
#else
    if (size == 0 || size > kMaxPooledSize) return ::operator new(size);
    // Rounds up to 16-byte classes: 40 bytes gives index 2 and a 48-byte block.
    std::size_t index = (size + kGranule - 1) / kGranule - 1;
    std::size_t bytes = (index + 1) * kGranule;
    SizeClass& c = Classes()[index];
    if (c.free) {
        FreeNode* n = c.free;
        c.free = n->next;
        return n;
    }
    // A tail too short for another block stays unused.
    if (c.used + bytes > kSlabBytes) {
        c.slabs.push_back(std::make_unique<std::byte[]>(kSlabBytes));
        c.used = 0;
    }
    void* p = c.slabs.back().get() + c.used;
    c.used += bytes;
    return p;
#endif
}

void SmallObjectPool::Free(void* p, std::size_t size) {
    if (!p) return;
#ifdef LV_POOL_DISABLED
    ::operator delete(p);
#else
    if (size == 0 || size > kMaxPooledSize) {
        ::operator delete(p);
        return;
    }
    // The size must fall in the same class as at allocation, or the block joins the wrong list.
    std::size_t index = (size + kGranule - 1) / kGranule - 1;
    SizeClass& c = Classes()[index];
    auto* n = static_cast<FreeNode*>(p);
    n->next = c.free;
    c.free = n;
#endif
}

} // namespace Engine
