#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "src/board/ItemColor.h"

namespace Match3 {

// The name a colour is written with in goal texts ("Red"); "Unknown" for a value outside the list.
std::string ColorName(ItemColor color);

// What a collection goal has counted: the remaining count down from its target, what was collected
// and the move at which it was first reported done. Plain data, so the goal's texts and its finish
// rule are checked without a board.
struct CollectionCount {
    int goalId = 0;
    int count = 0;        // remaining
    int totalCount = 0;   // the "count" parameter
    int collectCount = 0; // collected so far
    int whenFinish = 0;   // move first reported done; 0 while not

    void Start(int total);
    // One more matching piece; false (nothing changes) once the count is used up.
    bool Collect();
    bool Done() const { return count < 1; }
    // "{id:remaining}".
    std::string Info() const;
    // {"id":..,"count":..,"move":..}; the first call that finds the goal done fixes the move.
    std::string ProgressInfo(int move);
};

// The per-colour counts of a colour goal, in the order the design lists its colours.
class ColorCounts {
public:
    struct Entry {
        ItemColor color = ItemColor::Unknown;
        int remaining = 0;
        int total = 0;
        int usedMove = 0;
    };

    // Adds (or, for a colour listed twice, replaces) one colour's target.
    void Set(ItemColor color, int total);
    // Remaining of a colour; 0 for a colour the goal does not list.
    int Remaining(ItemColor color) const;
    // One chip of `color` collected: false, and nothing changes, when the colour has nothing left.
    bool Collect(ItemColor color);
    bool Done() const;
    const std::vector<Entry>& Entries() const { return m_entries; }
    // {"Red":5,"Blue":3} in listing order.
    std::string Info() const;
    // [{"color":"Red","count":2,"move":17},...]: colours that reached exactly 0 get the move fixed.
    std::string ProgressInfo(int move);

private:
    Entry* Find(ItemColor color);
    const Entry* Find(ItemColor color) const;
    std::vector<Entry> m_entries;
};

} // namespace Match3
