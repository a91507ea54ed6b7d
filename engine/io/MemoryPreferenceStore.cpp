/*
 * Keeps the saved document in memory and counts only successful writes.
 */
#include "engine/io/MemoryPreferenceStore.h"

namespace Engine {

bool MemoryPreferenceStore::Persist(const Json& document) {
    if (m_failWrites) return false;
    m_saved = document;
    ++m_writes;
    return true;
}

} // namespace Engine
