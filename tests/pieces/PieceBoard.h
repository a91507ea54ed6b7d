#pragma once
#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "board/field/FieldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Instantiate.h"
#include "src/board/BoardHooks.h"
#include "src/board/IBlock.h"
#include "src/board/ICage.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/board/design/LevelDesign.h"
#include "src/board/effects/EffectManager.h"
#include "src/board/field/FieldAssistant.h"
#include "src/pieces/Reaction.h"
#include "support/ShippedTablesScope.h"

// A small board of the game's own pieces, built by the field builder from their shipped templates and
// the shipped tables, drawn from rows of text (top row first, cells separated by spaces):
//   r g b y p o   a plain chip of that colour        .   a slot with nothing in it   #   no slot
//   B3 / C2       a sky lantern / coin purse of 3 / 2 layers
//   Dr / D100     a dyed lantern of a colour letter or a raw colour value
//   S  H  R  W    a pebble, a wax pot, a glass star, a wax drip
//   I  G          an ingredient, a great bell (its 2x2 reaches right and down; leave those cells ".")
//   a cell may add "+X" for an ingredient exit, e.g. "I+X" or ".+X"
//   J  J+         a firefly jar, closed / open        L  L+   a lantern shutter, closed / open
//   U  U2         an oil lamp without "layer" / with 2 layers
//   M3            a paper gourd of 3 layers
//   E  E1r        a moth cocoon of 2 layers / of 1 layer coloured red (E1 alone: no "color")
//   K  Kr         a mood candle with start colour unknown / red; its colour rules come from
//                 `candleRules` (none: the record has no "ActiveRandomDiscolor" at all)
namespace PieceTest {

using namespace Match3;

// A cage that holds its chip and counts the hits it takes.
class CountingCage : public ICage {
public:
    int hits = 0;
    bool CanItContainChip() override { return true; }
    int Hit(HitReason, ILiveContent*, bool) override {
        ++hits;
        return 0;
    }
};

// Runs the reactions' routines.
class ReactionHost : public Engine::Component {};

class PieceBoard : public FieldTest::FieldFixture {
public:
    TestSupport::ShippedTablesScope tables;
    Engine::GameObject* fight = Engine::GameObject::Create("Fight");
    FieldAssistant* field = Engine::GameObject::Create("Field")->AddComponent<FieldAssistant>();
    ReactionHost* host = Engine::GameObject::Create("ReactionHost")->AddComponent<ReactionHost>();
    LevelDesign design;
    // The colour rules every candle of the board is set up with; unset: no rules at all.
    std::optional<DiscolorElementExtension> candleRules;
    // The level's colour count.
    int colorCount = 6;
    // Every effect template shown, in order.
    std::vector<std::string> effects;
    // Every content announced as about to be destroyed, with the reason it was hit by.
    std::vector<std::pair<std::string, HitReason>> condemned;

    PieceBoard() {
        BoardHooks::Reset();
        Slot::ReleaseAll();
        BoardHooks::Get().design = [this] { return &design; };
        EffectManager::SetSource({[this](const std::string& path, bool) {
                                      effects.push_back(path);
                                      return Engine::InstantiateTemplate(path);
                                  },
                                  [](Engine::GameObject* go) { Engine::Object::DestroyImmediate(go); }});
        Project::onSlotContentPrepareToDestroy.Add(m_spy);
    }
    ~PieceBoard() {
        Project::onSlotContentPrepareToDestroy.Remove(m_spy);
        Slot::ReleaseAll();
        ILiveContent::KillEverything();
        LevelDesign::selected = nullptr;
        EffectManager::SetSource({});
        BoardHooks::Reset();
    }

    // Builds the board; false when the build did not finish.
    bool Build(const std::vector<std::string>& rows, int level = 12) {
        return BuildFromText(rows, level, [this](SlotSettings& slot, const std::string& token) { AddContents(slot, token); });
    }

    // Builds the board from rows of text (top row first, cells separated by spaces, "#" for no slot),
    // each cell's contents read by `add`.
    bool BuildFromText(const std::vector<std::string>& rows, int level,
                       const std::function<void(SlotSettings&, const std::string&)>& add) {
        std::vector<std::vector<std::string>> cells;
        for (const std::string& row : rows) {
            std::istringstream in(row);
            std::vector<std::string> tokens;
            for (std::string t; in >> t;) tokens.push_back(t);
            cells.push_back(tokens);
        }
        const int height = static_cast<int>(cells.size());
        int width = 0;
        for (const auto& r : cells) width = std::max(width, static_cast<int>(r.size()));
        for (int r = 0; r < height; ++r)
            for (int x = 0; x < static_cast<int>(cells[static_cast<size_t>(r)].size()); ++x) {
                const std::string& token = cells[static_cast<size_t>(r)][static_cast<size_t>(x)];
                if (token == "#") continue;
                SlotSettings slot(int2(x, height - 1 - r));
                add(slot, token);
                design.slots.push_back(slot);
            }
        return BuildSlots(width, height, level);
    }

    // Builds the board from the slots already in `design`.
    bool BuildSlots(int width, int height, int level = 12) {
        design.SetWidth(width);
        design.SetHeight(height);
        design.number = level;
        design.colorCount = colorCount;
        LevelDesign::selected = &design;
        Engine::Coroutine build = field->StartCoroutine(field->CreateField(design));
        for (int i = 0; i < 20 && build.IsRunning(); ++i) runtime.StepFrames(1);
        return !build.IsRunning();
    }

    Slot* At(int x, int y) const { return Slot::HasSlot(x, y); }
    template <class T> T* Piece(int x, int y) const {
        Slot* s = At(x, y);
        if (!s) return nullptr;
        if (auto* c = dynamic_cast<T*>(s->chip())) return c;
        return dynamic_cast<T*>(s->block());
    }
    static bool Alive(const ILiveContent* c) {
        const auto& live = ILiveContent::all();
        return c && std::find(live.begin(), live.end(), c) != live.end();
    }
    // A match: every listed plain chip destroyed by the tap rule's reason, in order.
    void Match(const std::vector<int2>& cells) {
        for (int2 c : cells)
            if (Slot* s = At(c.x, c.y)) s->Hit(HitReason::Matching, nullptr);
    }
    void Seconds(float seconds) { runtime.StepFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    // The end of a spent move: every reaction of the fixed list, each to its end, in order.
    void EndMove() {
        for (IReaction* reaction : Reaction::GetReactions()) {
            Engine::Coroutine run = host->StartCoroutine(reaction->React());
            EXPECT_FALSE(run.IsRunning()) << "a reaction ends within its frame";
        }
    }
    CountingCage* Cage(int x, int y) {
        auto* cage = Engine::GameObject::Create("Cage")->AddComponent<CountingCage>();
        ILiveContent::Add(cage);
        cage->Setup(At(x, y), nullptr);
        return cage;
    }
    int Condemned(const std::string& name) const {
        return static_cast<int>(std::count_if(condemned.begin(), condemned.end(),
                                              [&](const auto& c) { return c.first == name; }));
    }
    // The piece back to its pool and out again, as a generator would take it.
    static void Reuse(ISlotContent* piece) {
        piece->Reset();
        piece->OnKill();
        piece->Initialize();
    }

private:
    void AddContents(SlotSettings& slot, std::string token) {
        if (const auto plus = token.find("+X"); plus != std::string::npos) {
            slot.content.emplace_back(2, "IngredientHolder", SlotContent::Type::Modifier);
            token.erase(plus);
        }
        if (token.empty() || token == ".") return;
        const std::string colours = "rgbypo";
        if (token.size() == 1 && colours.find(token[0]) != std::string::npos) {
            SlotContent c(21, "SimpleChip", SlotContent::Type::Chip);
            c["color"].ItemColor = static_cast<ItemColor>(colours.find(token[0]));
            slot.content.push_back(c);
            return;
        }
        const char kind = token[0];
        const std::string rest = token.substr(1);
        auto chip = [&](int id, const char* name) -> SlotContent& {
            slot.content.emplace_back(id, name, SlotContent::Type::Chip);
            return slot.content.back();
        };
        switch (kind) {
            case 'B': chip(22, "BalloonChip")["layer"].SetInt(std::stoi(rest)); break;
            case 'C': chip(23, "CoinChip")["layer"].SetInt(std::stoi(rest)); break;
            case 'D': {
                const bool letter = rest.size() == 1 && colours.find(rest[0]) != std::string::npos;
                chip(24, "ColorBalloon")["color"].ItemColor =
                    static_cast<ItemColor>(letter ? static_cast<int>(colours.find(rest[0])) : std::stoi(rest));
                break;
            }
            case 'S': chip(25, "StoneChip"); break;
            case 'H': chip(26, "HoneyPot"); break;
            case 'R': chip(27, "RainbowHorseChip"); break;
            case 'I': chip(28, "IngredientChip"); break;
            case 'G': chip(30, "BigIngredientChip"); break;
            case 'W': slot.content.emplace_back(8, "Honey", SlotContent::Type::Block); break;
            case 'J': chip(31, "PearlChip")["direction"].Direction = rest == "+" ? 1 : 0; break;
            case 'L': chip(32, "Shell")["direction"].Direction = rest == "+" ? 1 : 0; break;
            case 'U': {
                SlotContent& c = chip(33, "Bulb");
                if (!rest.empty()) c["layer"].SetInt(std::stoi(rest));
                break;
            }
            case 'M': chip(34, "Watermelon")["layer"].SetInt(std::stoi(rest)); break;
            case 'E': {
                SlotContent& c = chip(35, "Egg");
                c["layer"].SetInt(rest.empty() ? 2 : rest[0] - '0');
                if (rest.size() > 1) c["color"].ItemColor = static_cast<ItemColor>(colours.find(rest[1]));
                break;
            }
            case 'K': {
                SlotContent& c = chip(36, "DiscolorElement");
                c["ActiveRandomColor"].ItemColor =
                    rest.empty() ? ItemColor::Unknown : static_cast<ItemColor>(colours.find(rest[0]));
                if (candleRules) c["ActiveRandomDiscolor"].discolorExtension = *candleRules;
                break;
            }
            default: ADD_FAILURE() << "unknown cell " << token;
        }
    }

    Engine::Delegate<void(ISlotContent*)> m_spy{[this](ISlotContent* c) {
        condemned.emplace_back(c && c->gameObject() ? c->gameObject()->Name() : "?", c ? c->hitReason : HitReason::Unknown);
    }};
};

// A cyclic colour list as the level format writes it.
inline DiscolorElementExtension ColourList(std::vector<int> entries) {
    DiscolorElementExtension rules;
    rules.randomListCount = static_cast<int>(entries.size());
    rules.randomList = std::move(entries);
    return rules;
}

} // namespace PieceTest
