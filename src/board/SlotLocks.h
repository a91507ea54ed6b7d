#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "src/board/kit/int2.h"

namespace Match3 {

// The two kinds of slot locks that keep falling chips (and refills) out of cells an effect is still
// working on. Weak locks are anonymous positions: the first release of a position frees it for every
// holder. Named locks belong to an effect: releasing one name never frees a cell another name holds.
// A plain value, so the lock rules are tested without a board; `Slot` keeps the board's one instance.
class SlotLocks {
public:
    // Weak locks.
    void Occupy(int2 position);
    void Release(int2 position);
    bool IsWeakOccupied(int2 position) const;
    // The weak list is dropped when a new field is linked and made again by the next lock.
    void DropWeak() { m_weak.reset(); }
    bool HasWeakList() const { return m_weak.has_value(); }

    // Named locks. A released name keeps its key with no list.
    void ForceOccupy(const std::string& lockName, int2 position);
    void Release(const std::string& lockName);
    bool IsForceOccupy(int2 position) const;
    bool HasName(const std::string& lockName) const;

    bool IsOccupied(int2 position) const { return IsWeakOccupied(position) || IsForceOccupy(position); }
    // Both tables empty (end of a level session).
    void Clear();

private:
    std::optional<std::vector<int2>> m_weak;
    // Insertion-ordered, so whatever walks the names sees them in the order they were first used.
    std::optional<std::vector<std::pair<std::string, std::optional<std::vector<int2>>>>> m_named;
};

} // namespace Match3
