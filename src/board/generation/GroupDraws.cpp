/*
 * Connects the level's group records to the stateless draw functions. Making a generator's draws
 * object fits the stored colour lists in place and fixes the bounds; later draws use those bounds
 * and the current extension amount. An element group fixes only its entry pick when made and works
 * out the colours of a coloured entry at each draw. Both classes hold their records by pointer, so
 * the records must outlive them, and an element group's entries must keep their order.
 */
#include "src/board/generation/GroupDraws.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Match3 {
namespace {

// Generate() stops hoping for usable codes after this many draws per code asked for.
constexpr int kDrawsPerCode = 64;

void LogProblems(const std::string& owner, const std::vector<std::string>& problems) {
    for (const auto& p : problems)
        Engine::Log::Error(owner + ": " + p);
}

// Fits a coloured list once (the record remembers it) and returns its bounds.
ColorBounds BoundsFor(std::vector<ItemColor>& keys, std::vector<int>& values, bool& inited, int colorCount,
                      int extWeight, std::map<ItemColor, int>* weightsOut,
                      std::vector<std::string>* problems) {
    // Fitting changes the record's own lists, so the flag prevents a second pass. It is set even
    // for a count of 0, after which the stored lists stay unfitted while the flag stands.
    if (!inited && colorCount > 0) FitColorWeights(keys, values, colorCount);
    inited = true;
    std::map<ItemColor, int> weights = ColorWeightTable(keys, values);
    // Without a level count, the even fallback covers all six piece colours.
    ColorBounds bounds = BuildColorBounds(weights, extWeight, colorCount > 0 ? colorCount : 6, problems);
    if (weightsOut) *weightsOut = std::move(weights);
    return bounds;
}

} // namespace

UnitDraw RandomUnitDraw() {
    return [] { return Engine::Random::Value(); };
}

GeneratorGroupDraws::GeneratorGroupDraws(GeneratorGroup& group, GeneratorExtension* extension, int colorCount,
                                         UnitDraw draw)
    : m_group(&group), m_extension(extension), m_draw(std::move(draw)) {
    int extWeight = 0;
    // The extension's share is reserved in the bounds even when `extension` is null.
    // GenerateSingle then refuses it and the colours are drawn again.
    if (group.ExtGroup && group.ExtGroup->ExtWeight() > 0) {
        extWeight = group.ExtGroup->ExtWeight();
        if (extension) group.ExtGroup->elementId = extension->elementId;
        // A coloured extension gets bounds of its own with no extension weight, so its colours
        // fill the whole interval.
        if (auto* colored = dynamic_cast<EleColorWeightGroup*>(group.ExtGroup.get()))
            m_extensionBounds = BoundsFor(colored->keys, colored->values, colored->Inited, colorCount, 0,
                                          nullptr, &m_problems);
    }
    m_bounds =
        BoundsFor(group.keys, group.values, group.Inited, colorCount, extWeight, &m_weights, &m_problems);
    LogProblems(group.GetName(), m_problems);
}

ItemColor GeneratorGroupDraws::GenerateItemColor() {
    return DrawColor(m_bounds, m_draw);
}

int GeneratorGroupDraws::DrawExtension() {
    // Dereferenced without a check: GenerateSingle allows this call only when ExtGroup is set.
    IGeneratorGroup& entry = *m_group->ExtGroup;
    if (auto* colored = dynamic_cast<EleColorWeightGroup*>(&entry))
        return DrawColoredElement(m_extensionBounds, colored->elementId, m_draw);
    return entry.elementId;
}

int GeneratorGroupDraws::GenerateSingle(int& total, bool includeExt) {
    // The amount is read anew for each code but not lowered here; SlotGenerator::Routine lowers it
    // when it takes a code from its queue.
    const bool extension = includeExt && m_group->ExtGroup && m_group->ExtGroup->ExtWeight() > 0 &&
                           m_extension && m_extension->amount > 0;
    return DrawGeneratorCode(
        m_bounds, m_group->simpleChipId, extension, [this] { return DrawExtension(); }, m_draw, total);
}

std::vector<int> GeneratorGroupDraws::Generate(int count, int& total) {
    std::vector<int> codes;
    if (count <= 0) return codes;
    codes.reserve(static_cast<size_t>(count));
    // Bounds the retries, as an extension may keep giving codes that are rejected: 5 codes allow
    // 320 attempts. The wide type keeps the product from overflowing.
    const long long budget = static_cast<long long>(count) * kDrawsPerCode;
    for (long long attempt = 0; static_cast<int>(codes.size()) < count && attempt < budget; ++attempt) {
        const int code = GenerateSingle(total, true);
        if (code > 0) codes.push_back(code);
    }
    if (static_cast<int>(codes.size()) < count) {
        // Only an extension without a usable element draws nothing usable this long: chips fill up.
        Engine::Log::Error(m_group->GetName() + ": the extension element " +
                           std::to_string(m_group->ExtGroup ? m_group->ExtGroup->elementId : 0) +
                           " gives no usable code; ordinary chips are generated");
        // Appends without testing the code, so the loop ends after exactly the missing number.
        while (static_cast<int>(codes.size()) < count)
            codes.push_back(GenerateSingle(total, false));
    }
    return codes;
}

int DrawEntry(IGeneratorGroup& entry, int colorCount, const UnitDraw& draw,
              std::vector<std::string>* problems) {
    // The bounds are rebuilt on each call, while the lists are fitted only the first time.
    if (auto* colored = dynamic_cast<EleColorWeightGroup*>(&entry)) {
        const ColorBounds bounds =
            BoundsFor(colored->keys, colored->values, colored->Inited, colorCount, 0, nullptr, problems);
        return DrawColoredElement(bounds, colored->elementId, draw);
    }
    return entry.elementId;
}

int GetLayerWeight(const EleLayerWeightGroup& entry, const UnitDraw& draw) {
    return DrawLayerWeight(entry.OpenWeight, entry.CloseWeight, draw);
}

ElementGroupDraws::ElementGroupDraws(ElementGroup& group, int colorCount, UnitDraw draw)
    : m_group(&group), m_colorCount(colorCount), m_draw(std::move(draw)) {
    std::vector<int> weights;
    // A null entry gets weight 0 instead of being skipped, so the pick's indices match positions
    // in `elements`.
    for (const auto& e : group.elements)
        weights.push_back(e ? e->ExtWeight() : 0);
    if (!group.elements.empty()) {
        m_pick = BuildWeightedPick(weights);
        group.isInit = true;
    }
}

int ElementGroupDraws::GenerateSinagle() {
    const int index = PickAt(m_pick, m_draw());
    // The index is -1 for an empty pick and can also be -1 for a draw of exactly 1, so the
    // fallback may appear even in a group with positive weights.
    if (index < 0 || !m_group->elements[static_cast<size_t>(index)]) {
        m_last = nullptr;
        return kFallbackElementCode;
    }
    IGeneratorGroup& entry = *m_group->elements[static_cast<size_t>(index)];
    m_last = &entry;
    // Collected per draw, so bad weights in a chosen coloured entry are logged each time it is
    // drawn.
    std::vector<std::string> problems;
    const int code = DrawEntry(entry, m_colorCount, m_draw, &problems);
    LogProblems(m_group->GetName(), problems);
    return code;
}

} // namespace Match3
