/*
 * Stores the slots in one vector in the order they were added, with two indexes from cell to
 * vector position: a tree that is always complete and a flat grid for quick lookups. Lookups use
 * the grid whenever it is not empty and the tree otherwise. Every change to the entries must
 * therefore update both.
 */
#include "src/board/SlotMap.h"

#include "src/board/Slot.h"

#include <algorithm>

namespace Match3 {

namespace {
// A box of 256 by 256 cells just fits; one column more leaves the lookups to the tree.
constexpr long long kMaxGridCells = 1 << 16;
}

int SlotMap::IndexOf(int2 position) const {
    if (!m_grid.empty()) {
        const long long dx = static_cast<long long>(position.x) - m_gridMin.x;
        const long long dy = static_cast<long long>(position.y) - m_gridMin.y;
        // Outside the box the answer is final and the tree is not asked, which is right only while
        // the grid covers every entry.
        if (dx < 0 || dy < 0 || dx >= m_gridWidth || dy >= m_gridHeight) return -1;
        return m_grid[static_cast<size_t>(dy * m_gridWidth + dx)];
    }
    auto it = m_index.find(position);
    return it == m_index.end() ? -1 : static_cast<int>(it->second);
}

void SlotMap::RebuildGrid() {
    // Emptied before the early returns below, since an empty grid is what sends IndexOf to the
    // tree.
    m_grid.clear();
    m_gridWidth = m_gridHeight = 0;
    if (m_entries.empty()) return;
    long long minX = m_entries.front().first.x, maxX = minX;
    long long minY = m_entries.front().first.y, maxY = minY;
    for (const auto& entry : m_entries) {
        minX = std::min<long long>(minX, entry.first.x);
        maxX = std::max<long long>(maxX, entry.first.x);
        minY = std::min<long long>(minY, entry.first.y);
        maxY = std::max<long long>(maxY, entry.first.y);
    }
    const long long width = maxX - minX + 1, height = maxY - minY + 1;
    if (width * height > kMaxGridCells) return; // the tree serves alone
    m_gridMin = int2(static_cast<int>(minX), static_cast<int>(minY));
    m_gridWidth = static_cast<int>(width);
    m_gridHeight = static_cast<int>(height);
    m_grid.assign(static_cast<size_t>(width * height), -1);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const int2 p = m_entries[i].first;
        // Cells lie row by row from the lowest corner: with the corner at (2, 1) and a width of 5,
        // cell (4, 3) is at 2 * 5 + 2 = 12.
        m_grid[static_cast<size_t>((p.y - m_gridMin.y) * static_cast<long long>(m_gridWidth) + (p.x - m_gridMin.x))] =
            static_cast<int>(i);
    }
}

Slot* SlotMap::Get(int2 position) const {
    const int index = IndexOf(position);
    // Null also comes back for a listed cell whose slot has been destroyed, so Contains can be
    // true where Get gives null.
    return index < 0 ? nullptr : m_entries[static_cast<size_t>(index)].second.Get();
}

void SlotMap::Set(int2 position, Slot* slot) {
    auto it = m_index.find(position);
    if (it != m_index.end()) {
        m_entries[it->second].second = Engine::Handle<Slot>(slot);
        return;
    }
    m_index.emplace(position, m_entries.size());
    m_entries.emplace_back(position, Engine::Handle<Slot>(slot));
    const long long dx = static_cast<long long>(position.x) - m_gridMin.x;
    const long long dy = static_cast<long long>(position.y) - m_gridMin.y;
    // A new cell inside the box needs one write; one outside it, or an empty grid, needs a
    // rebuild.
    if (!m_grid.empty() && dx >= 0 && dy >= 0 && dx < m_gridWidth && dy < m_gridHeight)
        m_grid[static_cast<size_t>(dy * m_gridWidth + dx)] = static_cast<int>(m_entries.size() - 1);
    else
        RebuildGrid();
}

void SlotMap::Erase(int2 position) {
    auto it = m_index.find(position);
    if (it == m_index.end()) return;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(it->second));
    m_index.clear();
    // Removing an entry moves all later ones down by one, so their stored positions are made
    // again.
    for (size_t i = 0; i < m_entries.size(); ++i) m_index.emplace(m_entries[i].first, i);
    RebuildGrid();
}

void SlotMap::Clear() {
    m_entries.clear();
    m_index.clear();
    RebuildGrid();
}

std::vector<Slot*> SlotMap::Slots() const {
    std::vector<Slot*> out;
    out.reserve(m_entries.size());
    for (const auto& entry : m_entries)
        if (Slot* slot = entry.second.Get()) out.push_back(slot);
    return out;
}

} // namespace Match3
