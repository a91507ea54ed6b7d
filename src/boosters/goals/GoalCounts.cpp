/*
 * Holds the arithmetic and the report texts of the collecting goals, free of board and screen.
 * CollectionCount follows a single number and ColorCounts a list of them, one per colour in
 * listing order. Both ProgressInfo methods also change state: they record the finishing move, so
 * when they are called affects later reports.
 */
#include "src/boosters/goals/GoalCounts.h"

#include <algorithm>

namespace Match3 {

std::string ColorName(ItemColor color) {
    switch (color) {
    case ItemColor::Red: return "Red";
    case ItemColor::Green: return "Green";
    case ItemColor::Blue: return "Blue";
    case ItemColor::Yellow: return "Yellow";
    case ItemColor::Purple: return "Purple";
    case ItemColor::Orange: return "Orange";
    case ItemColor::Uncolored: return "Uncolored";
    case ItemColor::Universal: return "Universal";
    default: return "Unknown";
    }
}

void CollectionCount::Start(int total) {
    count = totalCount = total;
    collectCount = 0;
    whenFinish = 0;
}

bool CollectionCount::Collect() {
    if (count < 1) return false;
    --count;
    ++collectCount;
    return true;
}

std::string CollectionCount::Info() const {
    return "{" + std::to_string(goalId) + ":" + std::to_string(count) + "}";
}

std::string CollectionCount::ProgressInfo(int move) {
    // The move is fixed by the first report after the target is met, not by the last piece. With a
    // total of 10 reached and first reported at move 17, a report at move 20 still says 17.
    if (collectCount >= totalCount && whenFinish == 0) whenFinish = move;
    return "{\"id\":" + std::to_string(goalId) + ",\"count\":" + std::to_string(collectCount) +
           ",\"move\":" + std::to_string(whenFinish >= 1 ? whenFinish : move) + "}";
}

// The pointer goes into the vector, so it must not be kept across a Set, which may reallocate the
// entries.
ColorCounts::Entry* ColorCounts::Find(ItemColor color) {
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.color == color; });
    return it == m_entries.end() ? nullptr : &*it;
}

const ColorCounts::Entry* ColorCounts::Find(ItemColor color) const {
    // The cast only shares the search; the other overload modifies nothing.
    return const_cast<ColorCounts*>(this)->Find(color);
}

void ColorCounts::Set(ItemColor color, int total) {
    // A colour set again keeps its place in the list, and its progress starts over.
    if (Entry* e = Find(color)) {
        e->remaining = e->total = total;
        e->usedMove = 0;
        return;
    }
    m_entries.push_back({color, total, total, 0});
}

int ColorCounts::Remaining(ItemColor color) const {
    const Entry* e = Find(color);
    return e ? e->remaining : 0;
}

bool ColorCounts::Collect(ItemColor color) {
    Entry* e = Find(color);
    if (!e || e->remaining < 1) return false;
    --e->remaining;
    return true;
}

// A list without entries counts as done, because none_of is true for an empty range.
bool ColorCounts::Done() const {
    return std::none_of(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.remaining > 0; });
}

std::string ColorCounts::Info() const {
    std::string text = "{";
    for (const Entry& e : m_entries) {
        // Size 1 means only the opening brace is there, so the first entry gets no comma.
        if (text.size() > 1) text += ",";
        text += "\"" + ColorName(e.color) + "\":" + std::to_string(e.remaining);
    }
    return text + "}";
}

std::string ColorCounts::ProgressInfo(int move) {
    for (Entry& e : m_entries)
        if (e.remaining == 0 && e.usedMove == 0) e.usedMove = move;
    std::string text = "[";
    for (const Entry& e : m_entries) {
        // The colour is quoted so the report stays JSON, as the collection goals' reports are.
        text += "{\"color\":\"" + ColorName(e.color) + "\",\"count\":" + std::to_string(e.total - e.remaining) +
                ",\"move\":" + std::to_string(e.usedMove >= 1 ? e.usedMove : move) + "},";
    }
    // Drops the comma after the last entry; an empty list has none and gives "[]".
    if (text.size() > 1) text.pop_back();
    return text + "]";
}

} // namespace Match3
