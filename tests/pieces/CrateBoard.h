#pragma once
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "PieceBoard.h"
#include "src/board/IChip.h"

// A board of crates, posts, padlocks, soot and frost over the piece board, drawn from rows of text
// (top row first):
//   r g b y p o   a plain chip of that colour        .   a slot with nothing in it   #   no slot
//   X2 / Q2       a paper crate / a plain stacked crate of 2 layers
//   Cb2           a dyed crate of colour b with 2 layers (a raw colour value: C100:2)
//   F   P         an iron crate, a stone post
//   L3r           a padlock of 3 over a red chip (L3 alone: over an empty slot)
//   Z             soot
//   Ir            frost over a red chip (I alone: over an empty slot)
//   S   N         a pebble, a bomb
namespace PieceTest {

class CrateBoard : public PieceBoard {
public:
    bool BuildBlocks(const std::vector<std::string>& rows, int level = 31) {
        return BuildFromText(rows, level, [this](SlotSettings& slot, const std::string& token) { Add(slot, token); });
    }

private:
    static constexpr const char* kColours = "rgbypo";

    static void Chip(SlotSettings& slot, char colour) {
        SlotContent c(21, "SimpleChip", SlotContent::Type::Chip);
        c["color"].ItemColor = static_cast<ItemColor>(std::string(kColours).find(colour));
        slot.content.push_back(c);
    }
    static SlotContent& Block(SlotSettings& slot, int id, const char* name) {
        slot.content.emplace_back(id, name, SlotContent::Type::Block);
        return slot.content.back();
    }

    void Add(SlotSettings& slot, const std::string& token) {
        if (token == ".") return;
        const std::string colours = kColours;
        if (token.size() == 1 && colours.find(token[0]) != std::string::npos) return Chip(slot, token[0]);
        const std::string rest = token.substr(1);
        switch (token[0]) {
            case 'X': Block(slot, 5, "Box")["layer"].SetInt(std::stoi(rest)); break;
            case 'Q': Block(slot, 0, "Sandwich")["layer"].SetInt(std::stoi(rest)); break;
            case 'C': {
                SlotContent& c = Block(slot, 7, "ColorBox");
                const auto colon = rest.find(':');
                if (colon != std::string::npos) {
                    c["color"].ItemColor = static_cast<ItemColor>(std::stoi(rest.substr(0, colon)));
                    c["layer"].SetInt(std::stoi(rest.substr(colon + 1)));
                } else {
                    c["color"].ItemColor = static_cast<ItemColor>(colours.find(rest[0]));
                    c["layer"].SetInt(std::stoi(rest.substr(1)));
                }
                break;
            }
            case 'F': Block(slot, 6, "IronBox"); break;
            case 'P': Block(slot, 9, "UndeadBlocker"); break;
            case 'L': {
                size_t digits = 0;
                while (digits < rest.size() &&
                       (std::isdigit(static_cast<unsigned char>(rest[digits])) || rest[digits] == '-'))
                    ++digits;
                if (digits < rest.size()) Chip(slot, rest[digits]);
                Block(slot, 10, "LockBlock")["layer"].SetInt(std::stoi(rest.substr(0, digits)));
                break;
            }
            case 'Z': Block(slot, 11, "Slime"); break;
            case 'I':
                if (!rest.empty()) Chip(slot, rest[0]);
                Block(slot, 12, "Ice");
                break;
            case 'S': slot.content.emplace_back(25, "StoneChip", SlotContent::Type::Chip); break;
            case 'N': slot.content.emplace_back(38, "GrayBomb", SlotContent::Type::Chip); break;
            default: ADD_FAILURE() << "unknown cell " << token;
        }
    }
};

} // namespace PieceTest
