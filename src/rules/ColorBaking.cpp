/*
 * Turns unknown colours in a level's cells into concrete ones, in two stages. First each unknown
 * cell gets a candidate list from the colours around it as they stood before any was assigned;
 * then three passes over alternating cells assign colours and read the ones set so far. The choice
 * itself belongs to the generation function passed in, and the tap rule's version is built here.
 * Cells are changed in place, and only those holding content of unknown colour.
 */
#include "src/rules/ColorBaking.h"

#include <algorithm>
#include <unordered_map>

namespace Match3::Baking {

namespace {

constexpr int kSideOffsets[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

long long Key(int x, int y) {
    // The unsigned cast keeps a negative y from spreading its sign bits over x: (1, -1) gives 1 in
    // the high half and 0xFFFFFFFF in the low half.
    return (static_cast<long long>(x) << 32) ^ static_cast<unsigned>(y);
}

} // namespace

bool IsPhysical(Color c) {
    return c >= 0 && c <= 99;
}
bool IsMatchable(Color c) {
    return IsPhysical(c) || c == kUniversal;
}
bool IsMatchWith(Color a, Color b) {
    return IsMatchable(a) && IsMatchable(b) && (a == b || a == kUniversal || b == kUniversal);
}

Generation TapRuleGeneration(Pick pick) {
    return [pick = std::move(pick)](const ColorList& colors, const Nears& nears,
                                    GenerationType type) -> std::optional<ColorList> {
        switch (type) {
        case GenerationType::AllUnkonwn: {
            ColorList allowed;
            for (Color c : colors) {
                bool pairs = false;
                // Even sides are the straight ones, so diagonals never rule a colour out: with 2
                // on side 0 and 3 on side 1, the colours 2, 3, 4 leave 3 and 4.
                for (auto [side, near] : nears)
                    if (side % 2 == 0 && IsMatchWith(near, c)) pairs = true;
                if (!pairs) allowed.push_back(c);
            }
            return allowed;
        }
        case GenerationType::EvenSlots:
        case GenerationType::OddSlots: {
            ColorList from = colors;
            if (from.empty())
                for (auto [side, near] : nears)
                    if (std::find(from.begin(), from.end(), near) == from.end()) from.push_back(near);
            if (from.empty()) return ColorList{};
            return ColorList{pick(from)};
        }
        default:
            return std::nullopt;
        }
    };
}

Color Masked(const std::map<Color, Color>& mask, Color color) {
    if (!IsPhysical(color)) return color;
    auto it = mask.find(color);
    return it == mask.end() ? 0 : it->second;
}

void BakeUnknownColors(std::vector<Cell>& cells, const ColorList& colors, const Generation& generation,
                       const Pick& pick) {
    std::unordered_map<long long, size_t> byPosition;
    // When two cells share a position, emplace keeps the first, and neighbours see only that one.
    for (size_t i = 0; i < cells.size(); ++i)
        byPosition.emplace(Key(cells[i].x, cells[i].y), i);
    auto neighbour = [&](const Cell& c, int side) -> const Cell* {
        auto it = byPosition.find(Key(c.x + kSideOffsets[side][0], c.y + kSideOffsets[side][1]));
        return it == byPosition.end() ? nullptr : &cells[it->second];
    };

    // Candidates: colours that keep the cell from pairing with a same-element neighbour.
    std::vector<std::pair<size_t, ColorList>> candidates;
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        if (!cell.hasCurrent || cell.color != kUnknown) continue;
        Nears same;
        for (int side = 0; side < 8; ++side) {
            const Cell* n = neighbour(cell, side);
            if (n && n->hasCurrent && n->elementId == cell.elementId && IsMatchable(n->color))
                same[side] = n->color;
        }
        candidates.emplace_back(i,
                                generation(colors, same, GenerationType::AllUnkonwn).value_or(ColorList{}));
    }

    const int parities[3] = {1, 0, 1};
    for (int pass = 0; pass < 3; ++pass) {
        for (auto& [index, list] : candidates) {
            Cell& cell = cells[index];
            // Adding 2 keeps the parity at 0 or 1 for negative sums: -3 % 2 is -1, and (-1 + 2) %
            // 2 is 1.
            const int parity = ((cell.x + cell.y) % 2 + 2) % 2;
            if (parity != parities[pass]) continue;
            Nears nears;
            for (int side = 0; side < 8; ++side) {
                const Cell* n = neighbour(cell, side);
                if (n && n->hasCurrent && IsMatchable(n->color)) nears[side] = n->color;
            }
            if (pass == 2) {
                auto final = generation(colors, nears, GenerationType::EvenFinal);
                // Without a final answer the odd cell keeps its first-pass colour; the tap rule
                // answers this way.
                if (!final) continue;
                list = *final;
            }
            // No candidate fits, so one of the level's colours is taken even if it pairs; with no
            // colours at all the cell keeps what it had.
            if (list.empty()) {
                if (!colors.empty()) cell.color = pick(colors);
                continue;
            }
            auto chosen =
                generation(list, nears, parity ? GenerationType::OddSlots : GenerationType::EvenSlots);
            // The rule answers one colour for these modes; an empty answer leaves a random one.
            if (chosen && !chosen->empty())
                cell.color = chosen->front();
            else if (!colors.empty())
                cell.color = pick(colors);
        }
    }
}

} // namespace Match3::Baking
