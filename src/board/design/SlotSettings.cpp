/*
 * Keeps the contents of one board slot as an ordered list and finds entries by type or name,
 * taking the first match. The chip, block and cage setters all go through Replace, which also
 * makes the list hold at most one entry of that type. Pointers handed out by the lookups point
 * into the list and stop being valid once it changes.
 */
#include "src/board/design/SlotSettings.h"

#include <algorithm>
#include <optional>

#include "src/board/design/DesignNode.h"
#include "src/board/design/RecordText.h"

namespace Match3 {

const SlotContent* SlotSettings::FirstOf(SlotContent::Type type) const {
    for (const SlotContent& c : content)
        if (c.type == type) return &c;
    return nullptr;
}

void SlotSettings::Replace(SlotContent::Type type, const SlotContent* value) {
    std::optional<SlotContent> kept;
    if (value) {
        // The copy has to be made before the erase below, which would shift or destroy the entry
        // behind the pointer. Clone relies on this when it passes copy.chip() back to SetChip.
        kept = *value; // the value may live in this very list
        kept->type = type;
    }
    // With a null value only this removal happens, which is how a type is cleared from the slot.
    std::erase_if(content, [type](const SlotContent& c) { return c.type == type; });
    if (kept) content.push_back(std::move(*kept));
}

const SlotContent* SlotSettings::GetSlotContent(std::string_view name) const {
    for (const SlotContent& c : content)
        if (c.name == name) return &c;
    return nullptr;
}

SlotContent* SlotSettings::GetSlotContent(std::string_view name) {
    for (SlotContent& c : content)
        if (c.name == name) return &c;
    return nullptr;
}

SlotSettings SlotSettings::Clone() const {
    SlotSettings copy(position);
    for (const SlotContent& c : content)
        copy.content.push_back(c.Clone());
    // Block A, chip B, cage C, chip D becomes A, C, B after the first call and C, B, A after the
    // second. A missing chip or block passes null and changes nothing.
    copy.SetChip(copy.chip());
    copy.SetBlock(copy.block());
    return copy;
}

void SlotSettings::Parse(const DesignNode& node) {
    position = node.Coordinate("position");
    content.clear();
    for (const DesignNode& child : node.Array("content")) {
        SlotContent entry;
        entry.Parse(child);
        content.push_back(std::move(entry));
    }
}

std::string SlotSettings::ToString() const {
    std::vector<std::string> items;
    for (const SlotContent& c : content)
        items.push_back(c.ToString());
    return RecordText().Text("position", position.ToString()).Array("content", items).Finish();
}

} // namespace Match3
