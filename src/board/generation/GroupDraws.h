#pragma once
#include <map>
#include <string>
#include <vector>

#include "src/board/design/GeneratorRecords.h"
#include "src/board/generation/ElementCode.h"
#include "src/board/generation/GenerationDraws.h"

namespace Match3 {

// The draws of the game: the engine's seeded random service.
UnitDraw RandomUnitDraw();

// Draws element codes from one generator group of the level being played. Made, the group's colour
// lists are fitted to the level's colour count (once per group record), the extension entry takes the
// level's extension element, and the bounds are fixed for as long as this object lives.
class GeneratorGroupDraws {
public:
    // `extension`: the level's extension quota (none: the extension is never drawn); `colorCount`: of
    // the selected design, 0 when none is selected (the stored lists are then used as they stand).
    GeneratorGroupDraws(GeneratorGroup& group, GeneratorExtension* extension, int colorCount,
                        UnitDraw draw = RandomUnitDraw());

    ItemColor GenerateItemColor();
    // One code; with `includeExt` the extension may be drawn while the level's quota lasts (`total`
    // then grows by one).
    int GenerateSingle(int& total, bool includeExt);
    // `count` codes, the extension allowed; codes of 0 or less are drawn again.
    std::vector<int> Generate(int count, int& total);

    GeneratorGroup& Group() const { return *m_group; }
    const ColorBounds& ColorRatio() const { return m_bounds; }
    const std::map<ItemColor, int>& ColorWeight() const { return m_weights; }
    float weight() const { return m_bounds.weight; }
    // What was wrong with the stored weights (each also logged once as an error).
    const std::vector<std::string>& Problems() const { return m_problems; }

private:
    int DrawExtension();

    GeneratorGroup* m_group;
    GeneratorExtension* m_extension;
    UnitDraw m_draw;
    std::map<ItemColor, int> m_weights;
    ColorBounds m_bounds;
    ColorBounds m_extensionBounds;
    std::vector<std::string> m_problems;
};

// Draws one element from a group of weighted entries (a slot's random element when the field is
// built). An empty group, or one without positive weights, yields the green ordinary chip.
class ElementGroupDraws {
public:
    ElementGroupDraws(ElementGroup& group, int colorCount, UnitDraw draw = RandomUnitDraw());

    int GenerateSinagle();
    // The entry chosen by the last draw; none before the first or after a fallback.
    const IGeneratorGroup* GeneratorGroup() const { return m_last; }
    int sumWeight() const { return m_pick.sumWeight; }

private:
    ElementGroup* m_group;
    int m_colorCount;
    UnitDraw m_draw;
    WeightedPick m_pick;
    const IGeneratorGroup* m_last = nullptr;
};

// One draw of an element entry: a coloured entry in a colour drawn from its own weights, any other
// its bare element id.
int DrawEntry(IGeneratorGroup& entry, int colorCount, const UnitDraw& draw,
              std::vector<std::string>* problems = nullptr);

// Open (1), closed (0) or neither (-1) by the entry's open and close weights.
int GetLayerWeight(const EleLayerWeightGroup& entry, const UnitDraw& draw = RandomUnitDraw());

} // namespace Match3
