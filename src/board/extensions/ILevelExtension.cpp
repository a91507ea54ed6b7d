/*
 * Keeps a list of per-cell records in step with a map from cell to list position, and copies,
 * writes and reads that list. operator[], Set and ContainsSlot build the map when it is out of
 * date, while GetSlot and FindSlot scan the list itself. Code that edits `slotParameters` directly
 * after the map is built must call Refresh, or the stored positions can point at the wrong record.
 */
#include "src/board/extensions/ILevelExtension.h"

#include <algorithm>
#include <set>

#include "engine/io/Xml.h"

namespace Match3 {

void LevelExtensionInfo::BuildIndex() {
    // The first record of a cell wins: cells (1,1), (2,0), (1,1) leave two records, at positions 0
    // and 1.
    std::set<int2> seen;
    std::deque<SlotExtension> kept;
    for (SlotExtension& record : slotParameters)
        if (seen.insert(record.coord).second) kept.push_back(std::move(record));
    slotParameters = std::move(kept);
    m_index.clear();
    for (size_t i = 0; i < slotParameters.size(); ++i)
        m_index[slotParameters[i].coord] = i;
    m_indexed = true;
}

SlotExtension& LevelExtensionInfo::operator[](int2 coord) {
    if (!m_indexed) BuildIndex();
    auto it = m_index.find(coord);
    if (it != m_index.end()) return slotParameters[it->second];
    slotParameters.emplace_back(coord);
    m_index[coord] = slotParameters.size() - 1;
    return slotParameters.back();
}

void LevelExtensionInfo::Set(int2 coord, const std::optional<SlotExtension>& value) {
    if (value && value->coord != coord) return;
    if (!m_indexed) BuildIndex();
    // Erasing shifts the later records down, so the whole map is renumbered below. It can also
    // move records in memory, so references from operator[] must not be kept across this call.
    std::erase_if(slotParameters, [coord](const SlotExtension& r) { return r.coord == coord; });
    if (value) slotParameters.push_back(*value);
    m_index.clear();
    for (size_t i = 0; i < slotParameters.size(); ++i)
        m_index[slotParameters[i].coord] = i;
}

SlotExtension* LevelExtensionInfo::GetSlot(int2 coord) {
    for (SlotExtension& r : slotParameters)
        if (r.coord == coord) return &r;
    return nullptr;
}

// Tests records in the map's cell order, after duplicates are dropped; FindSlot goes in list order
// and sees duplicates too.
bool LevelExtensionInfo::ContainsSlot(const std::function<bool(const SlotExtension&)>& test) {
    if (!m_indexed) BuildIndex();
    for (const auto& [coord, index] : m_index)
        if (test(slotParameters[index])) return true;
    return false;
}

SlotExtension* LevelExtensionInfo::FindSlot(const std::function<bool(const SlotExtension&)>& test) {
    for (SlotExtension& r : slotParameters)
        if (test(r)) return &r;
    return nullptr;
}

void LevelExtensionInfo::ClearSlots() {
    slotParameters.clear();
    m_index.clear();
    m_indexed = false;
}

LevelExtensionInfo LevelExtensionInfo::Clone() const {
    // The copy keeps the same owner and starts without an index, so its first indexed read builds
    // one.
    LevelExtensionInfo copy(m_owner);
    for (const LevelParameter& p : levelParameters)
        copy.levelParameters.push_back(p.Clone());
    for (const SlotExtension& s : slotParameters)
        copy.slotParameters.push_back(s.Clone());
    return copy;
}

void LevelExtensionInfo::Serialize(Engine::XmlElement& parent) const {
    Engine::XmlElement& element = parent.AddChild("info");
    for (const SlotExtension& s : slotParameters)
        s.Serialize(element.AddChild("slot"));
    for (const LevelParameter& p : levelParameters)
        p.Serialize(element.AddChild("level"));
}

void LevelExtensionInfo::Deserialize(const Engine::XmlElement& parent) {
    const Engine::XmlElement* element = parent.FirstChild("info");
    if (!element) return;
    std::deque<SlotExtension> slots;
    for (const Engine::XmlElement* child : element->Children("slot")) {
        SlotExtension record;
        record.Deserialize(*child);
        slots.push_back(std::move(record));
    }
    LevelParameters level;
    for (const Engine::XmlElement* child : element->Children("level")) {
        LevelParameter p;
        p.Deserialize(*child);
        level.push_back(std::move(p));
    }
    slotParameters = std::move(slots);
    levelParameters = std::move(level);
    m_index.clear();
    m_indexed = false;
}

} // namespace Match3
