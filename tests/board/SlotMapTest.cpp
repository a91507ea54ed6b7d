#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "src/board/Slot.h"
#include "src/board/SlotMap.h"

namespace {

using Match3::int2;
using Match3::Slot;
using Match3::SlotMap;

// Cells of every kind a board or a tool may add: a plain board, cells below zero, and a cell so far
// away that the map must answer without its dense grid. Each is found, nothing else is, and the order
// of addition is kept through a replacement and an erase.
TEST(SlotMapTest, FindsEveryCellItHoldsAndNoOtherWhereverTheCellsLie) {
    Engine::Runtime runtime;
    struct Case {
        const char* name;
        std::vector<int2> cells;
    };
    const Case cases[] = {
        {"a 3x3 board", {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}},
        {"cells below zero", {{-2, -1}, {0, 0}, {-1, 3}}},
        {"a cell far away", {{0, 0}, {1, 0}, {100000, 100000}, {-100000, 5}}},
    };
    for (const Case& c : cases) {
        SlotMap map;
        std::vector<Slot*> slots;
        for (int2 cell : c.cells) {
            Slot* slot = Engine::GameObject::Create("Slot")->AddComponent<Slot>();
            slots.push_back(slot);
            map.Set(cell, slot);
        }
        for (size_t i = 0; i < c.cells.size(); ++i) EXPECT_EQ(map.Get(c.cells[i]), slots[i]) << c.name;
        for (int2 absent : {int2(7, 7), int2(-3, -3), int2(3, 0), int2(0, 3)})
            EXPECT_EQ(map.Get(absent), nullptr) << c.name;

        // Replacing keeps the cell's place; erasing the first cell moves the others up.
        Slot* other = Engine::GameObject::Create("Slot")->AddComponent<Slot>();
        map.Set(c.cells.back(), other);
        map.Erase(c.cells.front());
        EXPECT_FALSE(map.Contains(c.cells.front())) << c.name;
        EXPECT_EQ(map.Get(c.cells.back()), other) << c.name;
        EXPECT_EQ(map.size(), c.cells.size() - 1) << c.name;
        EXPECT_EQ(map.begin()->first, c.cells[1]) << c.name;
        for (size_t i = 1; i + 1 < c.cells.size(); ++i) EXPECT_EQ(map.Get(c.cells[i]), slots[i]) << c.name;
        map.Clear();
        EXPECT_EQ(map.Get(c.cells[1]), nullptr) << c.name;
    }
}

} // namespace
