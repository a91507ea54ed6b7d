#include "src/board/SlotMap.h"

#include "src/board/Slot.h"

namespace Match3 {

Slot* SlotMap::Get(int2 position) const {
    auto it = m_index.find(position);
    return it == m_index.end() ? nullptr : m_entries[it->second].second.Get();
}

void SlotMap::Set(int2 position, Slot* slot) {
    auto it = m_index.find(position);
    if (it != m_index.end()) {
        m_entries[it->second].second = Engine::Handle<Slot>(slot);
        return;
    }
    m_index.emplace(position, m_entries.size());
    m_entries.emplace_back(position, Engine::Handle<Slot>(slot));
}

void SlotMap::Erase(int2 position) {
    auto it = m_index.find(position);
    if (it == m_index.end()) return;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(it->second));
    m_index.clear();
    for (size_t i = 0; i < m_entries.size(); ++i) m_index.emplace(m_entries[i].first, i);
}

void SlotMap::Clear() {
    m_entries.clear();
    m_index.clear();
}

std::vector<Slot*> SlotMap::Slots() const {
    std::vector<Slot*> out;
    out.reserve(m_entries.size());
    for (const auto& entry : m_entries)
        if (Slot* slot = entry.second.Get()) out.push_back(slot);
    return out;
}

} // namespace Match3
