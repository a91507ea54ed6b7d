#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/templates/Instantiate.h"
#include "pieces/PieceBoard.h"
#include "src/board/ISlotMask.h"
#include "src/board/ISlotModifier.h"
#include "src/board/field/FieldSource.h"

// A board of the level-long blocks and the 2x2 blocks, drawn from rows of text as PieceBoard's are:
//   r g b y p o   a plain chip          .  an empty slot          #  no slot
//   Sh  Ct        a paper dragon / a lantern stack (2x2, reaching right and down: leave those ".")
//   Q             a bell                F  F2    a glow frog / one facing the other way
//   L<n>          a street lamp of group n
//   P<n>          a flower pot of n layers
//   S             a pebble
// The moss and the bubble these pieces plant are stand-ins of this fixture, so the pieces are seen
// planting them without the real overlays' own rules in the way.
namespace PieceTest {

using namespace Match3;

// What a flower pot plants.
class StandInMoss : public ISlotMask {};
// What a glow frog's bubble leaves on its cell.
class StandInBubble : public ISlotModifier {};

// An explosion's or booster's source, in one life of its pooled object.
class StandInSource : public ILiveContent {};

class BlockBoard : public PieceBoard {
public:
    BlockBoard() {
        FieldSource::Set({[](const std::string& path, bool) -> Engine::GameObject* {
                              const std::string feature =
                                  "Match3Submodule/Export/Match/LevelPrefabs/Feature/";
                              if (path == feature + "Grass") {
                                  auto* go = Engine::GameObject::Create("Grass");
                                  go->AddComponent<StandInMoss>();
                                  return go;
                              }
                              if (path == feature + "Bubble") {
                                  auto* go = Engine::GameObject::Create("Bubble");
                                  go->AddComponent<StandInBubble>();
                                  return go;
                              }
                              return Engine::InstantiateTemplate(path);
                          },
                          [](Engine::GameObject* go) { Engine::Object::DestroyImmediate(go); }});
    }

    bool BuildBlocks(const std::vector<std::string>& rows, int level = 46) {
        std::vector<std::vector<std::string>> cells;
        for (const std::string& row : rows) {
            std::istringstream in(row);
            std::vector<std::string> tokens;
            for (std::string t; in >> t;)
                tokens.push_back(t);
            cells.push_back(tokens);
        }
        const int height = static_cast<int>(cells.size());
        int width = 0;
        for (const auto& r : cells)
            width = std::max(width, static_cast<int>(r.size()));
        for (int r = 0; r < height; ++r)
            for (int x = 0; x < static_cast<int>(cells[static_cast<size_t>(r)].size()); ++x) {
                const std::string& token = cells[static_cast<size_t>(r)][static_cast<size_t>(x)];
                if (token == "#") continue;
                SlotSettings slot(int2(x, height - 1 - r));
                Add(slot, token);
                design.slots.push_back(slot);
            }
        return BuildSlots(width, height, level);
    }

    template <class T> T* Block(int x, int y) const {
        Slot* s = At(x, y);
        return s ? dynamic_cast<T*>(s->block()) : nullptr;
    }
    // Stand-ins planted on the board now.
    int MossOn(int x, int y) const {
        Slot* s = At(x, y);
        return s && dynamic_cast<StandInMoss*>(s->mask()) ? 1 : 0;
    }
    int MossCount() const { return ILiveContent::Count<StandInMoss>(); }
    int BubbleCount() const { return ILiveContent::Count<StandInBubble>(); }
    bool BubbleOn(int x, int y) const {
        Slot* s = At(x, y);
        return s &&
               s->CheckModifier([](ISlotModifier* m) { return dynamic_cast<StandInBubble*>(m) != nullptr; });
    }

    // A source in a fresh life.
    StandInSource* NewSource() {
        auto* source = Engine::GameObject::Create("Bomb")->AddComponent<StandInSource>();
        ILiveContent::Add(source);
        return source;
    }
    // The pool hands the same object out again: a new life of it.
    static void Respawn(StandInSource* source) {
        source->Kill();
        ILiveContent::Add(source);
    }
    // A blast from `source` over `cells`.
    void Blast(const std::vector<int2>& cells, ILiveContent* source,
               HitReason reason = HitReason::BombExplosion) {
        for (int2 c : cells)
            if (Slot* s = At(c.x, c.y)) s->HitAndScore(reason, source);
    }

private:
    void Add(SlotSettings& slot, const std::string& token) {
        if (token.empty() || token == ".") return;
        const std::string colours = "rgbypo";
        if (token.size() == 1 && colours.find(token[0]) != std::string::npos) {
            SlotContent c(21, "SimpleChip", SlotContent::Type::Chip);
            c["color"].ItemColor = static_cast<ItemColor>(colours.find(token[0]));
            slot.content.push_back(c);
            return;
        }
        auto block = [&](int id, const char* name) -> SlotContent& {
            slot.content.emplace_back(id, name, SlotContent::Type::Block);
            return slot.content.back();
        };
        if (token == "Sh")
            block(15, "RainbowSheep");
        else if (token == "Ct")
            block(16, "CanTower");
        else if (token == "Q")
            block(17, "TriggerChip");
        else if (token == "F")
            block(18, "BubbleFishTriggerChip");
        else if (token == "F2")
            block(18, "BubbleFishTriggerChip")["direction"].Direction = 2;
        else if (token[0] == 'L')
            block(19, "LightGroup")["group"].SetInt(std::stoi(token.substr(1)));
        else if (token[0] == 'P')
            block(20, "FlowerPot")["layer"].SetInt(std::stoi(token.substr(1)));
        else if (token == "S")
            slot.content.emplace_back(25, "StoneChip", SlotContent::Type::Chip);
        else
            ADD_FAILURE() << "unknown cell " << token;
    }
};

} // namespace PieceTest
