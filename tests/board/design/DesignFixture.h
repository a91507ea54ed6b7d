/*
 * Builds in memory the smallest level the design tests start from, with the catalog of names it is
 * checked against. Tests serialise or alter the result and quote its indexes in the expected
 * errors, so a change to the order or number of entries here changes those texts too.
 */
#pragma once
#include <string>

#include "src/board/design/LevelDesign.h"
#include "src/board/design/LevelDesignReader.h"

namespace DesignFixture {

// The names the small test levels use.
inline Match3::LevelDesignCatalog Catalog() {
    Match3::LevelDesignCatalog catalog;
    // These are the three names SmallLevel places in its slots; a content name outside this list
    // is refused as an unknown template.
    catalog.contents = {Match3::kSimpleChipName, Match3::kGeneratorName, Match3::kElementGroupName};
    catalog.goals = Match3::LevelDesignCatalog::GoalKinds();
    return catalog;
}

// A 3 x 3 level that passes every check: a chip in each slot, a generator over each column with
// group 0, an element group at (1, 1), a colour goal.
inline Match3::LevelDesign SmallLevel() {
    using namespace Match3;
    LevelDesign design;
    design.ID = 7;
    design.SetWidth(3);
    design.SetHeight(3);
    design.colorCount = 3;
    design.movesCount = 20;
    GeneratorGroup group(design);
    // design is a local returned by value, so the group must not keep its address.
    group.design = nullptr;
    design.generatorGroups.push_back(group);
    ElementGroup elements;
    auto colored = std::make_unique<EleColorWeightGroup>();
    colored->elementId = 21;
    colored->SetExtWeight(5);
    // Two keys pair with two values by position: Red weighs 1 and Blue 2.
    colored->keys = {ItemColor::Red, ItemColor::Blue};
    colored->values = {1, 2};
    elements.elements.push_back(std::move(colored));
    design.elementGroups.push_back(std::move(elements));
    LevelGoalInfo goal("ColorCollectionGoal", 21);
    goal["Red"].SetInt(5);
    design.goals.push_back(goal);
    // y runs fastest, so a cell's index is x * 3 + y: (0, 2) is slots[2] and (1, 1) is slots[4].
    // The chip is content[0] in each slot.
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            SlotSettings slot(int2(x, y));
            SlotContent chip(21, kSimpleChipName, SlotContent::Type::Chip);
            chip.layer = 1;
            chip["color"].ItemColor = static_cast<ItemColor>((x + y) % 3);
            slot.content.push_back(chip);
            if (y == 2) {
                SlotContent generator(1, kGeneratorName, SlotContent::Type::Modifier);
                generator["generatorGroupsIndex"].SetInt(0);
                slot.content.push_back(generator);
            }
            if (x == 1 && y == 1) {
                SlotContent random(3, kElementGroupName, SlotContent::Type::Modifier);
                random["randomElementIndex"].SetInt(0);
                slot.content.push_back(random);
            }
            design.slots.push_back(slot);
        }
    }
    return design;
}

} // namespace DesignFixture
