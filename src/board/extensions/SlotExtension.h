#pragma once
#include <string_view>

#include "src/board/design/LevelParameter.h"
#include "src/board/kit/int2.h"

namespace Engine {
class XmlElement;
}

namespace Match3 {

// The parameters a level extension keeps for one cell.
class SlotExtension {
public:
    int2 coord;
    LevelParameters parameters;

    SlotExtension() = default;
    explicit SlotExtension(int2 coord_) : coord(coord_) {}

    // Appends a default parameter of the name when there is none.
    LevelParameter& operator[](std::string_view name) { return ParameterNamed(parameters, name); }
    bool HasParameter(std::string_view name) const { return FindParameter(parameters, name) != nullptr; }
    SlotExtension Clone() const { return *this; }
    static int2 GetInt2(int x, int y) { return {x, y}; }

    // "coord" and one "param" child per parameter.
    void Serialize(Engine::XmlElement& element) const;
    // Throws FormatError on a coordinate or parameter that does not read.
    void Deserialize(const Engine::XmlElement& element);
};

} // namespace Match3
