#pragma once
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "src/board/FallingRules.h"
#include "src/board/kit/int2.h"

namespace Match3 {

class Slot;

// The board-wide map from cell to slot. It walks its entries in the order they were added, so
// whatever iterates the board decides the same way on every run; an entry whose slot has been
// destroyed reads as none.
class SlotMap {
public:
    using Entry = std::pair<int2, Engine::Handle<Slot>>;

    Slot* Get(int2 position) const;
    bool Contains(int2 position) const { return IndexOf(position) >= 0; }
    // Adds the slot, or replaces the slot of a cell already listed (keeping its place).
    void Set(int2 position, Slot* slot);
    void Erase(int2 position);
    void Clear();
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_entries.end(); }
    // The live slots in order.
    std::vector<Slot*> Slots() const;

private:
    // The entry of a cell, or -1.
    int IndexOf(int2 position) const;
    void RebuildGrid();

    std::vector<Entry> m_entries;
    std::map<int2, size_t, CellOrder> m_index;
    // A dense copy of the index over the cells' bounding box: falling chips ask for their cells every
    // frame, and the tree lookup was the largest cost of a frame. Left empty when the box is too large.
    std::vector<int> m_grid;
    int2 m_gridMin;
    int m_gridWidth = 0;
    int m_gridHeight = 0;
};

} // namespace Match3
