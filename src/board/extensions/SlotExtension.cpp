/*
 * Writes one cell's record as a coordinate attribute with parameter children, and reads it back in
 * the same shape.
 */
#include "src/board/extensions/SlotExtension.h"

#include "engine/io/Xml.h"
#include "src/board/kit/FormatError.h"

namespace Match3 {

void SlotExtension::Serialize(Engine::XmlElement& element) const {
    element.SetAttribute("coord", coord.ToString());
    for (const LevelParameter& p : parameters)
        p.Serialize(element.AddChild("param"));
}

void SlotExtension::Deserialize(const Engine::XmlElement& element) {
    const std::string* text = element.GetAttribute("coord");
    if (!text) throw FormatError("a slot record without \"coord\"");
    coord = int2::Parse(*text);
    // Cleared only once the coordinate has parsed. A bad parameter further on leaves this record
    // half read, which LevelExtensionInfo::Deserialize tolerates by reading into a local record.
    parameters.clear();
    for (const Engine::XmlElement* child : element.Children("param")) {
        LevelParameter p;
        p.Deserialize(*child);
        parameters.push_back(std::move(p));
    }
}

} // namespace Match3
