#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "src/board/ItemColor.h"
#include "src/board/design/GeneratorRecords.h"
#include "src/board/kit/int2.h"

namespace Engine {
class XmlElement;
}

namespace Match3 {

class DesignNode;

// Settings of a colour-changing element: whether it draws its colours from a list, and the list.
struct DiscolorElementExtension {
    bool activeDiscolorRandom = false;
    int randomListCount = 0;
    std::vector<int> randomList;
    GeneratorGroup discolorElementOfGroup;

    // None when the count is not positive or the list is empty; else the entries in 0..5, in order.
    std::vector<ItemColor> RandomItemColorList() const;
    void Parse(const DesignNode& node);
    std::string ToString() const;
};

// A named value carried by designs, goals and slot contents. One record holds every kind of value;
// readers pick the view they need (`Int`, `Bool`, `ItemColor`, ...).
struct LevelParameter {
    std::string name;
    float Float = 0;
    ::ItemColor ItemColor = ::ItemColor::Unknown;
    int2 Coordinate;
    std::string Text;
    int Direction = 1;
    DiscolorElementExtension discolorExtension;

    LevelParameter() = default;
    explicit LevelParameter(std::string name_) : name(std::move(name_)) {}

    // `Float` rounded to the nearest integer, ties to even.
    int Int() const;
    void SetInt(int value) { Float = static_cast<float>(value); }
    bool Bool() const { return Float == 1.0f; }
    void SetBool(bool value) { Float = value ? 1.0f : 0.0f; }

    LevelParameter Clone() const { return *this; }

    // The JSON form of level files; a missing "Direction" reads 0.
    void Deserialize(const DesignNode& node);
    std::string ToString() const;
    // The XML form of level extensions: attributes name, value, coord, color and the text.
    void Serialize(Engine::XmlElement& element) const;
    // Throws FormatError on an attribute that does not read as its kind.
    void Deserialize(const Engine::XmlElement& element);
};

using LevelParameters = std::vector<LevelParameter>;

// The parameter of that name; a missing one is appended with defaults (later writes include it).
LevelParameter& ParameterNamed(LevelParameters& parameters, std::string_view name);
// The parameter of that name, or nullptr; never adds.
const LevelParameter* FindParameter(const LevelParameters& parameters, std::string_view name);

} // namespace Match3
