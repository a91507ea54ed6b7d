/*
 * Describes one entry of a slot, reads it from a design node and writes it as record text. Type
 * names are translated through one table in both directions, and live board pieces are classified
 * by their interfaces. An entry constructed from an element id takes its layer from the element
 * table, while a parsed entry takes the layer stored in the node.
 */
#include "src/board/design/SlotContent.h"

#include "src/board/IBlock.h"
#include "src/board/IChip.h"
#include "src/board/ISlotMask.h"
#include "src/board/ISlotModifier.h"
#include "src/board/design/DesignNode.h"
#include "src/board/design/RecordText.h"
#include "src/tables/Table.h"

namespace Match3 {

namespace {
// The position of a name is the numeric value of its Type, so this list must keep the order of the
// enum. The bound 6 in TypeName and ParseType must change along with it.
constexpr const char* kTypeNames[] = {"Chip", "ChipModifier", "Block", "Modifier", "Cage", "Mask", "Unknown"};
}

SlotContent::SlotContent(int elementId_, std::string name_, Type type_)
    : name(std::move(name_)), elementId(elementId_), type(type_), layer(DefaultLayer(elementId_)) {}

int SlotContent::DefaultLayer(int elementId) {
    if (!Table::Inited) return 1;
    // A lookup that throws a standard exception counts the same as a missing row, so the caller
    // gets layer 1 in both cases.
    try {
        const auto* row = Table::MatchElement.Get(elementId);
        return row ? row->layer : 1;
    } catch (const std::exception&) {
        return 1;
    }
}

const char* SlotContent::TypeName(Type type) {
    int index = static_cast<int>(type);
    // The range test covers enum values cast from arbitrary integers, which would otherwise index
    // past the table.
    return index >= 0 && index <= 6 ? kTypeNames[index] : "Unknown";
}

// The match is exact, including case, and the word "Unknown" is itself accepted. On failure the
// output keeps its previous value.
bool SlotContent::ParseType(std::string_view text, Type& type) {
    for (int i = 0; i <= 6; ++i) {
        if (text == kTypeNames[i]) {
            type = static_cast<Type>(i);
            return true;
        }
    }
    return false;
}

SlotContent::Type SlotContent::GetContentType(const ISlotContent* content) {
    if (!content) return Type::Unknown;
    // The first matching interface decides, so the order matters for a piece that implements
    // several. ChipModifier and Cage are never returned from here.
    if (dynamic_cast<const IChip*>(content)) return Type::Chip;
    if (dynamic_cast<const IBlock*>(content)) return Type::Block;
    if (dynamic_cast<const ISlotModifier*>(content)) return Type::Modifier;
    if (dynamic_cast<const ISlotMask*>(content)) return Type::Mask;
    return Type::Unknown;
}

void SlotContent::Parse(const DesignNode& node) {
    elementId = node.Int("elementId");
    name = node.Text("name");
    std::string typeText = node.Text("type");
    if (!ParseType(typeText, type)) node.Fail("type", "\"" + typeText + "\" names no content type");
    modifier = node.Text("modifier");
    layer = node.Int("layer");
    parameters.clear();
    for (const DesignNode& child : node.Array("parameters")) {
        LevelParameter parameter;
        parameter.Deserialize(child);
        parameters.push_back(std::move(parameter));
    }
}

std::string SlotContent::ToString() const {
    std::vector<std::string> items;
    for (const LevelParameter& p : parameters)
        items.push_back(p.ToString());
    return RecordText()
        .Text("name", name)
        .Int("elementId", elementId)
        .Text("type", TypeName(type))
        .Text("modifier", modifier)
        .Int("layer", layer)
        .Array("parameters", items)
        .Finish();
}

} // namespace Match3
