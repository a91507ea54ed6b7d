#pragma once
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "src/board/ILiveContent.h"
#include "src/board/design/LevelParameter.h"
#include "src/board/extensions/SlotExtension.h"
#include "src/board/kit/int2.h"

namespace Engine {
class XmlElement;
}

namespace Match3 {

class ILevelExtension;

// The parameters of one level extension: level-wide ones and per-cell records. Per-cell reads go
// through an index by cell built on first use.
class LevelExtensionInfo {
public:
    explicit LevelExtensionInfo(ILevelExtension* owner = nullptr) : m_owner(owner) {}

    ILevelExtension* owner() const { return m_owner; }
    LevelParameters levelParameters;
    // A deque, so a record handed out stays where it is while others are appended.
    std::deque<SlotExtension> slotParameters;

    // The cell's record. Building the index first keeps only the first record of each cell; a cell
    // without one gets a new empty record, appended to list and index.
    SlotExtension& operator[](int2 coord);
    // None removes the cell's record; a value for another cell is ignored; otherwise the value
    // replaces any old record of the cell and is appended.
    void Set(int2 coord, const std::optional<SlotExtension>& value);
    // The first record of the cell, or nullptr; never adds one.
    SlotExtension* GetSlot(int2 coord);
    bool ContainsSlot(const std::function<bool(const SlotExtension&)>& test);
    SlotExtension* FindSlot(const std::function<bool(const SlotExtension&)>& test);
    void ClearSlots();
    // The next indexed read rebuilds the index.
    void Refresh() { m_indexed = false; }
    LevelExtensionInfo Clone() const;

    std::deque<SlotExtension>::iterator begin() { return slotParameters.begin(); }
    std::deque<SlotExtension>::iterator end() { return slotParameters.end(); }

    // Adds an "info" child to `parent` with a "slot" child per record, then a "level" child per
    // level parameter.
    void Serialize(Engine::XmlElement& parent) const;
    // Reads the "info" child of `parent` (nothing when there is none); throws FormatError on a
    // record that does not read, leaving this info as it was.
    void Deserialize(const Engine::XmlElement& parent);

private:
    void BuildIndex();

    ILevelExtension* m_owner;
    // Cell to position in `slotParameters`; positions, not pointers, since the list grows.
    std::map<int2, size_t> m_index;
    bool m_indexed = false;
};

// A board object that changes the field after it is built, driven by its parameters.
class ILevelExtension : public ILiveContent {
public:
    LevelExtensionInfo info{this};

    virtual void Setup(LevelExtensionInfo& info) = 0;
    virtual void Deserialize(const Engine::XmlElement& xml) { info.Deserialize(xml); }
    virtual void Serialize(Engine::XmlElement& xml) const { info.Serialize(xml); }
};

} // namespace Match3
