/*
 * Checks the values in a level design that pieces use as colours, layer numbers or teleport
 * targets, and returns one text per fault. CheckLevelValues first runs a Checker over the contents
 * of the slots, one content at a time, and takes over the faults it collected. A second pass then
 * handles teleports, because a target can only be judged against the whole board.
 * TemplateLayerVisuals counts the layer drawings in a template's JSON file and can serve as the
 * layerVisuals callback once a bundles folder is bound to it.
 */
#include "LevelValueCheck.h"

#include <algorithm>
#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "src/board/ItemColor.h"
#include "src/board/design/LevelDesignReader.h"

namespace Tools {
namespace {

using Match3::ItemColor;
using Match3::LevelParameter;
using Match3::SlotContent;

bool IsPieceColour(ItemColor color) {
    const int n = static_cast<int>(color);
    return n >= 0 && n <= 5;
}

// Gives the number and not a name, so a value outside the enum can be reported too.
std::string ColourText(ItemColor color) {
    return std::to_string(static_cast<int>(color));
}

// How a piece reads its "color": must be a piece colour, or may also be Unknown (drawn at random).
enum class ColourRule { None, PieceColour, PieceColourOrRandom };

// Decides from the template name alone, except for an egg, whose "layer" parameter matters too. A
// template that is missing here gets ColourRule::None and its "color" is then not checked, so a
// new coloured piece needs an entry.
ColourRule ColourRuleOf(const SlotContent& content) {
    const std::string& name = content.name;
    if (name == Match3::kSimpleChipName || name == "ColorBalloon") return ColourRule::PieceColour;
    // A dyed crate breaks only for its own colour; a padlock without one keeps its own look.
    if (name == "ColorBox") return ColourRule::PieceColour;
    if (name == "LockBlock") return ColourRule::PieceColourOrRandom;
    // A single-ink crate is matched against chips of its colour.
    if (name == "SodaBottleSameColor") return ColourRule::PieceColour;
    // Bombs of no colour take one at random.
    if (name == "DiscoBomb" || name == "SimpleBomb" || name == "ColoredNodeBomb")
        return ColourRule::PieceColourOrRandom;
    if (name == "Egg") {
        // Only a one-layer egg shows the colour of its parameter.
        const LevelParameter* layer = Match3::FindParameter(content.parameters, "layer");
        // An egg without a "layer" parameter falls under None as well, so its colour is not
        // checked.
        return layer && layer->Int() == 1 ? ColourRule::PieceColour : ColourRule::None;
    }
    return ColourRule::None;
}

// A padlock counts down from at most this many.
constexpr int kLockLayers = 99;

// Pieces whose drawing for n layers left is entry n − 1, so a "layer" of 0 has none.
bool DrawsLayerMinusOne(const std::string& name) {
    return name == "Watermelon" || name == "Egg" || name == "Bulb";
}

// Collects the faults of single contents. It sees one content at a time, so a rule that compares
// slots does not belong here.
class Checker {
public:
    // Keeps a reference to the callback and no copy, so the callback must outlive the Checker.
    Checker(const std::function<std::optional<int>(std::string_view)>& layerVisuals)
        : m_layerVisuals(layerVisuals) {}

    void Content(const std::string& where, const SlotContent& content) {
        Layer(where, content);
        Colour(where, content);
        if (content.name == "DiscolorElement") Discolour(where, content);
    }

    std::vector<std::string> problems;

private:
    void Fail(const std::string& where, const std::string& message) { problems.push_back(where + ": " + message); }

    // Checks "layer" against the number of drawings. With 3 drawings, 0 fails the lower bound, 1
    // to 3 pass and 4 is beyond the drawings. With an unknown number of drawings only the pieces
    // of DrawsLayerMinusOne are checked, and only for the lower bound.
    void Layer(const std::string& where, const SlotContent& content) {
        // Without the parameter each piece takes its own default.
        const LevelParameter* layer = Match3::FindParameter(content.parameters, "layer");
        if (!layer) return;
        const int value = layer->Int();
        // A padlock is held against its fixed limit and its template is not asked: 99 passes, 100
        // is reported.
        const std::optional<int> visuals = content.name == "LockBlock" ? std::optional<int>(kLockLayers)
                                                                       : m_layerVisuals(content.name);
        if (value < 1 && (visuals || DrawsLayerMinusOne(content.name)))
            Fail(where, "\"layer\" " + std::to_string(value) + " leaves no layer to draw (at least 1)");
        else if (visuals && value > *visuals)
            Fail(where, "\"layer\" " + std::to_string(value) + " is beyond its " + std::to_string(*visuals) +
                            " layer drawings");
    }

    // Checks "color" by the rule of the piece. A missing parameter counts as Unknown, so it passes
    // for a bomb and is reported for a plain chip.
    void Colour(const std::string& where, const SlotContent& content) {
        const ColourRule rule = ColourRuleOf(content);
        if (rule == ColourRule::None) return;
        const LevelParameter* color = Match3::FindParameter(content.parameters, "color");
        const ItemColor value = color ? color->ItemColor : ItemColor::Unknown;
        if (IsPieceColour(value)) return;
        if (rule == ColourRule::PieceColourOrRandom && value == ItemColor::Unknown) return;
        Fail(where, "\"color\" " + ColourText(value) + " is not a piece colour (0 to 5" +
                        std::string(rule == ColourRule::PieceColourOrRandom ? ", or Unknown" : "") + ")");
    }

    // Checks the two ways a colour-changing piece can get its next colour: a weighted group or a
    // plain list. The activeDiscolorRandom flag picks one, and only that one is checked.
    void Discolour(const std::string& where, const SlotContent& content) {
        const LevelParameter* rules = Match3::FindParameter(content.parameters, "ActiveRandomDiscolor");
        if (!rules) {
            Fail(where, "has no \"ActiveRandomDiscolor\" colour rules");
            return;
        }
        const Match3::DiscolorElementExtension& extension = rules->discolorExtension;
        // The start colour is optional and may be Unknown. It is checked before the branch below
        // because it applies to both ways of drawing.
        if (const LevelParameter* start = Match3::FindParameter(content.parameters, "ActiveRandomColor");
            start && !IsPieceColour(start->ItemColor) && start->ItemColor != ItemColor::Unknown)
            Fail(where, "\"ActiveRandomColor\" " + ColourText(start->ItemColor) +
                            " is not a piece colour (0 to 5, or Unknown)");
        if (extension.activeDiscolorRandom) {
            const auto& group = extension.discolorElementOfGroup;
            // Keys and values are parallel lists, a colour and its weight, so they must be equally
            // long: 3 colours with 2 weights is a fault.
            if (group.keys.empty())
                Fail(where, "draws its colours from a group with no colours");
            else if (group.keys.size() != group.values.size())
                Fail(where, "draws its colours from a group with " + std::to_string(group.values.size()) +
                                " weights for " + std::to_string(group.keys.size()) + " colours");
            for (ItemColor key : group.keys)
                if (!IsPieceColour(key))
                    Fail(where, "draws the colour " + ColourText(key) + ", not a piece colour (0 to 5)");
            // The plain list is not used in group mode, so an empty one is no fault here.
            return;
        }
        for (int n : extension.randomList)
            if (n < 0 || n > 5)
                Fail(where, "lists the colour " + std::to_string(n) + ", not a piece colour (0 to 5)");
        // Both the count and the list must be filled: a list of three colours with a
        // randomListCount of 0 still draws nothing.
        if (extension.randomListCount <= 0 || extension.randomList.empty())
            Fail(where, "has an empty colour list and draws no colours");
    }

    const std::function<std::optional<int>(std::string_view)>& m_layerVisuals;
};

} // namespace

// Returns the faults in slot order, all value faults first and the teleport faults after them. An
// empty result means that no rule was broken.
std::vector<std::string> CheckLevelValues(
    const Match3::LevelDesign& design,
    const std::function<std::optional<int>(std::string_view templateName)>& layerVisuals) {
    Checker checker(layerVisuals);
    for (const auto& slot : design.slots)
        for (const SlotContent& content : slot.content)
            checker.Content("slot " + slot.position.ToString() + " " + content.name, content);
    // Moves the collected texts out; the checker is not used after this.
    std::vector<std::string> problems = std::move(checker.problems);
    // A teleport passes its chips to another slot of the board.
    for (const auto& slot : design.slots)
        for (const SlotContent& content : slot.content) {
            if (content.name != "Teleport") continue;
            const std::string where = "slot " + slot.position.ToString() + " Teleport: ";
            const LevelParameter* target = Match3::FindParameter(content.parameters, "target");
            if (!target) {
                problems.push_back(where + "names no \"target\"");
                continue;
            }
            const Match3::int2 cell = target->Coordinate;
            // Searches the slots and not the board's width and height, so a cell inside the board
            // that has no slot is reported as well.
            const bool onBoard = std::any_of(design.slots.begin(), design.slots.end(),
                                             [&](const auto& s) { return s.position == cell; });
            // A teleport that targets its own slot is a fault too, although that slot is on the
            // board.
            if (!onBoard || cell == slot.position)
                problems.push_back(where + "\"target\" " + cell.ToString() + " is no other slot of the board");
        }
    return problems;
}

// Counts the entries of a list and does not look into them. An empty list gives 0, which is not
// the same as none: with 0, CheckLevelValues reports a "layer" of 1 as beyond the drawings.
std::optional<int> TemplateLayerVisuals(const std::string& bundlesFolder, std::string_view templateName) {
    const std::filesystem::path file = std::filesystem::path(bundlesFolder) /
                                       "Match3Submodule/Export/Match/LevelPrefabs/Feature" /
                                       (std::string(templateName) + ".json");
    // With an error code the file test reports trouble through its result and does not throw; a
    // missing file and a failed test both end as "none".
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    auto text = Engine::Files::ReadText(file);
    if (!text) return std::nullopt;
    auto parsed = Engine::ParseJson(*text);
    if (!parsed || !parsed.Value.is_object() || !parsed.Value.contains("components") ||
        !parsed.Value["components"].is_array())
        return std::nullopt;
    // Each component is an object that maps a kind to its fields. This pass runs over all
    // components before "sprites" is considered, so a "sprites" list in the first component does
    // not win over a "layerObjects" list in the second.
    for (const auto& component : parsed.Value["components"]) {
        if (!component.is_object()) continue;
        for (const auto& [kind, fields] : component.items()) {
            if (fields.is_object() && fields.contains("layerObjects") && fields["layerObjects"].is_array())
                return static_cast<int>(fields["layerObjects"].size());
        }
    }
    // A piece drawn by one renderer per layer count (a glass pane) lists a sprite per layer instead.
    for (const auto& component : parsed.Value["components"]) {
        if (!component.is_object()) continue;
        for (const auto& [kind, fields] : component.items())
            if (fields.is_object() && fields.contains("sprites") && fields["sprites"].is_array())
                return static_cast<int>(fields["sprites"].size());
    }
    return std::nullopt;
}

} // namespace Tools
