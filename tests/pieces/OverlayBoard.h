#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "PieceBoard.h"

// A board of plain chips with overlays and ink crates, drawn from rows of text (top row first, cells
// separated by spaces). A cell is a base and any number of "+overlay" parts:
//   base      r g b y p o   a plain chip     .   nothing     #   no slot
//             Q             an ink crate (its 2x2 reaches right and down; leave those cells ".")
//             Qr            a single-ink crate of a colour letter; Q7 of a raw colour value
//   overlay   N             a rope net       M2  moss of 2 layers     G3  glass of 3 layers
//             U2            a bubble of 2    F2  a frost bubble of 2 on the cell's chip
//             T3,1          a teleport to cell (3, 1)
// A number left out leaves the parameter out of the record.
namespace PieceTest {

class OverlayBoard : public PieceBoard {
public:
    bool BuildCells(const std::vector<std::string>& rows, int level = 12) {
        return BuildFromText(rows, level, [this](SlotSettings& slot, const std::string& token) { Add(slot, token); });
    }

    // A bomb of the element in place of the cell's chip.
    template <class T> T* Put(int elementId, int x, int y) {
        return dynamic_cast<T*>(field->Add(elementId, At(x, y), ItemColor::Unknown, HitReason::Replace));
    }

    template <class T> T* Modifier(int x, int y) const {
        Slot* s = At(x, y);
        if (!s) return nullptr;
        for (const auto& m : s->modifiers)
            if (auto* t = dynamic_cast<T*>(m.Get())) return t;
        return nullptr;
    }

private:
    static void Layer(SlotContent& c, const std::string& digits) {
        if (!digits.empty()) c["layer"].SetInt(std::stoi(digits));
    }

    void Add(SlotSettings& slot, const std::string& token) {
        std::vector<std::string> parts;
        std::string part;
        std::istringstream in(token);
        while (std::getline(in, part, '+')) parts.push_back(part);
        const std::string colours = "rgbypo";
        const std::string& base = parts.empty() ? token : parts[0];
        if (base.size() == 1 && colours.find(base[0]) != std::string::npos) {
            SlotContent c(21, "SimpleChip", SlotContent::Type::Chip);
            c["color"].ItemColor = static_cast<ItemColor>(colours.find(base[0]));
            slot.content.push_back(c);
        } else if (base == "Q") {
            slot.content.emplace_back(13, "SodaBottle", SlotContent::Type::Block);
        } else if (!base.empty() && base[0] == 'Q') {
            SlotContent c(14, "SodaBottleSameColor", SlotContent::Type::Block);
            const std::string rest = base.substr(1);
            const bool letter = rest.size() == 1 && colours.find(rest[0]) != std::string::npos;
            c["color"].ItemColor =
                static_cast<ItemColor>(letter ? static_cast<int>(colours.find(rest[0])) : std::stoi(rest));
            slot.content.push_back(c);
        } else if (base != "." && !base.empty()) {
            ADD_FAILURE() << "unknown cell " << token;
        }
        for (size_t i = 1; i < parts.size(); ++i) {
            const std::string& o = parts[i];
            const std::string rest = o.substr(1);
            switch (o[0]) {
                case 'N': slot.content.emplace_back(40, "IronCage", SlotContent::Type::Cage); break;
                case 'M':
                    slot.content.emplace_back(29, "Grass", SlotContent::Type::Mask);
                    Layer(slot.content.back(), rest);
                    break;
                case 'G':
                    slot.content.emplace_back(41, "Glass", SlotContent::Type::Modifier);
                    Layer(slot.content.back(), rest);
                    break;
                case 'U':
                    slot.content.emplace_back(42, "Bubble", SlotContent::Type::Modifier);
                    Layer(slot.content.back(), rest);
                    break;
                case 'F':
                    slot.content.emplace_back(43, "IceBubble", SlotContent::Type::ChipModifier);
                    Layer(slot.content.back(), rest);
                    break;
                case 'T': {
                    slot.content.emplace_back(4, "Teleport", SlotContent::Type::Modifier);
                    const auto comma = rest.find(',');
                    slot.content.back()["target"].Coordinate =
                        int2(std::stoi(rest.substr(0, comma)), std::stoi(rest.substr(comma + 1)));
                    break;
                }
                default: ADD_FAILURE() << "unknown overlay " << o;
            }
        }
    }
};

} // namespace PieceTest
