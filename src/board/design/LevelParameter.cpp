/*
 * Converts named parameters between memory and two stored forms: design nodes with matching record
 * text, and XML elements. The XML form carries the name, value, coordinate, colour and text, so
 * the direction and the discolor extension are not kept by it. The two lookups at the end scan a
 * list from the front, so with duplicate names the first one wins.
 */
#include "src/board/design/LevelParameter.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/io/Xml.h"
#include "src/board/design/DesignNode.h"
#include "src/board/design/RecordText.h"
#include "src/board/kit/FormatError.h"

namespace Match3 {

std::vector<ItemColor> DiscolorElementExtension::RandomItemColorList() const {
    std::vector<ItemColor> colors;
    // The count works only as a switch and does not limit the result. With a count of 1 and the
    // list 0, 7, 3 the result is colours 0 and 3, because 7 is out of range and dropped.
    if (randomListCount <= 0 || randomList.empty()) return colors;
    for (int n : randomList)
        if (n >= 0 && n <= 5) colors.push_back(static_cast<ItemColor>(n));
    return colors;
}

void DiscolorElementExtension::Parse(const DesignNode& node) {
    activeDiscolorRandom = node.Bool("activeDiscolorRandom");
    randomListCount = node.Int("randomListCount");
    // The list and the group keep their present values when their keys are absent, so parsing into
    // a used object can leave earlier data in them.
    if (node.Has("randomList")) randomList = node.IntArrayText("randomList");
    if (node.Has("discolorElementOfGroup"))
        discolorElementOfGroup.Parse(node.Object("discolorElementOfGroup"));
}

std::string DiscolorElementExtension::ToString() const {
    return RecordText()
        .Bool("activeDiscolorRandom", activeDiscolorRandom)
        .Int("randomListCount", randomListCount)
        .Text("randomList", RecordText::IntArray(randomList))
        .Object("discolorElementOfGroup", discolorElementOfGroup.ToString())
        .Finish();
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Results beyond the int range
// are clamped, since casting such a double to int is undefined.
int LevelParameter::Int() const {
    double rounded = std::nearbyint(static_cast<double>(Float)); // the default mode rounds ties to even
    // The negated comparison also catches NaN, which fails every comparison, so NaN yields the
    // smallest int instead of reaching the cast.
    if (!(rounded >= std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (rounded > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

void LevelParameter::Deserialize(const DesignNode& node) {
    name = node.Text("name");
    Float = node.Float("Float");
    Coordinate = node.Coordinate("Coordinate");
    ItemColor = node.Color("ItemColor");
    Text = node.Text("Text");
    Direction = node.Int("Direction");
    discolorExtension.Parse(node.Object("discolorExtension"));
}

std::string LevelParameter::ToString() const {
    // A colour value without a name is written as its number, so the null pointer never reaches
    // std::string.
    const char* color = ColorName(ItemColor);
    return RecordText()
        .Text("name", name)
        .Float("Float", Float)
        .Text("ItemColor", color ? std::string(color) : std::to_string(static_cast<int>(ItemColor)))
        .Text("Coordinate", Coordinate.ToString())
        .Text("Text", Text)
        .Int("Direction", Direction)
        .Object("discolorExtension", discolorExtension.ToString())
        .Finish();
}

void LevelParameter::Serialize(Engine::XmlElement& element) const {
    element.SetAttribute("name", name);
    element.SetAttribute("value", RecordText::FormatFloat(Float));
    element.SetAttribute("coord", Coordinate.ToString());
    element.SetAttribute("color", std::to_string(static_cast<int>(ItemColor)));
    element.SetText(Text);
}

// An absent attribute leaves its field as it was, while the text is overwritten every time. Fields
// are assigned one by one, so a FormatError on a later attribute leaves the earlier ones already
// changed.
void LevelParameter::Deserialize(const Engine::XmlElement& element) {
    if (const std::string* v = element.GetAttribute("name")) name = *v;
    if (const std::string* v = element.GetAttribute("value")) {
        // strtof sets errno on a range error but does not reset it on success, so an old ERANGE
        // would make a good value look bad.
        errno = 0;
        char* end = nullptr;
        float f = std::strtof(v->c_str(), &end);
        // Empty text needs its own test because strtof then stops at the terminator, just as after
        // a full parse. "1.5x" fails on the leftover x, while "inf" and "nan" parse completely and
        // are refused by isfinite.
        if (v->empty() || *end != '\0' || errno == ERANGE || !std::isfinite(f))
            throw FormatError("the parameter value \"" + *v + "\" is not a number");
        Float = f;
    }
    if (const std::string* v = element.GetAttribute("coord")) Coordinate = int2::Parse(*v);
    if (const std::string* v = element.GetAttribute("color")) {
        ::ItemColor color;
        // Only digits and minus signs get through to ParseColorName, so a colour written by name
        // is refused in this form.
        bool digits = !v->empty() && v->find_first_not_of("-0123456789") == std::string::npos;
        if (!digits || !ParseColorName(*v, color))
            throw FormatError("the parameter colour \"" + *v + "\" is not a number");
        ItemColor = color;
    }
    Text = element.Text();
}

LevelParameter& ParameterNamed(LevelParameters& parameters, std::string_view name) {
    for (LevelParameter& p : parameters)
        if (p.name == name) return p;
    // Appending may reallocate the vector, so references and pointers obtained earlier from the
    // same list must not be used after a call that adds a name.
    parameters.emplace_back(std::string(name));
    return parameters.back();
}

const LevelParameter* FindParameter(const LevelParameters& parameters, std::string_view name) {
    for (const LevelParameter& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

} // namespace Match3
