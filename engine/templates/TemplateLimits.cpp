/*
 * Keeps the process-wide object budget in an atomic, so threads may read and set it; relaxed order
 * suffices for a lone number.
 */
#include "engine/templates/TemplateLimits.h"

#include <atomic>

namespace Engine {
namespace {
std::atomic<std::size_t> g_nodeBudget{TemplateLimits::kDefaultNodeBudget};
} // namespace

std::size_t TemplateLimits::NodeBudget() {
    return g_nodeBudget.load(std::memory_order_relaxed);
}

void TemplateLimits::SetNodeBudget(std::size_t nodes) {
    g_nodeBudget.store(nodes ? nodes : kDefaultNodeBudget, std::memory_order_relaxed);
}

} // namespace Engine
