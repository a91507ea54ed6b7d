#pragma once
#include <string>
#include <string_view>

#include "src/board/design/LevelParameter.h"

namespace Match3 {

class ISlotContent;

// One content entry of a slot in a design: which template, which element, on which layer of the slot,
// with its named parameters.
class SlotContent {
public:
    enum class Type { Chip = 0, ChipModifier = 1, Block = 2, Modifier = 3, Cage = 4, Mask = 5, Unknown = 6 };

    std::string name;
    int elementId = 0;
    Type type = Type::Unknown;
    std::string sign;
    std::string modifier;
    int layer = 0;
    LevelParameters parameters;

    SlotContent() = default;
    // `layer` starts as the element table's layer for the id, or 1 without a row.
    SlotContent(int elementId, std::string name, Type type);

    LevelParameter& operator[](std::string_view parameterName) {
        return ParameterNamed(parameters, parameterName);
    }
    bool HasParameter(std::string_view parameterName) const {
        return FindParameter(parameters, parameterName) != nullptr;
    }

    SlotContent Clone() const { return *this; }
    void Parse(const DesignNode& node);
    std::string ToString() const;

    static const char* TypeName(Type type);
    // false when the text names no type.
    static bool ParseType(std::string_view text, Type& type);
    // The kind of a live piece; none gives Unknown.
    static Type GetContentType(const ISlotContent* content);
    // The element table's layer for an element id, 1 when there is no row (or no table yet).
    static int DefaultLayer(int elementId);
};

} // namespace Match3
