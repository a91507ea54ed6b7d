/*
 * Turns integer weights into cumulative bounds over the unit interval and maps random draws onto
 * them. Colours go from fitted lists through a weight table to bounds, which the generator and
 * coloured-element draws then search; layer weights and weighted picks apply the same principle
 * separately. No state is kept between calls, and randomness enters only through the callbacks
 * passed in.
 */
#include "src/board/generation/GenerationDraws.h"

#include <algorithm>

namespace Match3 {
namespace {

constexpr int kMissingColorWeight = 10;
// Draws after which a generator stops hoping for a colour and scales the draw into the colours'
// share; reached only when the draw keeps landing where nothing may be generated.
constexpr int kMaxRedraws = 64;

bool IsPieceColor(ItemColor c) {
    const int v = static_cast<int>(c);
    return v >= 0 && v <= 5;
}

std::string ColorText(ItemColor c) {
    return std::to_string(static_cast<int>(c));
}

} // namespace

void FitColorWeights(std::vector<ItemColor>& keys, std::vector<int>& values, int colorCount) {
    // Makes both lists equally long first, so the appends and cuts below keep each value at its
    // key's index.
    values.resize(keys.size(), 0);
    if (static_cast<int>(keys.size()) < colorCount) {
        for (int c = 0; c < colorCount; ++c) {
            const ItemColor color = static_cast<ItemColor>(c);
            if (std::find(keys.begin(), keys.end(), color) != keys.end()) continue;
            // Appended colours follow the stored ones: keys {0, 2} with a count of 3 become {0, 2,
            // 1}.
            keys.push_back(color);
            values.push_back(kMissingColorWeight);
        }
    } else if (colorCount >= 0 && static_cast<int>(keys.size()) > colorCount) {
        // The cut goes by list position, not by colour value: keys {3, 0, 1} with a count of 2
        // keep 3 and 0.
        keys.resize(static_cast<size_t>(colorCount));
        values.resize(static_cast<size_t>(colorCount));
    }
}

std::map<ItemColor, int> ColorWeightTable(const std::vector<ItemColor>& keys,
                                          const std::vector<int>& values) {
    std::map<ItemColor, int> table;
    for (size_t i = 0; i < keys.size(); ++i)
        table[keys[i]] = i < values.size() ? values[i] : 0;
    return table;
}

ColorBounds BuildColorBounds(const std::map<ItemColor, int>& weights, int extWeight, int fallbackColors,
                             std::vector<std::string>* problems) {
    auto report = [&](std::string text) {
        if (problems) problems->push_back(std::move(text));
    };
    std::map<ItemColor, int> usable;
    for (const auto& [color, w] : weights) {
        if (!IsPieceColor(color)) {
            if (w != 0)
                report("colour " + ColorText(color) + " is not a piece colour; its weight " +
                       std::to_string(w) + " is ignored");
            continue;
        }
        if (w < 0) {
            report("colour " + ColorText(color) + " has the negative weight " + std::to_string(w));
            continue;
        }
        // Zero weights are left out without a report, so no colour gets an empty span.
        if (w > 0) usable[color] = w;
    }
    if (usable.empty()) {
        // At least one colour is always added here, which keeps the total weight above zero for
        // the division below.
        const int count = std::clamp(fallbackColors, 1, 6);
        report("no colour of 0-5 has a positive weight; the " + std::to_string(count) +
               " colours of the level are drawn evenly");
        for (int c = 0; c < count; ++c)
            usable[static_cast<ItemColor>(c)] = kMissingColorWeight;
    }
    ColorBounds out;
    for (const auto& [color, w] : usable)
        out.weight += static_cast<float>(w);
    // The extension enlarges the divisor but gets no bound. Weights 30 and 10 with an extension of
    // 10 total 50 and give bounds 0.6 and 0.8; draws from 0.8 up are the extension's.
    if (extWeight > 0) out.weight += static_cast<float>(extWeight);
    float sum = 0;
    for (const auto& [color, w] : usable) {
        sum += static_cast<float>(w) / out.weight;
        out.bounds.emplace_back(color, sum);
    }
    return out;
}

ItemColor ColorAt(const ColorBounds& bounds, float r) {
    for (const auto& [color, bound] : bounds.bounds)
        if (r < bound) return color;
    return ItemColor::Unknown;
}

ItemColor DrawColor(const ColorBounds& bounds, const UnitDraw& draw) {
    return ColorAt(bounds, draw());
}

namespace {

// The colour for a draw scaled into the colours' share of the interval.
ItemColor ScaledColor(const ColorBounds& bounds, float r) {
    if (bounds.bounds.empty()) return ItemColor::Red;
    const float top = bounds.bounds.back().second;
    // The factor just under 1 keeps the scaled value below the last bound even for r = 1: with a
    // top of 0.8 it becomes 0.7999992, which still finds the last colour.
    const ItemColor c = ColorAt(bounds, std::clamp(r, 0.0f, 1.0f) * top * 0.999999f);
    return c == ItemColor::Unknown ? bounds.bounds.back().first : c;
}

} // namespace

int DrawGeneratorCode(const ColorBounds& bounds, int chipId, bool extensionAllowed,
                      const std::function<int()>& drawExtension, const UnitDraw& draw, int& total) {
    float r = 0;
    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        r = draw();
        const ItemColor c = ColorAt(bounds, r);
        if (c != ItemColor::Unknown) return chipId * 1000 + static_cast<int>(c);
        // An allowed extension ends the loop on the first miss. Otherwise the draw repeats, which
        // shares the extension's span among the colours by weight: bounds 0.6 and 0.8 then act
        // like 3/4 and 1/4.
        if (extensionAllowed && drawExtension) {
            ++total;
            return drawExtension();
        }
    }
    return chipId * 1000 + static_cast<int>(ScaledColor(bounds, r));
}

int DrawColoredElement(const ColorBounds& bounds, int elementId, const UnitDraw& draw) {
    float r = 0;
    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        r = draw();
        const ItemColor c = ColorAt(bounds, r);
        if (c != ItemColor::Unknown) return elementId * 1000 + static_cast<int>(c);
    }
    return elementId * 1000 + static_cast<int>(ScaledColor(bounds, r));
}

int DrawLayerWeight(int openWeight, int closeWeight, const UnitDraw& draw) {
    const float sum = static_cast<float>(openWeight) + static_cast<float>(closeWeight);
    // Drawn before the sum is checked, so a call uses up one random value even when there are no
    // weights.
    const float r = draw();
    if (sum <= 0) return -1;
    const float open = static_cast<float>(openWeight) / sum;
    // Weights 3 and 1 open for r = 0.5 and close for r = 0.8; r = 1 can fall past both and give
    // -1.
    if (r < open) return 1;
    if (r < open + static_cast<float>(closeWeight) / sum) return 0;
    return -1;
}

WeightedPick BuildWeightedPick(const std::vector<int>& weights) {
    WeightedPick pick;
    for (int w : weights)
        pick.sumWeight += std::max(w, 0);
    if (pick.sumWeight <= 0) return pick;
    float bound = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        const float b = static_cast<float>(std::max(weights[i], 0)) / static_cast<float>(pick.sumWeight);
        // Skipped entries do not shift the stored indices: weights {2, 0, 6} give (0.25, 0) and
        // (1, 2), so r = 0.25 picks entry 2.
        if (b <= 0) continue;
        bound += b;
        pick.bounds.emplace_back(bound, static_cast<int>(i));
    }
    return pick;
}

int PickAt(const WeightedPick& pick, float r) {
    for (const auto& [bound, index] : pick.bounds)
        if (bound > r) return index;
    return -1;
}

} // namespace Match3
