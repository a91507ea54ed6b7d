/*
 * Turns generator and element group records from parsed design nodes into objects and back into
 * text. Polymorphic entries go through IGeneratorGroup::Create, which picks the class from the
 * stored type name, and the chosen entry then parses its own fields. A group owns its entries
 * through unique_ptr, so copying a group clones each entry through the virtual Clone. Parse and
 * ToString of a record have to agree on field names and on how lists are stored, or a written
 * design no longer reads back the same.
 */
#include "src/board/design/GeneratorRecords.h"

#include "src/board/design/DesignNode.h"
#include "src/board/design/LevelDesign.h"
#include "src/board/design/RecordText.h"
#include "src/tables/Table.h"

namespace Match3 {

namespace {

// Casts each number without a range check, so an out-of-range colour number passes through
// unchanged. Order is kept because weights are matched to colours by position.
std::vector<ItemColor> ColorsOf(const std::vector<int>& numbers) {
    std::vector<ItemColor> colors;
    colors.reserve(numbers.size());
    for (int n : numbers)
        colors.push_back(static_cast<ItemColor>(n));
    return colors;
}

// The inverse of ColorsOf: colours go back to their numbers in the same order, so keys still line
// up with the values written beside them.
std::string ColorArray(const std::vector<ItemColor>& colors) {
    std::vector<int> numbers;
    numbers.reserve(colors.size());
    for (ItemColor c : colors)
        numbers.push_back(static_cast<int>(c));
    return RecordText::IntArray(numbers);
}

} // namespace

void GeneratorExtension::Parse(const DesignNode& node) {
    elementId = node.Int("elementId");
    amount = node.Int("amount");
    max = node.Int("max");
    min = node.Int("min");
}

std::string GeneratorExtension::ToString() const {
    return RecordText()
        .Int("elementId", elementId)
        .Int("amount", amount)
        .Int("max", max)
        .Int("min", min)
        .Finish();
}

// The match is exact and case-sensitive. Each string here has to equal the TypeName of the class
// it creates, since ToString writes that name and Parse brings it back here; a new subclass needs
// its own line.
std::unique_ptr<IGeneratorGroup> IGeneratorGroup::Create(const std::string& typeName) {
    if (typeName == "EleColorWeightGroup") return std::make_unique<EleColorWeightGroup>();
    if (typeName == "EleInnerWeightGroup") return std::make_unique<EleInnerWeightGroup>();
    if (typeName == "EleLayerWeightGroup") return std::make_unique<EleLayerWeightGroup>();
    return nullptr;
}

// Gives an empty string in three cases: the tables are not loaded yet, the element has no row, or
// the row has no name.
std::string IGeneratorGroup::GetName() const {
    if (!Table::Inited) return {};
    const auto* row = Table::MatchElement.Get(elementId);
    return row && row->name ? *row->name : std::string();
}

// Subclasses call this first for the two shared fields. The weight goes through the virtual
// setter, so an override of SetExtWeight would also see parsed values.
void IGeneratorGroup::Parse(const DesignNode& node) {
    elementId = node.Int("elementId");
    SetExtWeight(node.Int("ExtWeight"));
}

std::string IGeneratorGroup::ToString() const {
    return RecordText().Int("elementId", elementId).Int("ExtWeight", ExtWeight()).Finish();
}

void EleColorWeightGroup::Parse(const DesignNode& node) {
    IGeneratorGroup::Parse(node);
    keys = ColorsOf(node.IntArrayText("keys"));
    values = node.IntArrayText("values");
}

// The two lists are written as text fields holding an array, not as JSON arrays, because Parse
// reads them with IntArrayText.
std::string EleColorWeightGroup::ToString() const {
    return RecordText()
        .Text("thisType", TypeName())
        .Int("elementId", elementId)
        .Int("ExtWeight", ExtWeight())
        .Text("keys", ColorArray(keys))
        .Text("values", RecordText::IntArray(values))
        .Finish();
}

void EleInnerWeightGroup::Parse(const DesignNode& node) {
    IGeneratorGroup::Parse(node);
}

std::string EleInnerWeightGroup::ToString() const {
    return RecordText()
        .Text("thisType", TypeName())
        .Int("ExtWeight", ExtWeight())
        .Int("elementId", elementId)
        .Finish();
}

void EleLayerWeightGroup::Parse(const DesignNode& node) {
    IGeneratorGroup::Parse(node);
    OpenWeight = node.Int("OpenWeight");
    CloseWeight = node.Int("CloseWeight");
}

std::string EleLayerWeightGroup::ToString() const {
    return RecordText()
        .Text("thisType", TypeName())
        .Int("elementId", elementId)
        .Int("ExtWeight", ExtWeight())
        .Int("OpenWeight", OpenWeight)
        .Int("CloseWeight", CloseWeight)
        .Finish();
}

// A design with 4 colours gives keys 0, 1, 2, 3 and values 10, 10, 10, 10, so every colour starts
// equally likely. Only the address of the design is kept, so the design has to outlive the group
// or stay unused through it.
GeneratorGroup::GeneratorGroup(const LevelDesign& design_) : design(&design_) {
    for (int c = 0; c < design_.colorCount; ++c) {
        keys.push_back(static_cast<ItemColor>(c));
        values.push_back(10);
    }
}

// The extension entry is cloned through its virtual method, which keeps its real subclass. The
// design pointer is copied as it is, so the copy refers to the same design as its source.
GeneratorGroup::GeneratorGroup(const GeneratorGroup& other)
    : id(other.id), number(other.number), keys(other.keys), values(other.values),
      ExtGroup(other.ExtGroup ? other.ExtGroup->Clone() : nullptr), design(other.design),
      Inited(other.Inited), simpleChipId(other.simpleChipId) {}

// The copy is finished before this group changes, so an exception while cloning leaves the group
// as it was. The second step picks the move assignment, not this operator again.
GeneratorGroup& GeneratorGroup::operator=(const GeneratorGroup& other) {
    if (this != &other) {
        GeneratorGroup copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void GeneratorGroup::Parse(const DesignNode& node) {
    id = node.Int("id");
    number = node.Int("number");
    keys = ColorsOf(node.IntArrayText("keys"));
    values = node.IntArrayText("values");
    // Drops an entry left from an earlier parse, so a node with an empty type ends with no
    // extension.
    ExtGroup.reset();
    std::string type = node.Text("ExtGroupType");
    if (!type.empty()) {
        ExtGroup = IGeneratorGroup::Create(type);
        // Fail has to leave by throwing, because the next line uses ExtGroup without another
        // check. Unlike an unknown entry in an element group, an unknown extension type is not
        // skipped.
        if (!ExtGroup) node.Fail("ExtGroupType", "\"" + type + "\" names no extension group");
        ExtGroup->Parse(node.Object("ExtGroup"));
    }
}

std::string GeneratorGroup::ToString() const {
    RecordText text;
    text.Int("id", id)
        .Int("number", number)
        .Text("keys", ColorArray(keys))
        .Text("values", RecordText::IntArray(values))
        .Text("ExtGroupType", ExtGroup ? ExtGroup->TypeName() : "");
    // An entry of the base class has an empty type name, so its object is left out; Parse would
    // read the empty type as no extension anyway.
    if (ExtGroup && *ExtGroup->TypeName()) text.Object("ExtGroup", ExtGroup->ToString());
    return text.Finish();
}

// unique_ptr elements can't be copied, so each one is cloned in order, which keeps its subclass.
ElementGroup::ElementGroup(const ElementGroup& other)
    : id(other.id), number(other.number), design(other.design), isInit(other.isInit) {
    for (const auto& e : other.elements)
        elements.push_back(e->Clone());
}

ElementGroup& ElementGroup::operator=(const ElementGroup& other) {
    if (this != &other) {
        ElementGroup copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void ElementGroup::Parse(const DesignNode& node) {
    id = node.Int("id");
    number = node.Int("number");
    // Entries are appended below, so parsing into a used group would otherwise keep the old ones.
    elements.clear();
    for (const DesignNode& child : node.Array("elements")) {
        std::string type = child.Text("thisType");
        auto entry = IGeneratorGroup::Create(type);
        if (!entry) {
            // The note carries the path of the field, so the skipped entry can be found in the
            // file; the entries after it are still read.
            child.Note("\"" + child.PathOf("thisType") + "\": \"" + type +
                       "\" names no element group entry; skipped");
            continue;
        }
        entry->Parse(child);
        elements.push_back(std::move(entry));
    }
}

std::string ElementGroup::ToString() const {
    RecordText text;
    text.Int("id", id).Int("number", number);
    if (!elements.empty()) {
        std::vector<std::string> items;
        for (const auto& e : elements)
            items.push_back(e->ToString());
        text.Array("elements", items);
    }
    return text.Finish();
}

} // namespace Match3
