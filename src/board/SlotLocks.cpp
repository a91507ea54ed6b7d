/*
 * Keeps two separate tables of locked cells, one flat list of positions and one list of positions
 * per lock name, and a cell counts as occupied while either holds it. Both tables are made by the
 * first lock that needs them, and queries and releases before that find nothing. Positions are
 * stored once per list, so locks are not counted.
 */
#include "src/board/SlotLocks.h"

#include <algorithm>

namespace Match3 {

void SlotLocks::Occupy(int2 position) {
    if (!m_weak) m_weak.emplace();
    if (std::find(m_weak->begin(), m_weak->end(), position) == m_weak->end()) m_weak->push_back(position);
}

void SlotLocks::Release(int2 position) {
    if (!m_weak) return;
    auto it = std::find(m_weak->begin(), m_weak->end(), position);
    if (it != m_weak->end()) m_weak->erase(it);
}

bool SlotLocks::IsWeakOccupied(int2 position) const {
    if (!m_weak || m_weak->empty()) return false;
    return std::find(m_weak->begin(), m_weak->end(), position) != m_weak->end();
}

void SlotLocks::ForceOccupy(const std::string& lockName, int2 position) {
    if (!m_named) m_named.emplace();
    auto it = std::find_if(m_named->begin(), m_named->end(), [&](const auto& e) { return e.first == lockName; });
    if (it == m_named->end()) {
        m_named->emplace_back(lockName, std::vector<int2>{});
        // Adding an entry may move the vector's storage, so the iterator is taken again.
        it = std::prev(m_named->end());
    }
    // A name that was released has no list; locking under it again makes a new one in its old
    // place.
    if (!it->second) it->second.emplace();
    if (std::find(it->second->begin(), it->second->end(), position) == it->second->end())
        it->second->push_back(position);
}

void SlotLocks::Release(const std::string& lockName) {
    if (!m_named) return;
    // Only the list goes, so HasName still answers true afterwards.
    for (auto& entry : *m_named)
        if (entry.first == lockName) entry.second.reset();
}

bool SlotLocks::IsForceOccupy(int2 position) const {
    if (!m_named) return false;
    for (const auto& entry : *m_named)
        if (entry.second && std::find(entry.second->begin(), entry.second->end(), position) != entry.second->end())
            return true;
    return false;
}

bool SlotLocks::HasName(const std::string& lockName) const {
    if (!m_named) return false;
    return std::any_of(m_named->begin(), m_named->end(), [&](const auto& e) { return e.first == lockName; });
}

// Empties the tables without dropping them: HasWeakList keeps its answer, but the names are
// forgotten, unlike after Release.
void SlotLocks::Clear() {
    if (m_weak) m_weak->clear();
    if (m_named) m_named->clear();
}

} // namespace Match3
