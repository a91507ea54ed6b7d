/*
 * Takes the text of a level file through three stages: size-limited JSON parsing, filling a
 * LevelDesign, and checking the result against a catalog of known names. The first problem at any
 * stage ends the read and comes back as an error string instead of a design. Inside the checks a
 * fault travels as a private exception, which ValidateLevelDesign turns into text. The catalog
 * built from the tables needs the element table loaded first.
 */
#include "src/board/design/LevelDesignReader.h"

#include <unordered_set>

#include "src/board/design/DesignNode.h"
#include "src/tables/Table.h"

namespace Match3 {

namespace {

// Builds the paths used in messages and can be nested: Indexed(Indexed("elementGroups", 1) +
// ".elements", 0) gives elementGroups[1].elements[0].
std::string Indexed(const std::string& base, size_t i) {
    return base + "[" + std::to_string(i) + "]";
}

// Thrown by Checker and caught in ValidateLevelDesign, so it never leaves this source file. The
// field is a bare path; the quotes around it are added where it is caught.
struct Fault {
    std::string field;
    std::string message;
};

// Throws the first fault; the checks run in file order so the line names the first bad field.
class Checker {
public:
    Checker(const LevelDesign& design, const LevelDesignCatalog& catalog)
        : m_design(design), m_catalog(catalog) {}

    // The board size is checked before the slots, since the slot test relies on it. Returning
    // normally means that no fault was found.
    void Run() {
        Range("width", m_design.width(), 1, LevelDesign::maxSize);
        Range("height", m_design.height(), 1, LevelDesign::maxSize);
        Range("colorCount", m_design.colorCount, 1, 6);
        for (size_t i = 0; i < m_design.elementGroups.size(); ++i) {
            const ElementGroup& group = m_design.elementGroups[i];
            for (size_t e = 0; e < group.elements.size(); ++e) {
                // Only coloured entries carry keys and values; for the other classes the cast
                // gives null and the entry is passed over.
                if (auto* colored = dynamic_cast<const EleColorWeightGroup*>(group.elements[e].get()))
                    SameLength(Indexed(Indexed("elementGroups", i) + ".elements", e), colored->keys.size(),
                               colored->values.size());
            }
        }
        for (size_t i = 0; i < m_design.generatorGroups.size(); ++i) {
            const GeneratorGroup& group = m_design.generatorGroups[i];
            std::string base = Indexed("generatorGroups", i);
            SameLength(base, group.keys.size(), group.values.size());
            // A group without an extension holds a null pointer, and dynamic_cast of null is null,
            // so no separate test is needed.
            if (auto* colored = dynamic_cast<const EleColorWeightGroup*>(group.ExtGroup.get()))
                SameLength(base + ".ExtGroup", colored->keys.size(), colored->values.size());
        }
        for (size_t i = 0; i < m_design.goals.size(); ++i) {
            const LevelGoalInfo& goal = m_design.goals[i];
            if (!m_catalog.goals.count(goal.prefabName))
                Throw(Indexed("goals", i) + ".prefabName", "\"" + goal.prefabName + "\" is not a known goal");
            Parameters(Indexed("goals", i), goal.parameters);
        }
        std::unordered_set<int2> seen;
        for (size_t i = 0; i < m_design.slots.size(); ++i) {
            const SlotSettings& slot = m_design.slots[i];
            std::string base = Indexed("slots", i);
            // Tests against the active area, from (0, 0) with the plain width and height, so the
            // deep height does not widen what is accepted.
            if (!m_design.activeArea().IsItInclude(slot.position))
                Throw(base + ".position", slot.position.ToString() + " lies outside the " +
                                              std::to_string(m_design.width()) + " x " +
                                              std::to_string(m_design.height()) + " board");
            // insert reports false in second when the position is already in the set, so the fault
            // names the later of the two slots.
            if (!seen.insert(slot.position).second)
                Throw(base + ".position", slot.position.ToString() + " is given twice");
            for (size_t c = 0; c < slot.content.size(); ++c)
                Content(Indexed(base + ".content", c), slot.content[c]);
        }
    }

private:
    [[noreturn]] void Throw(std::string field, std::string message) {
        throw Fault{std::move(field), std::move(message)};
    }

    // Both ends are allowed: a width of 12 passes, while 13 throws "13 is outside 1..12".
    void Range(const std::string& field, int value, int low, int high) {
        if (value < low || value > high)
            Throw(field,
                  std::to_string(value) + " is outside " + std::to_string(low) + ".." + std::to_string(high));
    }

    // Colours and weights are paired by position, so 4 keys with 3 values would leave the last
    // colour without a weight. Two empty lists pass.
    void SameLength(const std::string& base, size_t keys, size_t values) {
        if (keys != values)
            Throw(base + ".values",
                  std::to_string(values) + " weights for " + std::to_string(keys) + " colours in \"keys\"");
    }

    // A null parameter stands for an absent one. With 2 groups, indices 0 and 1 pass and 2 is
    // refused; with an empty list even the default 0 is refused. The negative test comes before
    // the cast to size_t, which would turn -1 into a huge number.
    void Index(const std::string& field, const LevelParameter* parameter, size_t count, const char* list) {
        // A generator without the parameter reads it as 0, so its group 0 must exist as well.
        int index = parameter ? parameter->Int() : 0;
        if (index < 0 || static_cast<size_t>(index) >= count)
            Throw(field, std::to_string(index) + " is not an index of \"" + list + "\" (" +
                             std::to_string(count) + " entries)");
    }

    // Only the two parameters that point into another list are checked; others pass untouched.
    // Goals and slot contents share this check.
    void Parameters(const std::string& base, const LevelParameters& parameters) {
        for (size_t p = 0; p < parameters.size(); ++p) {
            const LevelParameter& parameter = parameters[p];
            std::string field = Indexed(base + ".parameters", p) + ".Float";
            if (parameter.name == "generatorGroupsIndex")
                Index(field, &parameter, m_design.generatorGroups.size(), "generatorGroups");
            else if (parameter.name == "randomElementIndex")
                Index(field, &parameter, m_design.elementGroups.size(), "elementGroups");
        }
    }

    void Content(const std::string& base, const SlotContent& content) {
        if (!m_catalog.contents.count(content.name))
            Throw(base + ".name", "\"" + content.name + "\" is not a known template");
        Parameters(base, content.parameters);
        // Parameters has already checked an index that is present, so only the absent case is
        // left: the default 0 needs at least one group in the list. The element group below
        // follows the same rule.
        if (content.name == kGeneratorName && !content.HasParameter("generatorGroupsIndex"))
            Index(base + ".parameters", nullptr, m_design.generatorGroups.size(), "generatorGroups");
        if (content.name == kElementGroupName && !content.HasParameter("randomElementIndex"))
            Index(base + ".parameters", nullptr, m_design.elementGroups.size(), "elementGroups");
    }

    const LevelDesign& m_design;
    const LevelDesignCatalog& m_catalog;
};

} // namespace

std::set<std::string, std::less<>> LevelDesignCatalog::GoalKinds() {
    return {"CollectionGoal",      "GrassCollectionGoal", "BonusCollectionGoal",
            "ColorCollectionGoal", "IngredientsGoal",     "BigIngredientsGoal"};
}

// Call this after the tables are loaded, because the names are copied from the rows at that moment
// and later table changes do not reach the catalog.
LevelDesignCatalog LevelDesignCatalog::FromTables() {
    LevelDesignCatalog catalog;
    catalog.goals = GoalKinds();
    for (const auto* row : Table::MatchElement.GetAll()) {
        // A row without a template name can't be placed by name, and skipping it also keeps an
        // empty string from becoming a known name.
        if (!row->prefabName || row->prefabName->empty()) continue;
        catalog.contents.insert(*row->prefabName);
        // A collectable piece's goal is the collection goal template named after the piece.
        if (row->goalEditor && *row->goalEditor == "CollectionGoal") catalog.goals.insert(*row->prefabName + "Goal");
    }
    return catalog;
}

// Only Fault is caught, so other exceptions, such as a failed allocation, pass to the caller. A
// width of 13 returns "width": 13 is outside 1..12, with the quotes around the field.
std::string ValidateLevelDesign(const LevelDesign& design, const LevelDesignCatalog& catalog) {
    try {
        Checker(design, catalog).Run();
    } catch (const Fault& fault) {
        return "\"" + fault.field + "\": " + fault.message;
    }
    return {};
}

// On return either design is set and error is empty, or design is null and error says why. Notes
// gathered before a refusal stay in the result.
LevelDesignReadResult ReadLevelDesign(std::string_view text, const LevelDesignCatalog& catalog) {
    LevelDesignReadResult result;
    Engine::JsonLimits limits;
    limits.maxBytes = kMaxLevelFileBytes;
    // Bounds how deeply objects and arrays may nest, which the byte limit alone would not do.
    limits.maxDepth = 32;
    auto parsed = Engine::ParseJson(text, limits);
    if (!parsed) {
        // A text that fails to parse has no field to name, so the root "$" stands in and the line
        // keeps the usual form.
        result.error = "\"$\": " + parsed.Error;
        return result;
    }
    auto design = std::make_unique<LevelDesign>();
    try {
        design->Parse(parsed.Value, &result.notes);
    } catch (const LevelDesignError& error) {
        result.error = error.what();
        return result;
    }
    result.error = ValidateLevelDesign(*design, catalog);
    // Ownership moves to the result only after validation; otherwise the local pointer destroys
    // the refused design on return.
    if (result.error.empty()) result.design = std::move(design);
    return result;
}

std::string LevelDesignErrorLine(int level, const std::string& error) {
    return "Level " + std::to_string(level) + ": " + error;
}

} // namespace Match3
