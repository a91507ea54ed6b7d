/*
 * Keeps a closed flag for each light of each group and reports the moment a group has no open
 * light left. Add fills the lists, CloseOne sets flags, fires the callback and drops the finished
 * group.
 */
#include "src/board/field/LightGroupHelper.h"

#include <algorithm>

namespace Match3 {

void LightGroupHelper::Add(int groupId, int2 position) {
    auto group =
        std::find_if(m_groups.begin(), m_groups.end(), [&](const auto& g) { return g.first == groupId; });
    if (group == m_groups.end()) {
        m_groups.emplace_back(groupId, Members{});
        // emplace_back invalidates the end iterator held in `group`, so the new last element is
        // fetched again.
        group = std::prev(m_groups.end());
    }
    auto& members = group->second;
    auto member =
        std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.first == position; });
    if (member == members.end())
        members.emplace_back(position, false);
    else
        member->second = false;
}

int LightGroupHelper::CloseOne(int2 position) {
    for (auto group = m_groups.begin(); group != m_groups.end(); ++group) {
        auto& members = group->second;
        auto member =
            std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.first == position; });
        if (member == members.end()) continue;
        member->second = true;
        // Only the first group holding the position is touched. A position shared by groups 3 and
        // 5 keeps matching group 3 until that group completes and is erased; the next close there
        // reaches group 5.
        if (!std::all_of(members.begin(), members.end(), [](const auto& m) { return m.second; })) return -1;
        const int id = group->first;
        // Copied out because the erase below destroys `members`.
        std::vector<int2> positions;
        for (const auto& m : members)
            positions.push_back(m.first);
        // Forgotten before the hits go out, so a hit that closes another light of this group again
        // cannot complete it a second time.
        m_groups.erase(group);
        if (onGroupClosed) onGroupClosed(id, positions);
        return id;
    }
    return -1;
}

std::vector<int2> LightGroupHelper::Positions(int groupId) const {
    std::vector<int2> out;
    for (const auto& [id, members] : m_groups)
        if (id == groupId)
            for (const auto& m : members)
                out.push_back(m.first);
    return out;
}

} // namespace Match3
