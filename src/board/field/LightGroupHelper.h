#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "src/board/kit/int2.h"

namespace Match3 {

// The light groups of one board: per group id its member positions (in the order they were added)
// with a closed flag each. When the last light of a group goes out, the group is handed to
// `onGroupClosed` once and forgotten.
class LightGroupHelper {
public:
    using Members = std::vector<std::pair<int2, bool>>;
    // Group id and members in insertion order; the order of first appearance decides which group a
    // shared position closes in.
    using Groups = std::vector<std::pair<int, Members>>;

    // Creates the group when missing and marks the position open (added once per group).
    void Add(int groupId, int2 position);
    // The light at `position` went out, in the first group that holds it. Returns the id of the group
    // this completed, or -1.
    int CloseOne(int2 position);

    const Groups& LightGroups() const { return m_groups; }
    // Positions of a group in its order; empty when there is no such group.
    std::vector<int2> Positions(int groupId) const;

    // Called with the group id and its positions when a group has closed, before it is forgotten.
    std::function<void(int groupId, const std::vector<int2>& positions)> onGroupClosed;

private:
    Groups m_groups;
};

} // namespace Match3
